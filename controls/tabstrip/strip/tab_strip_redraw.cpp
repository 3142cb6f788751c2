/*
 * Paints the whole strip on the site's surface and works out where the tabs lie. pDrawMe fills the
 * surface, draws the page, the tabs and, if wanted, the close boxes, then reports the change.
 * Drawing the tabs first lays out the row and writes TabRect and CloseBoxRect into m_aTabs, where
 * hit tests, marks and focus frames read them until the next layout. PaintInput gathers the look
 * and the sizes stored by pGetCachedProperties, so those must be fresh before it is called.
 */
#include "controls/tabstrip/strip/tab_strip.h"

#include "controls/tabstrip/strip/tab_errors.h"
#include "controls/tabstrip/paint/tab_primitives.h"
#include "forms/font.h"
#include "platform/handles.h"
#include "forms/picture.h"

namespace tarvolin::controls {

using tab_errors::Raise;
using tab_errors::Reraised;

namespace {

// A tab picture as a square of side s: a bitmap with the mask colour left out when the strip
// wants it, anything else stretched plainly.
void DrawTabPicture(HDC dc, const TabRecord& tab, int x, int y, int s, bool masked, COLORREF mask) {
    const forms::PicturePtr picture = forms::Picture::Load(tab.TabImage);
    if (!picture) return;
    // An icon carries its own transparency, so masked and the mask colour matter only for bitmaps.
    if (picture->GetKind() == forms::Picture::Kind::Icon) {
        DrawIconEx(dc, x, y, picture->Icon(), s, s, 0, nullptr, DI_NORMAL);
        return;
    }
    if (masked) {
        tabstrip::DrawImage(dc, picture->Bitmap(), mask, x, y, s, s);
        return;
    }
    platform::unique_hdc source(CreateCompatibleDC(dc));
    if (!source) return;
    platform::SelectedObject selected(source.get(), picture->Bitmap());
    // The whole bitmap goes into the square without keeping its proportions: 32 by 16 drawn with s
    // = 16 loses half its columns, which COLORONCOLOR drops instead of blending.
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, x, y, s, s, source.get(), 0, 0, picture->Width(), picture->Height(), SRCCOPY);
}

// The caption fonts of one paint, made from the strip's font values and freed with it.
struct CaptionFonts {
    explicit CaptionFonts(const TabStripLook& look)
        : active(forms::Font(look.ActiveTabFont).CreateHandle()),
          inactive(forms::Font(look.InActiveTabFont).CreateHandle()) {}
    platform::unique_hfont active;
    platform::unique_hfont inactive;
};

} // namespace

// The style comes from the caller, not from the look. The fonts are left unset: a tab painter adds
// handles from its own CaptionFonts, which must live until the painting is done.
tabstrip::TabPaint TabStrip::PaintInput(HDC dc, long style) const {
    tabstrip::TabPaint p;
    p.dc = dc;
    p.SW = m_lScaleWidth;
    p.SH = m_lScaleHeight;
    p.style = style;
    p.metrics.theme = look_.TabTheme;
    p.metrics.activeTab = m_lActiveTab;
    p.metrics.activeHeight = look_.ActiveTabHeight;
    p.metrics.inactiveHeight = look_.InActiveTabHeight;
    p.metrics.useControlBox = look_.UseControlBox;
    p.metrics.iconSize = m_lIconSize;
    p.colors = tabstrip::TabPalette::From(look_);
    // A full paint includes the frame on a focused strip, so the toggle at the next focus loss
    // removes it instead of drawing it.
    p.focusRect = look_.ShowFocusRect && m_bFocused && site_.UserMode();
    p.pictureAlign = look_.PictureAlign;
    p.useMaskColor = look_.UseMaskColor;
    p.xRadius = look_.XRadius;
    p.yRadius = look_.YRadius;
    const COLORREF mask = p.colors.mask;
    // mask is captured by value because this function leaves with the returned p, and a reference
    // to the local would dangle.
    p.drawPicture = [mask](HDC target, const TabRecord& tab, int x, int y, int s, bool masked) {
        DrawTabPicture(target, tab, x, y, s, masked, mask);
    };
    return p;
}

void TabStrip::pGetCachedProperties() {
    Reraised(L"pGetCachedProperties", [&] {
        m_lScaleWidth = site_.ScaleWidth();
        m_lScaleHeight = site_.ScaleHeight();
        // PictureSize 0 asks for the small icon width and any other value for the large one,
        // usually 16 and 32 pixels at 100% scaling.
        m_lIconSize = GetSystemMetrics(look_.PictureSize == 0 ? SM_CXSMICON : SM_CXICON);
    });
}

void TabStrip::pDrawMe() {
    Reraised(L"pDrawMe", [&] {
        // A paint from outside Refresh (the switch's) holds the flag too: nothing in it redraws.
        BusyScope busy(m_bBusy);
        const HDC dc = site_.SurfaceDC();
        if (!dc) return;
        // The look only gives the surface its first colours. Later drawing changes them, as
        // ToggleFocusFrame does with foreColor, and the next paint does not reset them.
        if (!m_bSurfaceReady) {
            m_surface.backColor = static_cast<COLORREF>(GetRGBFromOLE(look_.BackColor));
            m_surface.foreColor = static_cast<COLORREF>(GetRGBFromOLE(look_.ForeColor));
            m_bSurfaceReady = true;
        }
        // The site is asked for its size because this paint has not refreshed the cached one yet.
        tabstrip::APIFillRectByCoords(dc, 0, 0, site_.ScaleWidth(), site_.ScaleHeight(), m_surface.backColor);
        DrawBackground();
        DrawTabs();
        site_.SurfaceChanged(nullptr);
    });
}

void TabStrip::DrawBackground() {
    Reraised(L"DrawBackground", [&] {
        const long theme = look_.TabTheme;
        if (theme < 0 || theme > 4) return;
        // With the latch clear, the page is skipped here, and DrawTabs sets the latch and calls
        // back to draw it over the tabs. If the latch is still set at the next paint, the page is
        // drawn both before and after them.
        if (theme == 3 && !m_bPageLatch) {
            m_bPageLatch = true; // the first theme-3 page comes after the tabs
            return;
        }
        pGetCachedProperties();
        if (look_.TabStyle == 0)
            DrawBackgroundTabbedDialog();
        else if (look_.TabStyle == 1)
            DrawBackgroundPropertyPages();
    });
}

void TabStrip::DrawBackgroundPropertyPages() {
    Reraised(L"DrawBackgroundPropertyPages", [&] {
        const HDC dc = site_.SurfaceDC();
        if (!dc) return;
        long active = m_lActiveTab;
        tabstrip::PaintPage(PaintInput(dc, 1), m_surface, AryTabs(active));
    });
}

void TabStrip::DrawBackgroundTabbedDialog() {
    Reraised(L"DrawBackgroundTabbedDialog", [&] {
        const HDC dc = site_.SurfaceDC();
        if (!dc) return;
        long active = m_lActiveTab;
        tabstrip::PaintPage(PaintInput(dc, 0), m_surface, AryTabs(active));
    });
}

void TabStrip::DrawTabs() {
    Reraised(L"DrawTabs", [&] {
        const long theme = look_.TabTheme;
        if (theme >= 0 && theme <= 4) {
            pGetCachedProperties();
            if (look_.TabStyle == 0)
                DrawTabsTabbedDialog();
            else if (look_.TabStyle == 1)
                DrawTabsPropertyPages();
            if (theme == 3) {
                m_bPageLatch = true;
                DrawBackground(); // over the lower part of the rounded tabs
            }
        }
        // Comes last so that the theme 3 page cannot cover the boxes. It also runs for a theme or
        // style that draws no tabs.
        if (look_.UseControlBox) DrawControlBox(tabstrip::CloseBoxState::Normal, -1);
    });
}

void TabStrip::DrawTabsTabbedDialog() {
    Reraised(L"DrawTabsTabbedDialog", [&] {
        const long theme = look_.TabTheme;
        if (theme < 0 || theme > 4) return;
        if (theme == 2) {
            DrawTabsPropertyPages(); // caption-sized tabs, as TabStyle 1 draws them
            return;
        }
        const HDC dc = site_.SurfaceDC();
        if (!dc) return;
        CaptionFonts fonts(look_);
        tabstrip::TabPaint p = PaintInput(dc, 0);
        p.activeFont = fonts.active.get();
        p.inactiveFont = fonts.inactive.get();
        const auto row = tabstrip::LayoutTabbedDialog(p.metrics, m_lScaleWidth, m_aTabs.size());
        // The row must not have more entries than there are tabs, as its index goes straight into
        // m_aTabs. The rectangles are stored before painting because the painter and
        // pMarkActiveTab work from these records.
        for (std::size_t i = 0; i < row.size(); ++i) {
            m_aTabs[i].TabRect = row[i].tab;
            m_aTabs[i].CloseBoxRect = row[i].closeBox;
        }
        tabstrip::PaintTabbedDialog(p, m_surface, m_aTabs);
        if (theme == 1 || theme == 4) pMarkActiveTab();
    });
}

void TabStrip::DrawTabsPropertyPages() {
    Reraised(L"DrawTabsPropertyPages", [&] {
        const long theme = look_.TabTheme;
        const HDC dc = site_.SurfaceDC();
        if (theme < 0 || theme > 4 || !dc) return;
        CaptionFonts fonts(look_);
        // TabStyle can be 0 here, when theme 2 sends the tabbed dialog this way.
        tabstrip::TabPaint p = PaintInput(dc, look_.TabStyle);
        p.activeFont = fonts.active.get();
        p.inactiveFont = fonts.inactive.get();

        // every tab is measured in one font, whichever font its caption is drawn in
        const HFONT measuring = theme == 1 || theme == 4 ? p.inactiveFont : p.activeFont;
        const auto row =
            tabstrip::LayoutPropertyPages(p.metrics, m_aTabs, [dc, measuring](const std::wstring& caption) {
                return tabstrip::MeasureCaption(dc, measuring, caption);
            });
        for (std::size_t i = 0; i < row.size(); ++i) {
            m_aTabs[i].TabRect = row[i].tab;
            m_aTabs[i].CloseBoxRect = row[i].closeBox;
        }
        tabstrip::PaintPropertyPages(p, m_surface, m_aTabs);
        if (theme == 1 || theme == 4) pMarkActiveTab();
    });
}

void TabStrip::DrawControlBox(tabstrip::CloseBoxState state, long tab) {
    Reraised(L"DrawControlBox", [&] {
        const HDC dc = site_.SurfaceDC();
        if (!dc) return;
        // -1 means no single tab. With three tabs, -1 to 2 pass and 3 raises before it can be used
        // as an index below.
        if (tab != -1 && (tab < 0 || tab >= TabCount())) Raise(forms::kSubscriptOutOfRange, L"AryTabs");
        tabstrip::PaintCloseBoxes(PaintInput(dc, look_.TabStyle), m_surface, m_aTabs, state, tab);
        // one box drawn from the mouse is no part of a paint: its own place must reach the screen
        if (tab != -1) site_.SurfaceChanged(&m_aTabs[static_cast<std::size_t>(tab)].CloseBoxRect);
    });
}

void TabStrip::DrawImage(HDC lDestHDC, HBITMAP lhBmp, COLORREF lTransColor, int iLeft, int iTop, int iWidth,
                         int iHeight) const {
    // The qualifier is needed: a bare DrawImage would find this member and call itself.
    Reraised(L"DrawImage", [&] { tabstrip::DrawImage(lDestHDC, lhBmp, lTransColor, iLeft, iTop, iWidth, iHeight); });
}

} // namespace tarvolin::controls

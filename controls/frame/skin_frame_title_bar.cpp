#include "controls/common/ole_color.h"
#include "controls/frame/frame_drawing.h"
#include "controls/frame/frame_gdi.h"
#include "controls/frame/skin_frame.h"
#include "controls/frame/title_bar_text.h"
#include "forms/form.h"
#include "forms/rounding.h"

namespace tarvolin::controls {

using frame::APILineEx;
using frame::ApiRectangle;
using frame::BlendColors;
using frame::GradientRect;

namespace {

constexpr UINT kCaptionFlags = DT_SINGLELINE | DT_VCENTER | DT_LEFT; // 36
constexpr long kDefaultButtonHeight = 18;

long Round(double value) {
    return static_cast<long>(forms::RoundHalfEven(value));
}

// A closing step that may fail on its own without a report.
template <class Step> void Quietly(Step&& step) noexcept {
    try {
        step();
    } catch (...) {
    }
}

} // namespace

// The bar's background by Style from x0, every rectangle `width` wide (the lines end at x = width); it
// also sets the bar's height. Style 0's first paint has an outline in the dark colour.
void SkinFrame::PaintBarBackground(long x0, long width, bool outlineStyle0) {
    HDC dc = SurfaceDC();
    const long D = m_DarkColor, L = m_LightColor, S = BlendColors(D, 0x000000, 128);
    const long base = m_BaseBarHeight;
    using frame::kVerticalCylinder;
    using frame::kVerticalLinear;
    switch (m_Style) {
    case 0:
        m_TitleBarHeight = base;
        frame::DrawGradientInRectangle(dc, D, L, {x0, -1, width, base + 1}, kVerticalCylinder, outlineStyle0, D, 5.01);
        return;
    case 1: {
        const long H = m_TitleBarHeight = base + 10;
        frame::DrawGradientInRectangle(dc, D, L, {x0, -2, width, 10}, kVerticalCylinder, false, 0, 5.01);
        frame::DrawGradientInRectangle(dc, D, L, {x0, 7, width, H - 7}, kVerticalCylinder, false, 0, 5.01);
        return;
    }
    case 2:
        m_TitleBarHeight = base;
        frame::DrawGradientInRectangle(dc, D, L, {x0, -2, width, 10}, kVerticalLinear, false, 0, 0);
        frame::DrawGradientInRectangle(dc, D, D, {x0, 7, width, base - 7}, kVerticalCylinder, false, 0, 5.01);
        return;
    case 3:
        m_TitleBarHeight = base;
        frame::DrawGradientInRectangle(dc, D, L, {x0, -1, width, base + 1}, kVerticalLinear, false, 0, 0);
        return;
    case 4:
        m_TitleBarHeight = base;
        frame::DrawGradientInRectangle(dc, D, L, {x0, -2, width, 7}, kVerticalCylinder, false, 0, 5.01);
        frame::DrawGradientInRectangle(dc, L, D, {x0, 4, width, base - 4}, kVerticalCylinder, false, 0, 1.01);
        return;
    case 5:
        m_TitleBarHeight = base;
        frame::DrawGradientInRectangle(dc, L, BlendColors(L, S, 128), {x0, -2, width, 12}, kVerticalCylinder, false,
                                       0, 1.01);
        frame::DrawGradientInRectangle(dc, D, D, {x0, 8, width, base - 8}, kVerticalCylinder, false, 0, 7.01);
        APILineEx(dc, x0, 8, width, 8, BlendColors(D, L, 128));
        APILineEx(dc, x0, 0, width, 0, BlendColors(0xFFFFFF, L, 128));
        return;
    default: return; // no background, and the height stays
    }
}

void SkinFrame::DrawTitleBar() {
    reporter_.ReportingPast398(L"DrawTitleBar", [&] {
        HDC dc = SurfaceDC();
        const double SW = ScaleWidth(), SH = ScaleHeight();
        const long D = m_DarkColor, L = m_LightColor, S = BlendColors(D, 0x000000, 128);
        const long W1 = Round(SW + 1);
        const long buttonHeight = m_CaptionBtns[0].Visible ? m_CaptionBtns[0].Height : kDefaultButtonHeight;
        // the buttons' places at this width first: the caption ends at the leftmost, and the last paint may have
        // been at another width (none while the host was minimised)
        long k = 0;
        for (CaptionButton& button : m_CaptionBtns) {
            if (!button.Visible) continue;
            button.Left = Round(SW - 3 - 21 * (k + 1));
            ++k;
        }
        const CaptionButton& leftmost = m_CaptionBtns[static_cast<std::size_t>(m_LastVisibleBtn)];
        const long textRight = leftmost.Visible ? leftmost.Left : Round(SW);

        // with the host's icon the persistent picture holds the whole bar, as wide as it was then
        if (SW > m_BarStartX + 1) PaintBarBackground(m_BarStartX, W1, false);
        const long H = m_TitleBarHeight;
        RECT text{};
        if (m_Style == 1) {
            text = {9, 11, textRight - 12, H + 3};
            frame::PaintShpInBar(dc, SW, L, S, 7);
            m_BtnOffsetY = Round((H - buttonHeight) / 2.0 + 3);
        } else {
            text = {9, 4, textRight - 12, H};
            m_BtnOffsetY = Round((H - buttonHeight) / 2.0);
        }

        // the three-line border around the client area
        ApiRectangle(dc, 0, H + 1, Round(SW - 1), Round(SH - H - 2), D);
        ApiRectangle(dc, 1, H + 1, Round(SW - 3), Round(SH - H - 3), D);
        ApiRectangle(dc, 2, H + 1, Round(SW - 5), Round(SH - H - 4), S);

        for (CaptionButton& button : m_CaptionBtns)
            if (button.Visible) button.Top = m_BtnOffsetY + 2;

        if (m_TitleBarShadow) {
            const long back = OleColorToRgb(GetSurface().BackColor());
            frame::DrawGradientInRectangle(dc, back, BlendColors(back, 0x000000, 128), {3, H, Round(SW - 6), 8},
                                           frame::kVerticalLinear, false, 0, 0);
            APILineEx(dc, -1, H, W1, H, D);
            APILineEx(dc, 5, H, Round(SW - 5), H, S);
        } else if (m_Style != 0) {
            APILineEx(dc, -1, H, W1, H, D);
        }

        const long R = Round(SW);
        const struct {
            long x, y, colour;
        } corners[] = {{2, H + 1, D},     {2, H + 2, D},     {3, H + 1, D},     {4, H + 1, S},     {3, H + 2, S},
                       {R - 3, H + 1, D}, {R - 3, H + 2, D}, {R - 4, H + 1, D}, {R - 5, H + 1, S}, {R - 4, H + 2, S}};
        for (const auto& corner : corners)
            SetPixel(dc, corner.x, corner.y, static_cast<COLORREF>(corner.colour));

        if (m_HostIcon) {
            OffsetRect(&text, m_IconSize + 6, 0);
            text.right -= m_IconSize;
        }

        Quietly([&] {
            if (!UserMode() || !m_HostForm) return;
            const std::wstring& caption = m_HostForm->Caption();
            if (!caption.empty() && caption != m_Caption) m_Caption = caption;
        });
        Quietly([&] {
            if (m_Caption.empty()) return;
            const std::wstring shown = TrimWord(m_Caption, text.right - text.left);
            GetSurface().SetForeColor(static_cast<OleColor>(L));
            frame::ApiDrawText(dc, m_bIsNT, shown, text, kCaptionFlags);
            if (m_Style == 2 || m_Style == 5) return; // light text alone
            OffsetRect(&text, -1, -1);
            GetSurface().SetForeColor(static_cast<OleColor>(S));
            frame::ApiDrawText(dc, m_bIsNT, shown, text, kCaptionFlags);
        });
        Quietly([&] { PaintCaptionBtns(-1); });
    });
}

void SkinFrame::DrawTitleBarInitial() {
    reporter_.ReportingPast398(L"DrawTitleBarInitial", [&] {
        const double SW = ScaleWidth();
        // a frame of no width (its host minimised) keeps the picture it has and takes it again once it has a width:
        // a host restored without the activation gets no other paint than its resize
        pictureOwed_ = SW < 1;
        if (pictureOwed_) return;
        const forms::Form* host = HostForm();
        m_HostIcon = host ? host->Icon() : nullptr;
        m_BarStartX = m_HostIcon ? Round(SW - 1) : 0;
        GetSurface().SetPicture(nullptr); // the previous picture goes here, before the new one is taken
        PaintBarBackground(-1, m_BarStartX + 2, true);
        const long H = m_TitleBarHeight;
        if (m_HostIcon) {
            const long y = m_Style == 1 ? (H - 8 - m_IconSize) / 2 + 10 : (H - m_IconSize) / 2 + 2;
            DrawIconEx(SurfaceDC(), 9, static_cast<int>(y), m_HostIcon, m_IconSize, m_IconSize, 0, nullptr, DI_NORMAL);
        }
        GetSurface().SetPicture(frame::SnapshotPicture(SurfaceDC(), GetSurface().Width(), GetSurface().Height()));
    });
}

std::wstring SkinFrame::TrimWord(const std::wstring& text, long width) {
    std::wstring shortened = text;
    reporter_.Reporting(L"TrimWord", [&] {
        HDC dc = SurfaceDC();
        shortened = frame::TrimWord(text, width, [dc](std::wstring_view part) {
            SIZE size{};
            GetTextExtentPoint32W(dc, part.data(), static_cast<int>(part.size()), &size);
            return static_cast<long>(size.cx);
        });
    });
    return shortened;
}

} // namespace tarvolin::controls

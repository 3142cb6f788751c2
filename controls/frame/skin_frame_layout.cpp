/*
 * Sizes the title bar, keeps the contained controls clear of it, spreads the background colour and
 * places the caption buttons. TitleBarHeightSetup must run before AdjustTitleBarSpace(false),
 * which measures the controls against m_TitleBarHeight and hands the difference to
 * ShiftHostLayout. Bar and buttons are measured in pixels, host and controls in twips, so shifts
 * are converted on the way. BorderStyleSetup settles which buttons are visible, then has
 * CaptionBtnSetup place them before anything is drawn.
 */
#include "controls/common/ole_color.h"
#include "controls/frame/skin_frame.h"
#include "controls/frame/title_bar_shift.h"
#include "forms/back_colored.h"
#include "forms/form.h"
#include "forms/intrinsic/line.h"
#include "forms/rounding.h"
#include "forms/units.h"

namespace tarvolin::controls {

namespace {

constexpr OleColor kSystemWindowBackground = 0x80000005;

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
long Round(double value) {
    return static_cast<long>(forms::RoundHalfEven(value));
}

double TwipsPerPixelY() {
    return forms::PixelScale::Screen().TwipsPerPixelY();
}

// A step of the layout that may fail on its own; the next one runs.
template <class Step> void Skipping(Step&& step) noexcept {
    try {
        step();
    } catch (...) {
    }
}

// A line has no Top to move; it stays where it is drawn.
bool HasTop(const forms::Control& control) {
    return dynamic_cast<const forms::Line*>(&control) == nullptr;
}

} // namespace

void SkinFrame::TitleBarHeightSetup() {
    reporter_.Reporting(L"TitleBarHeightSetup", [&] {
        SIZE size{};
        GetTextExtentPoint32W(SurfaceDC(), L"H", 1, &size);
        // Text 16 high with an icon of 16 gives 26, which the icon's minimum raises to 31; style 1
        // makes that 41. Should the measuring fail, size stays zero and the icon's minimum
        // decides.
        m_BaseBarHeight = size.cy + 10;
        if (m_BaseBarHeight < m_IconSize + 15) m_BaseBarHeight = m_IconSize + 15;
        m_TitleBarHeight = m_Style == 1 ? m_BaseBarHeight + 10 : m_BaseBarHeight;
    });
}

void SkinFrame::AdjustTitleBarSpace(bool styleChange) {
    if (!styleChange) {
        std::int16_t s = 0;
        // A failure leaves s at 0, so nothing moves.
        Skipping([&] { s = GetTitleBarShift(static_cast<std::int16_t>(m_TitleBarHeight + 20)); });
        if (s != 0) ShiftHostLayout(s * TwipsPerPixelY());
        return;
    }
    int d = 0;
    // The flag records that the extra ten pixels of style 1 are already in the layout, so repeated
    // calls shift only once each way.
    if (m_Style == 1 && !m_TallBarApplied) {
        d = 1;
        m_TallBarApplied = true;
    } else if (m_Style != 1 && m_TallBarApplied) {
        d = -1;
        m_TallBarApplied = false;
    }
    if (d != 0) ShiftHostLayout(10 * d * TwipsPerPixelY());
}

// The host grows (or its remembered normal height, while maximised) and every contained control moves by as much.
void SkinFrame::ShiftHostLayout(double twips) {
    Skipping([&] {
        // A maximised host must keep its size, so the change waits in the remembered height until
        // it is restored.
        if (m_WindowState == 2)
            m_NormalRect.Height += Round(twips);
        else if (forms::Form* host = HostForm())
            host->SetHeight(host->Height() + twips);
    });
    // Each control is its own step: one that refuses to move does not hold back the rest.
    for (forms::Control* control : ContainedControls())
        Skipping([&] {
            if (HasTop(*control)) control->SetTop(control->Top() + twips);
        });
}

std::int16_t SkinFrame::GetTitleBarShift(std::int16_t limit) const {
    std::vector<double> tops;
    for (const forms::Control* control : ContainedControls())
        if (HasTop(*control)) tops.push_back(control->Top() / TwipsPerPixelY());
    return frame::TitleBarShift(tops, limit);
}

void SkinFrame::ApplyAllBackgrounds(long colour) {
    if (!m_ChangeAllBackgrounds) return;
    const forms::Form* host = HostForm();
    if (!host) return;
    for (forms::Control* control : host->Controls())
        Skipping([&] {
            auto* coloured = dynamic_cast<forms::BackColored*>(control);
            // The raw value is compared, so a control set to the system window colour keeps it,
            // while one with the same shade as plain RGB is recoloured.
            if (!coloured || coloured->BackColor() == kSystemWindowBackground) return;
            if (control->Name() == L"m_picRight" || control->Name() == L"m_picBottom") return; // the grips stay dark
            coloured->SetBackColor(static_cast<OleColor>(colour));
        });
}

void SkinFrame::BorderStyleSetup() {
    reporter_.Reporting(L"BorderStyleSetup", [&] {
        forms::Form* host = HostForm();
        if (!UserMode() && host) {
            host->SetBorderStyle(forms::BorderStyle::None);
            host->SetShowInTaskbar(true);
        }
        if (m_WindowState == 2) MnuSyst(0).SetEnabled(m_MaxButton);
        MnuSyst(6).SetEnabled(m_CloseButton);
        m_CaptionBtns[0].Visible = m_CloseButton;
        m_CaptionBtns[1].Visible = m_MaxButton;
        m_CaptionBtns[2].Visible = m_MinButton;
        // Searches from the highest index, which is the leftmost button on the bar. With none
        // visible the old value stays.
        for (std::int16_t i = 2; i >= 0; --i)
            if (m_CaptionBtns[static_cast<std::size_t>(i)].Visible) {
                m_LastVisibleBtn = i;
                break;
            }
        CaptionBtnSetup();
        DrawTitleBarInitial();
        if (UserMode()) DrawTitleBar();
    });
}

// The visible buttons from the right edge in index order: 18 pixels wide with 3 between.
void SkinFrame::CaptionBtnSetup() {
    reporter_.Reporting(L"CaptionBtnSetup", [&] {
        // Counts visible buttons only, so a hidden one leaves no gap: in a frame 100 wide three
        // buttons get Left 76, 55 and 34.
        long k = 0;
        for (CaptionButton& button : m_CaptionBtns) {
            if (!button.Visible) continue;
            button.Left = Round(ScaleWidth() - 3 - 21 * (k + 1));
            button.Width = 18;
            button.Height = 18;
            ++k;
        }
        for (int i : {0, 1, 2, 3, 4, 8})
            MnuSyst(i).SetCaption(m_MenuCaptions[static_cast<std::size_t>(i)]);
        MnuSyst(6).SetCaption(m_MenuCaptions[6] + kCloseKeyTail);
        // Cut from the caption set just above, so the captions must come first. The Maximize tip
        // is made in DrawCaptionBtns.
        m_CaptionBtns[2].ToolTip = MnuSyst(3).Caption().substr(0, 3);
        m_CaptionBtns[0].ToolTip = m_MenuCaptions[6].substr(0, 2);
        MnuSyst(3).SetVisible(m_CaptionBtns[2].Visible);
        for (int i : {4, 0, 2})
            MnuSyst(i).SetVisible(m_CaptionBtns[1].Visible);
    });
}

void SkinFrame::RefreshFrame(bool blnForce) {
    reporter_.Reporting(L"Refresh", [&] {
        if (m_ChangeAllBackgrounds || blnForce) ApplyBackColorStyle();
        DrawTitleBarInitial();
        // Clears the surface, paints the bar and raises ReSize, so the host gets that event on
        // each refresh even when no size has changed.
        UserControl_Resize();
    });
}

} // namespace tarvolin::controls

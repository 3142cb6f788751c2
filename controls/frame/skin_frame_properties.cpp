/*
 * Changes the frame's appearance and behaviour one property at a time, keeping the drawn frame in
 * step with the stored values. The member is stored first because the setup and repaint calls take
 * no new value and have to work from it. ThemeColor, Style and IconSize return early on an
 * unchanged value; the other setters repeat their work. Loading stored settings writes the members
 * directly and does not pass through here.
 */
#include "controls/common/ole_color.h"
#include "controls/frame/skin_frame.h"

namespace tarvolin::controls {

// Each setter stores, does what its property needs, then notices the property's name.

void SkinFrame::SetThemeColor(std::int32_t vData) {
    if (vData == m_ThemeColor) return;
    m_ThemeColor = vData;
    // The overload without an argument works from the member just stored, so it comes after the
    // store and before the repaint.
    SetThemeColor();
    RefreshFrame(false);
    PropertyChanged(L"ThemeColor");
}

void SkinFrame::SetStyle(std::int32_t vData) {
    reporter_.Reporting(L"Let Style", [&] {
        if (vData == m_Style) return;
        m_Style = vData;
        RefreshFrame(false);
        AdjustTitleBarSpace(true);
        PropertyChanged(L"Style");
    });
}

void SkinFrame::SetBackColorStyle(std::int32_t vData) {
    m_BackColorStyle = vData;
    RefreshFrame(false);
    PropertyChanged(L"BackColorStyle");
}

void SkinFrame::SetMaxButton(bool vData) {
    // ReadProperties resets the window state to 0 when this is false; the setter itself leaves the
    // state alone.
    m_MaxButton = vData;
    BorderStyleSetup();
    RefreshFrame(false);
    PropertyChanged(L"MaxButton");
}

void SkinFrame::SetMinButton(bool vData) {
    m_MinButton = vData;
    BorderStyleSetup();
    RefreshFrame(false);
    PropertyChanged(L"MinButton");
}

void SkinFrame::SetCloseButton(bool vData) {
    m_CloseButton = vData;
    BorderStyleSetup();
    RefreshFrame(false);
    PropertyChanged(L"CloseButton");
}

void SkinFrame::SetWindowState(std::int32_t vData) {
    m_WindowState = vData;
    // Outside user mode the state is only stored. The menu and the caption button pass false to
    // FrameWindowState, this setter true.
    if (UserMode()) {
        FrameWindowState(true);
        BorderStyleSetup();
    }
    PropertyChanged(L"WindowState");
}

void SkinFrame::SetChangeAllBackgrounds(bool vNewValue) {
    m_ChangeAllBackgrounds = vNewValue;
    RefreshFrame(false);
    PropertyChanged(L"ChangeAllBackgrounds");
}

void SkinFrame::SetBorderStyle(std::int32_t vData) {
    m_BorderStyle = vData;
    BorderStyleSetup();
    RefreshFrame(false);
    PropertyChanged(L"BorderStyle");
}

void SkinFrame::SetCustomBackColor(long vData) {
    reporter_.Reporting(L"Let CustomBackColor", [&] {
        m_CustomBackColor = vData;
        // The custom colour is the background only in style 2; otherwise it waits for that style.
        if (m_BackColorStyle == 2) RefreshFrame(false);
        PropertyChanged(L"CustomBackColor");
    });
}

// The custom pair shows at once, unwashed, until the next SetThemeColor.
void SkinFrame::SetColorFrom(forms::OleColor new_ColorFrom) {
    m_ColorFrom = OleColorToRgb(new_ColorFrom);
    if (m_ThemeColor == 5) m_DarkColor = m_ColorFrom;
    RefreshFrame(false);
    PropertyChanged(L"ColorFrom");
}

void SkinFrame::SetColorTo(forms::OleColor new_ColorTo) {
    m_ColorTo = OleColorToRgb(new_ColorTo);
    // With theme 5 ColorTo is the light colour and ColorFrom the dark one; with other themes they
    // are only stored.
    if (m_ThemeColor == 5) m_LightColor = m_ColorTo;
    RefreshFrame(false);
    PropertyChanged(L"ColorTo");
}

void SkinFrame::SetIconSize(std::int16_t new_IconSize) {
    if (new_IconSize == m_IconSize) return;
    m_IconSize = new_IconSize;
    // The bar's height is settled before the room for it, and both before the repaint.
    TitleBarHeightSetup();
    AdjustTitleBarSpace(false);
    RefreshFrame(false);
    PropertyChanged(L"IconSize");
}

void SkinFrame::SetTitleBarShadow(bool vNewValue) {
    m_TitleBarShadow = vNewValue;
    RefreshFrame(false);
    PropertyChanged(L"TitleBarShadow");
}

} // namespace tarvolin::controls

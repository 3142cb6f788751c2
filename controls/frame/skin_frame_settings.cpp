/*
 * Brings the frame's settings to life and saves them: InitProperties gives a new frame its first
 * values, ReadProperties restores a stored one, WriteProperties stores the current ones. Both
 * starting paths fill the members first, then work out the menu language and theme colours, and
 * only then fit the frame to its host and set up the border. The restoring path also remembers the
 * host's normal rectangle and, in user mode, starts the hooks.
 */
#include <cstdint>
#include <limits>

#include "controls/common/ole_color.h"
#include "controls/frame/skin_frame.h"
#include "forms/form.h"
#include "forms/rounding.h"

namespace tarvolin::controls {

namespace {

// Colours hold blue in the high byte and red in the low one, so this is red 0x80 with green and
// blue 0x40.
constexpr OleColor kNewColorFrom = 0x404080;
constexpr OleColor kNewColorTo = 0xC0E0FF;
constexpr std::int16_t kNewIconSize = 16;

// The read defaults (also the written ones, but for CustomBackColor, written against the system colour).
constexpr std::int32_t kReadThemeColor = 6;
constexpr std::int32_t kReadBorderStyle = 1;

// IconSize is a 16-bit value: a stored size past that range cannot be held, and cut to 16 bits it
// would be a size nobody stored.
std::int16_t IconSizeOf(std::int32_t stored) {
    using Limits = std::numeric_limits<std::int16_t>;
    // A stored 40000 exceeds 32767 and gives 16, where a plain cast would give -25536. Negative
    // sizes within the range pass unchanged.
    return stored >= Limits::min() && stored <= Limits::max() ? static_cast<std::int16_t>(stored) : kNewIconSize;
}

// Translated at the moment of the call, so a stored result does not follow a later change of the
// system colours.
long ButtonFace() {
    return OleColorToRgb(kSystemButtonFace);
}

// Halves go to the even neighbour: 100.5 becomes 100 and 101.5 becomes 102.
long WholeTwips(double twips) {
    return static_cast<long>(forms::RoundHalfEven(twips));
}

} // namespace

void SkinFrame::InitProperties() {
    reporter_.Reporting(L"UserControl_InitProperties", [&] {
        forms::Form* host = HostForm();
        m_ColorFrom = OleColorToRgb(kNewColorFrom);
        m_ColorTo = OleColorToRgb(kNewColorTo);
        // A new frame starts with theme 0, while settings without the entry read as 6. The two
        // must not be merged, or new frames would change their look.
        m_ThemeColor = 0;
        m_TitleBarShadow = true;
        SetThemeColor();
        m_BaseBarHeight = 30;
        m_Style = 0;
        m_BackColorStyle = 0;
        m_BorderStyle = kReadBorderStyle;
        m_MinButton = m_MaxButton = m_CloseButton = true;
        m_IconSize = kNewIconSize;
        m_CustomBackColor = ButtonFace();
        m_WindowState = 0;
        m_Caption = host ? host->Caption() : std::wstring();
        m_ChangeAllBackgrounds = false;
        m_HostMoveable = host && host->Moveable();
        SetMenuLanguage();
        m_TallBarApplied = m_Style == 1;
        GetSurface().SetBackColor(static_cast<OleColor>(ButtonFace()));
        ApplyFrameFont();
        if (host) {
            host->SetBorderStyle(forms::BorderStyle::None);
            host->SetShowInTaskbar(true);
            host->SetMaxButton(true);
            host->SetMinButton(true);
            host->SetWindowState(forms::WindowState::Normal);
        }
        // Measures the client area, so it follows the removal of the host's border, which changes
        // that area.
        FitToHost(true);
        SetAlign(forms::Align::Top);
        BorderStyleSetup();
    });
}

void SkinFrame::ReadProperties(const forms::PropertyBag& settings) {
    UserControl::ReadProperties(settings);
    reporter_.Reporting(L"UserControl_ReadProperties", [&] {
        ReadSavedSettings(settings);
        SetMenuLanguage();
        // Needs the theme and custom colours just read, and precedes ApplyBackColorStyle, which
        // may use the light colour.
        SetThemeColor();
        // Without a maximize button any stored state is dropped, minimized included.
        if (!m_MaxButton) m_WindowState = 0;
        forms::Form* host = HostForm();
        if (host) {
            m_Caption = host->Caption();
            // Normal first, so that the fitting and the remembered rectangle below use the normal
            // size; a stored minimized state is applied only after them.
            host->SetWindowState(forms::WindowState::Normal);
        }
        m_HostForm = host;
        m_HostAlive = true;
        m_PressedButton = -1;
        m_TallBarApplied = m_Style == 1; // a stored Style 1 layout already has the taller bar's room
        ApplyBackColorStyle();
        ApplyFrameFont();
        TitleBarHeightSetup();
        // A nonzero mode means a grip is resizing the host, and that drag sets the size itself.
        if (m_ResizeMode == 0) {
            FitToHost(false);
            RememberNormalRect();
        }
        BorderStyleSetup();
        if (m_WindowState == 1) {
            m_LastHotButton = -1;
            if (host) host->SetWindowState(forms::WindowState::Minimized);
        }
        if (UserMode()) StartHooks();
    });
}

// Fills the members without the setters, so nothing is repainted or noticed for each value. What
// depends on them is worked out afterwards by ReadProperties.
void SkinFrame::ReadSavedSettings(const forms::PropertyBag& s) {
    // every value as stored, also one outside its list: the setters take any value alike
    m_WindowState = s.ReadLong(L"WindowState", 0);
    m_ColorFrom = static_cast<long>(s.ReadColor(L"ColorFrom", static_cast<OleColor>(OleColorToRgb(kNewColorFrom))));
    m_ColorTo = static_cast<long>(s.ReadColor(L"ColorTo", static_cast<OleColor>(OleColorToRgb(kNewColorTo))));
    m_ThemeColor = s.ReadLong(L"ThemeColor", kReadThemeColor);
    m_BackColorStyle = s.ReadLong(L"BackColorStyle", 0);
    m_BorderStyle = s.ReadLong(L"BorderStyle", kReadBorderStyle);
    m_CloseButton = s.ReadBoolean(L"CloseButton", true);
    m_MaxButton = s.ReadBoolean(L"MaxButton", true);
    m_MinButton = s.ReadBoolean(L"MinButton", true);
    m_CustomBackColor = static_cast<long>(s.ReadColor(L"CustomBackColor", static_cast<OleColor>(ButtonFace())));
    m_Style = s.ReadLong(L"Style", 0);
    m_IconSize = IconSizeOf(s.ReadLong(L"IconSize", kNewIconSize));
    m_ChangeAllBackgrounds = s.ReadBoolean(L"ChangeAllBackgrounds", false);
    m_TitleBarShadow = s.ReadBoolean(L"TitleBarShadow", true);
}

// Names and defaults have to stay in step with ReadSavedSettings. The title and the menu captions
// are not stored: the title is taken from the host at each start, the captions from the language.
void SkinFrame::WriteProperties(forms::PropertyBag& s) const {
    UserControl::WriteProperties(s);
    reporter_.Reporting(L"UserControl_WriteProperties", [&] {
        s.Write(L"ColorFrom", static_cast<OleColor>(m_ColorFrom), kNewColorFrom);
        s.Write(L"ColorTo", static_cast<OleColor>(m_ColorTo), kNewColorTo);
        s.Write(L"ThemeColor", m_ThemeColor, kReadThemeColor);
        s.Write(L"BackColorStyle", m_BackColorStyle, 0);
        s.Write(L"BorderStyle", m_BorderStyle, kReadBorderStyle);
        s.Write(L"CloseButton", m_CloseButton, true);
        s.Write(L"MaxButton", m_MaxButton, true);
        s.Write(L"MinButton", m_MinButton, true);
        s.Write(L"WindowState", m_WindowState, 0);
        // held translated, so never equal to the system colour it is written against
        s.Write(L"CustomBackColor", static_cast<OleColor>(m_CustomBackColor), kSystemButtonFace);
        s.Write(L"Style", m_Style, 0);
        // Widened to 32 bits to match the ReadLong that brings it back.
        s.Write(L"IconSize", static_cast<std::int32_t>(m_IconSize), static_cast<std::int32_t>(kNewIconSize));
        s.Write(L"ChangeAllBackgrounds", m_ChangeAllBackgrounds, false);
        s.Write(L"TitleBarShadow", m_TitleBarShadow, true);
    });
}

// The container's font, made bold.
void SkinFrame::ApplyFrameFont() {
    // Works on a copy of the description, so the container's own font is not made bold.
    forms::FontDescription font = GetAmbient().font->Description();
    font.bold = true;
    GetSurface().SetFont(font);
}

void SkinFrame::ApplyBackColorStyle() {
    long colour = 0;
    switch (m_BackColorStyle) {
    case 0: colour = ButtonFace(); break;
    case 1: colour = OleColorToRgb(static_cast<OleColor>(m_LightColor)); break;
    // Translated here because ReadSavedSettings keeps a stored colour as it is, which may be a
    // system colour.
    case 2: colour = OleColorToRgb(static_cast<OleColor>(m_CustomBackColor)); break;
    // An unknown style leaves the surface's present colour.
    default: return;
    }
    GetSurface().SetBackColor(static_cast<OleColor>(colour));
}

// Over the whole host: its client area (scaleSize), or its outer size, which is the same for a borderless one.
void SkinFrame::FitToHost(bool scaleSize) {
    const forms::Form* host = HostForm();
    if (!host) return;
    if (scaleSize)
        Move(0, 0, host->ScaleWidth(), host->ScaleHeight());
    else
        Move(0, 0, host->Width(), host->Height());
}

// Does not check the window's state, so it must be called only while the host has its normal size;
// MoveOrResize returns before reaching it when the state is 2.
void SkinFrame::RememberNormalRect() {
    const forms::Form* host = HostForm();
    if (!host) return;
    m_NormalRect = {WholeTwips(host->Left()), WholeTwips(host->Top()), WholeTwips(host->Width()),
                    WholeTwips(host->Height())};
}

} // namespace tarvolin::controls

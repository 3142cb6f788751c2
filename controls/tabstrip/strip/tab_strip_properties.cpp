/*
 * Stores property values, redraws the strip and tells the site which property changed. Most
 * setters go through StoreAndNotify, while those that need other steps or no redraw do the work
 * themselves. Refresh returns at once while m_bBusy is set, so a value set during a redraw or a
 * tab switch is stored and announced but not painted by that call. The remaining methods pass
 * questions about the window, surface and size on to the site.
 */
#include "controls/tabstrip/strip/tab_strip.h"

#include "controls/tabstrip/strip/tab_errors.h"

namespace tarvolin::controls {

using tab_errors::Reraised;

// No setter tests its value or compares it with the one held: setting it again redraws and
// notifies again.
template <class T> void TabStrip::StoreAndNotify(T TabStripLook::*member, T value, const wchar_t* name) {
    // The value must be in look_ before Refresh, because painting reads it from there. The
    // notification comes last, so a redraw that throws skips it, though the new value stays
    // stored.
    Reraised(name, [&] {
        look_.*member = std::move(value);
        Refresh();
        site_.PropertyChanged(name);
    });
}

// One name makes the method, the member and the announced string: XRadius gives SetXRadius,
// TabStripLook::XRadius and L"XRadius".
#define TABSTRIP_SETTER(Property, Type)                                                                                \
    void TabStrip::Set##Property(Type value) {                                                                         \
        StoreAndNotify(&TabStripLook::Property, value, L## #Property);                                                 \
    }

// No rectangles need updating here, since each paint lays the tabs out again. A TabStyle other
// than 0 or 1 is stored too, and then neither page nor tabs are drawn.
TABSTRIP_SETTER(ActiveTabBackEndColor, OleColor)
TABSTRIP_SETTER(ActiveTabBackStartColor, OleColor)
TABSTRIP_SETTER(ActiveTabForeColor, OleColor)
TABSTRIP_SETTER(ActiveTabHeight, long)
TABSTRIP_SETTER(BackColor, OleColor)
TABSTRIP_SETTER(BottomRightInnerBorderColor, OleColor)
TABSTRIP_SETTER(DisabledTabBackColor, OleColor)
TABSTRIP_SETTER(DisabledTabForeColor, OleColor)
TABSTRIP_SETTER(ForeColor, OleColor)
TABSTRIP_SETTER(HoverColor, OleColor)
TABSTRIP_SETTER(InActiveTabBackEndColor, OleColor)
TABSTRIP_SETTER(InActiveTabBackStartColor, OleColor)
TABSTRIP_SETTER(InActiveTabForeColor, OleColor)
TABSTRIP_SETTER(InActiveTabHeight, long)
TABSTRIP_SETTER(OuterBorderColor, OleColor)
TABSTRIP_SETTER(PictureAlign, long)
TABSTRIP_SETTER(PictureMaskColor, OleColor)
TABSTRIP_SETTER(PictureSize, long)
TABSTRIP_SETTER(ShowFocusRect, bool)
TABSTRIP_SETTER(TabStripBackColor, OleColor)
TABSTRIP_SETTER(TabStyle, long)
TABSTRIP_SETTER(TopLeftInnerBorderColor, OleColor)
TABSTRIP_SETTER(UseControlBox, bool)
TABSTRIP_SETTER(UseFocusedColor, bool)
TABSTRIP_SETTER(UseMaskColor, bool)
TABSTRIP_SETTER(XRadius, long)
TABSTRIP_SETTER(YRadius, long)

#undef TABSTRIP_SETTER

void TabStrip::SetActiveTabFont(const forms::FontDescription& oNewFont) {
    StoreAndNotify(&TabStripLook::ActiveTabFont, oNewFont, L"ActiveTabFont");
}

void TabStrip::SetInActiveTabFont(const forms::FontDescription& oNewFnt) {
    StoreAndNotify(&TabStripLook::InActiveTabFont, oNewFnt, L"InActiveTabFont");
}

void TabStrip::SetFont(const forms::FontDescription& oNewFont) {
    // Unlike the two tab fonts, this one is stored without a redraw or a notification.
    look_.Font = oNewFont;
}

void TabStrip::SetFocusedColor(OleColor lNewValue) {
    // the redraw draws the active tab's mark in the new colour; a second XOR would take it away
    StoreAndNotify(&TabStripLook::FocusedColor, lNewValue, L"FocusedColor");
}

void TabStrip::SetUseMouseWheelScroll(bool bValue) {
    Reraised(L"UseMouseWheelScroll", [&] {
        look_.UseMouseWheelScroll = bValue; // nothing to redraw
        site_.PropertyChanged(L"UseMouseWheelScroll");
    });
}

void TabStrip::SetTabTheme(long enmNewTheme) {
    Reraised(L"TabTheme", [&] {
        // The theme is stored before the colours are reset, and both come before the paint. With
        // UseThemeDetection on, Refresh sets TabTheme to 1 or 0 again, so another number does not
        // last.
        look_.TabTheme = enmNewTheme;
        ResetColorsToDefault();
        Refresh();
        site_.RepaintNow();
        site_.PropertyChanged(L"TabTheme");
    });
}

bool TabStrip::Enabled() const {
    return Reraised(L"Enabled", [&] { return site_.Enabled(); });
}

void TabStrip::SetEnabled(bool bNewValue) {
    Reraised(L"Enabled", [&] {
        // The enabled state lives in the site, not in look_, and the save reads it from there as
        // well.
        site_.SetEnabled(bNewValue);
        Refresh();
        site_.PropertyChanged(L"Enabled");
    });
}

HWND TabStrip::hWnd() const {
    return Reraised(L"hwnd", [&] { return site_.Window(); });
}

HDC TabStrip::hDC() const {
    return Reraised(L"hDC", [&] { return site_.SurfaceDC(); });
}

int TabStrip::ScaleWidth() const {
    return Reraised(L"ScaleWidth", [&] { return site_.ScaleWidth(); });
}

int TabStrip::ScaleHeight() const {
    return Reraised(L"ScaleHeight", [&] { return site_.ScaleHeight(); });
}

void TabStrip::Cls() {
    Reraised(L"Cls", [&] { site_.ClearSurface(); });
}

std::wstring TabStrip::Version(bool bDateTime) const {
    std::wstring version = L"1.0.85";
    if (bDateTime) version += L" (11/13/2006 8:07:02 AM )";
    return version;
}

} // namespace tarvolin::controls

/*
 * Resets the strip's colours from the scheme of its current theme, picks a theme by Windows
 * version and reports the system's colour scheme name.
 */
#include "controls/tabstrip/strip/tab_strip.h"

#include <algorithm>

#include "controls/tabstrip/strip/tab_errors.h"

namespace tarvolin::controls {

using tab_errors::Reraised;

void TabStrip::ResetColorsToDefault() {
    Reraised(L"ResetColorsToDefault", [&] { tabstrip::ApplyThemeScheme(look_.TabTheme, look_); });
}

void TabStrip::ResetAllColors() {
    Reraised(L"ResetAllColors", [&] {
        {
            // The inner braces end the busy scope before Refresh runs.
            BusyScope busy(m_bBusy); // nothing redraws half-way
            ResetColorsToDefault();
        }
        Refresh();
    });
}

void TabStrip::SetUseThemeDetection(bool bNewValue) {
    Reraised(L"UseThemeDetection", [&] {
        look_.UseThemeDetection = bNewValue;
        // Turning detection on replaces the current theme with 1 on XP or 0 elsewhere; turning it
        // off leaves the theme alone.
        if (bNewValue) SetTabTheme(IsWinXP() ? 1 : 0);
        Refresh();
        site_.PropertyChanged(L"UseThemeDetection");
    });
}

bool TabStrip::IsWinXP() const {
    return Reraised(L"IsWinXP", [&] { return tabstrip::IsWindowsXP(queries_.version()); });
}

std::wstring TabStrip::GetThemeInfo() const {
    return Reraised(L"GetThemeInfo", [&]() -> std::wstring {
        if (!IsWinXP()) return L"None";
        std::wstring name;
        if (!queries_.theme_color_name(name)) return L"UxTheme_Error";
        // Nulls go first because the blank test looks only for spaces: a null, a space and a null
        // shrink to one space and give None.
        std::erase(name, L'\0');
        if (name.find_first_not_of(L' ') == std::wstring::npos) return L"None";
        return name;
    });
}

long TabStrip::GetRGBFromOLE(OleColor lOleColor) const {
    return tabstrip::GetRGBFromOLE(lOleColor);
}

} // namespace tarvolin::controls

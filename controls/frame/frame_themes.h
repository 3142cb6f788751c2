#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tarvolin::controls::frame {

// The dark and the light colour every painted part of the frame is drawn from (BGR).
struct ThemePair {
    long dark;
    long light;
    bool operator==(const ThemePair&) const = default;
};

// The pair of ThemeColor 0 to 4, or of 5 (the custom colours); nothing for any other value.
std::optional<ThemePair> FixedThemePair(std::int32_t themeColor, long colorFrom, long colorTo);

// An inactive host's frame: both colours moved 65/255 of the way to white.
ThemePair WashedThemePair(const ThemePair& base);

// The visual-style queries behind ThemeColor 6, so that tests can answer them.
struct FrameVisualStyle {
    // Visual styles are in force for the program; false when the library or its entry point is missing.
    std::function<bool()> isOn;
    // The colour-scheme name of the window's "ExplorerBar" theme data; false when no theme data opens.
    std::function<bool(HWND window, std::wstring& name)> colorName;
};

// The system's: IsAppThemed, OpenThemeData, GetCurrentThemeName and CloseThemeData of uxtheme.
FrameVisualStyle SystemVisualStyle();

} // namespace tarvolin::controls::frame

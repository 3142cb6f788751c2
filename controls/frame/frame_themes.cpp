/*
 * Supplies the colour pairs the frame is painted from and the queries that tell which visual style
 * is in force. The fixed and custom pairs are looked up by number, and washing blends a pair with
 * white through BlendColors. The style queries look up uxtheme's exports at each call, and a
 * missing export ends in a plain false or an empty name.
 */
#include "controls/frame/frame_themes.h"

#include <array>

#include "controls/frame/frame_drawing.h"

namespace tarvolin::controls::frame {

namespace {

// ThemeColor 0 to 4.
constexpr std::array<ThemePair, 5> kFixedPairs{{
    {0x9C6113, 0xFEECDD},
    {0x6F5F5F, 0xFBF4F4},
    {0x385D3F, 0xE1F9F7},
    {0x486B62, 0xF2F8F8},
    {0x1E5B75, 0xA5EFFF},
}};

constexpr long kWashWeight = 190;

// uxtheme is asked through its exports, so a system without it simply has no visual style.
using IsAppThemedProc = BOOL(WINAPI*)();
using OpenThemeDataProc = HANDLE(WINAPI*)(HWND, LPCWSTR);
using CloseThemeDataProc = HRESULT(WINAPI*)(HANDLE);
using GetCurrentThemeNameProc = HRESULT(WINAPI*)(LPWSTR, int, LPWSTR, int, LPWSTR, int);

// The static runs the load once, on first use; a failed load is kept as well and not tried again.
HMODULE UxTheme() {
    static const HMODULE module = LoadLibraryW(L"uxtheme.dll"); // kept for the process, as the system keeps it
    return module;
}

template <class Proc> Proc Export(const char* name) {
    const HMODULE module = UxTheme();
    return module ? reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

bool SystemIsOn() {
    const auto isAppThemed = Export<IsAppThemedProc>("IsAppThemed");
    return isAppThemed && isAppThemed() != FALSE;
}

bool SystemColorName(HWND window, std::wstring& name) {
    const auto open = Export<OpenThemeDataProc>("OpenThemeData");
    const auto close = Export<CloseThemeDataProc>("CloseThemeData");
    const auto current = Export<GetCurrentThemeNameProc>("GetCurrentThemeName");
    // Close is required before anything is opened, so that theme data never stays open for want of
    // it. Only the name query may be absent.
    if (!open || !close) return false;
    const HANDLE theme = open(window, L"ExplorerBar");
    if (!theme) return false;
    wchar_t file[260] = {};
    wchar_t color[260] = {};
    name.clear(); // a failed query leaves no name
    // The result is still true when this fails: theme data did open, and the empty name tells the
    // caller that no scheme is known.
    if (current && SUCCEEDED(current(file, 260, color, 260, nullptr, 0))) name = color;
    close(theme);
    return true;
}

} // namespace

std::optional<ThemePair> FixedThemePair(std::int32_t themeColor, long colorFrom, long colorTo) {
    // The test for negative values must come before the cast, which would turn them into huge
    // indexes.
    if (themeColor >= 0 && themeColor < static_cast<std::int32_t>(kFixedPairs.size()))
        return kFixedPairs[static_cast<std::size_t>(themeColor)];
    if (themeColor == 5) return ThemePair{colorFrom, colorTo};
    return std::nullopt;
}

ThemePair WashedThemePair(const ThemePair& base) {
    // For example, the dark 0x9C6113 becomes 0xB5894F: its red 19 gives 190 x 19 / 255 + 65, about
    // 79.
    return {BlendColors(base.dark, 0xFFFFFF, kWashWeight), BlendColors(base.light, 0xFFFFFF, kWashWeight)};
}

FrameVisualStyle SystemVisualStyle() {
    return {SystemIsOn, SystemColorName};
}

} // namespace tarvolin::controls::frame

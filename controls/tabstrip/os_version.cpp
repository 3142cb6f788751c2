/*
 * Asks Windows for its version and for the colour name of the current visual style, and tests a
 * version answer for one release.
 */
#include "controls/tabstrip/os_version.h"

#include <windows.h>
#include <uxtheme.h>

namespace tarvolin::controls::tabstrip {

bool IsWindowsXP(const OsVersion& version) {
    return version.answered && version.major == 5 && version.minor == 1 && version.build >= 2600 &&
           version.platform == VER_PLATFORM_WIN32_NT;
}

OsVersion QueryOsVersion() {
    OSVERSIONINFOA info{};
    // GetVersionExA needs the structure's size filled in beforehand and fails without it.
    info.dwOSVersionInfoSize = sizeof info;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!GetVersionExA(&info)) return {};
#pragma GCC diagnostic pop
    return {true, info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber, info.dwPlatformId};
}

bool QueryThemeColorName(std::wstring& name) {
    WCHAR file[256]{};
    WCHAR color[256]{};
    if (FAILED(GetCurrentThemeName(file, 256, color, 256, nullptr, 0))) return false;
    // Reached on success alone, so a failed call leaves the caller's string as it was.
    name = color;
    return true;
}

} // namespace tarvolin::controls::tabstrip

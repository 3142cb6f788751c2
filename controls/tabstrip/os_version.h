#pragma once

#include <functional>
#include <string>

namespace tarvolin::controls::tabstrip {

// What the system says of its version; answered is false when the query failed.
struct OsVersion {
    bool answered = false;
    unsigned long major = 0;
    unsigned long minor = 0;
    unsigned long build = 0;
    unsigned long platform = 0; // 2 is the NT platform
};

// Windows XP: version 5.1, build 2600 or later, on the NT platform.
bool IsWindowsXP(const OsVersion& version);

// The running system's version (GetVersionExA).
OsVersion QueryOsVersion();

// The colour-scheme name of the visual style in use ("NormalColor", "Metallic"), empty when none;
// false when the visual-style library fails.
bool QueryThemeColorName(std::wstring& name);

// Where the tab strip asks; tests put answers of their own here.
struct SystemQueries {
    std::function<OsVersion()> version = QueryOsVersion;
    std::function<bool(std::wstring&)> theme_color_name = QueryThemeColorName;
};

} // namespace tarvolin::controls::tabstrip

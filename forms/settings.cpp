/*
 * Reads, writes and deletes string values in one fixed branch of HKEY_CURRENT_USER. Each call
 * builds its path with SectionPath, which refuses bad names before the registry is touched. No
 * text or key handle is kept between calls, so each read asks the registry anew.
 */
#include "forms/settings.h"

#include <windows.h>

#include <optional>

#include "platform/handles.h"

namespace tarvolin::forms {

namespace {

constexpr std::wstring_view kRoot = L"Software\\VB and VBA Program Settings\\";

// A backslash separates registry keys: application "A\B" with section "C" would land one level
// deeper than a section belongs.
bool IsName(std::wstring_view name) {
    return !name.empty() && name.find(L'\\') == std::wstring_view::npos;
}

std::optional<std::wstring> SectionPath(std::wstring_view app, std::wstring_view section) {
    if (!IsName(app) || !IsName(section)) return {};
    std::wstring path(kRoot);
    path.append(app).append(L"\\").append(section);
    return path;
}

// Asks only for the access the caller needs. A refused name and a failed open look alike to the
// callers, which just test the handle.
platform::unique_hkey OpenSection(std::wstring_view app, std::wstring_view section, REGSAM access) {
    platform::unique_hkey key;
    if (auto path = SectionPath(app, section))
        if (RegOpenKeyExW(HKEY_CURRENT_USER, path->c_str(), 0, access, key.put()) != ERROR_SUCCESS) key.release();
    return key;
}

} // namespace

std::wstring GetSetting(std::wstring_view app, std::wstring_view section, std::wstring_view key,
                        std::wstring_view defaultValue) {
    const platform::unique_hkey hkey = OpenSection(app, section, KEY_QUERY_VALUE);
    if (!hkey) return std::wstring(defaultValue);
    const std::wstring name(key);
    for (;;) {
        DWORD type = 0, bytes = 0;
        // The first query only learns type and size. REG_EXPAND_SZ text is accepted too, but comes
        // back as stored, with its %names% unexpanded.
        if (RegQueryValueExW(hkey.get(), name.c_str(), nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS ||
            (type != REG_SZ && type != REG_EXPAND_SZ))
            return std::wstring(defaultValue);
        // The registry counts bytes, the string characters: 10 bytes give 10 / 2 + 1 = 6
        // characters. The extra one makes room for an odd byte and keeps the buffer from being
        // empty.
        std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
        DWORD got = static_cast<DWORD>(text.size() * sizeof(wchar_t));
        const LONG rc =
            RegQueryValueExW(hkey.get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &got);
        if (rc == ERROR_MORE_DATA) continue; // it grew in between
        if (rc != ERROR_SUCCESS) return std::wstring(defaultValue);
        text.resize(got / sizeof(wchar_t));
        // stored text need not end with its zero, or may carry several
        if (const auto end = text.find(L'\0'); end != std::wstring::npos) text.resize(end);
        return text;
    }
}

bool SaveSetting(std::wstring_view app, std::wstring_view section, std::wstring_view key, std::wstring_view value) {
    const auto path = SectionPath(app, section);
    if (!path) return false;
    platform::unique_hkey hkey;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path->c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, hkey.put(), nullptr) !=
        ERROR_SUCCESS) {
        hkey.release();
        return false;
    }
    const std::wstring name(key), text(value);
    // REG_SZ data includes its closing zero, so "abc" is written as (3 + 1) * 2 = 8 bytes.
    const DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(hkey.get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), bytes) ==
           ERROR_SUCCESS;
}

bool DeleteSetting(std::wstring_view app, std::wstring_view section, std::wstring_view key) {
    const platform::unique_hkey hkey = OpenSection(app, section, KEY_SET_VALUE);
    return hkey && RegDeleteValueW(hkey.get(), std::wstring(key).c_str()) == ERROR_SUCCESS;
}

bool DeleteSetting(std::wstring_view app, std::wstring_view section) {
    // RegDeleteKeyW takes the section's values along, but fails when the section has subkeys.
    const auto path = SectionPath(app, section);
    return path && RegDeleteKeyW(HKEY_CURRENT_USER, path->c_str()) == ERROR_SUCCESS;
}

} // namespace tarvolin::forms

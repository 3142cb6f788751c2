/*
 * Builds the path of an entry's desktop shortcut and deletes that file. The name is checked first,
 * then joined to the folder, and only a path built this way reaches the file calls. Every refusal
 * comes back as false or no path, without an exception or a message.
 */
#include "app/entries/entry_shortcut.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>

namespace tarvolin::app {
namespace {

constexpr std::wstring_view kRefused = L"\\/:*?\"<>|";

// The system opens these as devices whatever extension follows (CON.lnk is the console).
bool IsDeviceName(std::wstring_view name) {
    // Cut at the first dot, so "nul.tar.gz" is tested as "nul"; without a dot the whole name is.
    std::wstring_view stem = name.substr(0, name.find(L'.'));
    // "CON .txt" leaves "CON " after the cut and must still match.
    while (!stem.empty() && stem.back() == L' ')
        stem.remove_suffix(1);
    std::wstring upper(stem);
    for (wchar_t& c : upper)
        c = static_cast<wchar_t>(std::towupper(c));
    for (const wchar_t* device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"})
        if (upper == device) return true;
    // COM1 to COM9 and LPT1 to LPT9 match; "COM0" and "COM10" do not.
    return upper.size() == 4 && (upper.starts_with(L"COM") || upper.starts_with(L"LPT")) && upper[3] >= L'1' &&
           upper[3] <= L'9';
}

} // namespace

bool IsPlainFileName(std::wstring_view name) {
    if (name.empty()) return false;
    for (wchar_t c : name)
        if (c < 32 || kRefused.find(c) != std::wstring_view::npos) return false;
    if (std::all_of(name.begin(), name.end(), [](wchar_t c) { return c == L'.' || c == L' '; })) return false;
    return !IsDeviceName(name);
}

std::optional<std::wstring> ShortcutPath(std::wstring_view desktopFolder, std::wstring_view entryName) {
    if (desktopFolder.empty() || !IsPlainFileName(entryName)) return std::nullopt;
    std::wstring path(desktopFolder);
    // back() needs a nonempty path, which the check above ensures; a root such as "C:\" already
    // ends in the separator.
    if (path.back() != L'\\') path += L'\\';
    path.append(entryName);
    path += L".lnk";
    // MAX_PATH counts the closing NUL, so 259 characters is the longest path accepted.
    if (path.size() >= MAX_PATH) return std::nullopt;
    return path;
}

bool DeleteEntryShortcut(std::wstring_view desktopFolder, std::wstring_view entryName) {
    const auto path = ShortcutPath(desktopFolder, entryName);
    if (!path) return false;
    const DWORD attributes = GetFileAttributesW(path->c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
    return DeleteFileW(path->c_str()) != FALSE;
}

} // namespace tarvolin::app

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvolin::app {

// An entry name that can stand as a file name as it is: no path separator, no character that file names
// refuse, not a device name, not only dots and blanks. Only such a name names a desktop shortcut.
bool IsPlainFileName(std::wstring_view name);

// The entry's desktop shortcut, "<desktop>\<name>.lnk"; none when the desktop folder is unknown or the
// name is no plain file name, so that a typed name can reach no other file.
std::optional<std::wstring> ShortcutPath(std::wstring_view desktopFolder, std::wstring_view entryName);

// Deletes the shortcut when one is there: a file, not a folder, named exactly so (no wildcards).
// Answers whether a file was deleted.
bool DeleteEntryShortcut(std::wstring_view desktopFolder, std::wstring_view entryName);

} // namespace tarvolin::app

#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tarvolin::controls::tabstrip {

// The dialog's filter list from "Name|pattern|Name|pattern": every "|" becomes a NUL and the
// list ends in one; an empty filter offers all files.
std::wstring OpenFileFilter(std::wstring_view filter);

// The system's file-open dialog titled "Open File"; the chosen path, or empty when cancelled.
std::wstring ShowOpenFileDialog(HWND owner, const std::wstring& initialDir, std::wstring_view filter);

} // namespace tarvolin::controls::tabstrip

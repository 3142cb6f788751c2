#pragma once

// IsDialogWindow: whether a window is a dialog of the system's dialog manager.

#include <windows.h>

#include <string_view>

namespace tarvolin::platform {

// A window of the dialog class (a system message box is one).
inline bool IsDialogWindow(HWND window) {
    wchar_t name[8] = {};
    return window && GetClassNameW(window, name, 8) > 0 && std::wstring_view(name) == L"#32770";
}

} // namespace tarvolin::platform

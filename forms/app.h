#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/handles.h"

namespace tarvolin::forms {

// The program as a whole: where it lives and what it is called.
namespace App {

// The executable's folder without a trailing backslash ("C:" for a drive's root), so that
// Path() + L"\\NetLogs.dll" names a file beside the executable.
std::wstring Path();
// The executable's file name without its extension.
std::wstring ExeName();
// The program title; the executable's name until the start-up sets it.
std::wstring Title();
void SetTitle(std::wstring title);

} // namespace App

// The folder part of a full path, without a trailing backslash.
std::wstring FolderOf(std::wstring_view path);

// Holds a named mutex for the session as long as it lives. The copy that finds the name taken knows that
// another copy runs; no window search, so a copy whose windows are hidden or retitled still counts.
class InstanceLock {
public:
    explicit InstanceLock(std::wstring_view name);

    bool AnotherCopyRuns() const { return anotherCopyRuns_; }

private:
    platform::unique_handle mutex_;
    bool anotherCopyRuns_ = false;
};

// Brings to the front the visible top-level window titled exactly so, or else the first whose title
// begins with it; answers that window, nullptr when there is none.
HWND ActivateWindowTitled(std::wstring_view title);

} // namespace tarvolin::forms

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

// The top-level form of ours titled exactly so, or else the first whose title begins with it, hidden ones
// too (a copy that lives in the tray), leaving out the forms of one process (this copy's own); nullptr when
// there is none.
HWND FindFormTitled(std::wstring_view title, DWORD otherThanProcess);

// The message by which another copy of the program asks a form to come to the front (Form::ComeForward).
UINT ComeForwardMessage();
// Asks a form of another copy to come to the front. This copy, started by the user a moment ago, may set
// the foreground; a copy running behind it may not, so this one hands it the right first. Waits until the
// form has come forward, but not for long, and not for a copy that hangs. False when it did not answer.
bool AskToComeForward(HWND form);

} // namespace tarvolin::forms

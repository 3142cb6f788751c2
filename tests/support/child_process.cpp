/*
 * Starts a program, keeps its process handle, and ends the process with the owning object. Started
 * must hold before waiting or killing, since those calls use the handle unchecked; RunToEnd shows
 * the order: start, check, wait.
 */
#include "tests/support/child_process.h"

namespace tarvolin::test {

std::wstring BesideTest(const wchar_t* name) {
    wchar_t self[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self, length);
    // With no separator found, npos + 1 wraps to 0 and the folder part is empty.
    return path.substr(0, path.find_last_of(L"\\/") + 1) + name;
}

ChildProcess::ChildProcess(const std::wstring& program, const std::wstring& arguments) {
    std::wstring line = L"\"" + program + L"\"";
    if (!arguments.empty()) line += L" " + arguments;
    // Wine now and then refuses a start while the server is still tearing an earlier process down.
    for (int attempt = 0; attempt < 5; ++attempt) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring buffer = line; // CreateProcessW may write into its command line
        if (CreateProcessW(program.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                           &info_)) {
            CloseHandle(info_.hThread);
            startError_ = ERROR_SUCCESS;
            return;
        }
        // Cleared so that Started stays false after a failed try.
        info_ = {};
        startError_ = GetLastError();
        Sleep(200);
    }
}

ChildProcess::~ChildProcess() {
    if (!Started()) return;
    // Killed before its handle is closed, since closing a handle does not end a process.
    if (Running()) Kill();
    CloseHandle(info_.hProcess);
}

bool ChildProcess::Running() const {
    return WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

long ChildProcess::Wait(DWORD milliseconds) {
    if (WaitForSingleObject(info_.hProcess, milliseconds) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    return static_cast<long>(code);
}

void ChildProcess::Kill() {
    TerminateProcess(info_.hProcess, 99);
    // The call above only begins the termination, so this waits up to ten seconds for the process
    // to be gone.
    WaitForSingleObject(info_.hProcess, 10000);
}

long RunToEnd(const std::wstring& program, const std::wstring& arguments, DWORD milliseconds) {
    ChildProcess child(program, arguments);
    return child.Started() ? child.Wait(milliseconds) : -2;
}

} // namespace tarvolin::test

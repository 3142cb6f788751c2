/*
 * Starts a program that lies beside the test executable and ties its life to an object, so that a
 * test which ends early leaves no process running. Check Started before using the process.
 */
#pragma once

#include <windows.h>

#include <string>

namespace tarvolin::testing {

// A program beside the test executable, started with a command line.
inline std::wstring BesideTest(const wchar_t* name) {
    wchar_t self[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self, length);
    // Without a separator, npos + 1 wraps to 0 and the name stands alone.
    return path.substr(0, path.find_last_of(L"\\/") + 1) + name;
}

class ChildProcess {
public:
    ChildProcess(const std::wstring& program, const std::wstring& arguments) {
        // CreateProcessW may write into the command line, so it gets a buffer of its own.
        std::wstring line = L"\"" + program + L"\" " + arguments;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        started_ = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                                  nullptr, &startup, &info_) != FALSE;
        if (started_) CloseHandle(info_.hThread);
    }
    ~ChildProcess() {
        if (!started_) return;
        // A wait of 0 only asks whether the process still runs.
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) Kill();
        CloseHandle(info_.hProcess);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return started_; }
    // The exit code, or -1 when it did not end in time.
    long Wait(DWORD milliseconds = 60000) {
        DWORD code = 0;
        // A wait that fails also gives -1.
        if (WaitForSingleObject(info_.hProcess, milliseconds) != WAIT_OBJECT_0) return -1;
        GetExitCodeProcess(info_.hProcess, &code);
        return static_cast<long>(code);
    }
    void Kill() {
        TerminateProcess(info_.hProcess, 99);
        // TerminateProcess only starts the ending, so this waits up to ten seconds for it.
        WaitForSingleObject(info_.hProcess, 10000);
    }
    // The object still owns the handle and closes it.
    HANDLE Handle() const { return info_.hProcess; }

private:
    PROCESS_INFORMATION info_{};
    bool started_ = false;
};

} // namespace tarvolin::testing

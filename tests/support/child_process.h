#pragma once

#include <windows.h>

#include <string>

namespace tarvolin::test {

// A program beside the test executable.
std::wstring BesideTest(const wchar_t* name);

// A program run as a process of its own; killed at the end if it is still running.
class ChildProcess {
public:
    // The command line is the quoted program, then the arguments.
    ChildProcess(const std::wstring& program, const std::wstring& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return info_.hProcess != nullptr; }
    // Why the start failed: the system's error code of the last try.
    DWORD StartError() const { return startError_; }
    DWORD Id() const { return info_.dwProcessId; }
    HANDLE Handle() const { return info_.hProcess; }
    bool Running() const;
    // The exit code, or -1 when it has not ended within the time.
    long Wait(DWORD milliseconds = 60000);
    void Kill();

private:
    PROCESS_INFORMATION info_{};
    DWORD startError_ = ERROR_SUCCESS;
};

// Runs the program to its end: its exit code, -1 when it did not end in time, -2 when it did not start.
long RunToEnd(const std::wstring& program, const std::wstring& arguments, DWORD milliseconds = 60000);

} // namespace tarvolin::test

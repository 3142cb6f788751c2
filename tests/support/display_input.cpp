#include "tests/support/display_input.h"

#include <algorithm>
#include <string>

namespace tarvolin::test {

namespace {

constexpr DWORD kXdotoolRuns = 10000; // ms; it takes some 60 when the machine is calm

// The exit code written by the shell that ran xdotool, once it is whole; -1 until then.
int WrittenCode(const std::wstring& file) {
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return -1;
    char text[16] = {};
    DWORD read = 0;
    ReadFile(handle, text, sizeof text - 1, &read, nullptr);
    CloseHandle(handle);
    const std::string written(text, read);
    if (written.empty() || written.back() != '\n') return -1;
    return std::stoi(written);
}

// Runs the harness's xdotool (scripts/setup installs it) with the arguments: a Unix program that Wine starts
// with the environment of this one, which holds the harness's DISPLAY. Wine hands back no process of it to wait
// for, so the shell around it writes its exit code to a file of its own, which this one waits for.
bool Xdotool(const std::string& arguments) {
    static unsigned calls = 0;
    const std::string file = "/tmp/tarvolin-xdotool-" + std::to_string(GetCurrentProcessId()) + "-" +
                             std::to_string(++calls);
    std::wstring windowsFile = L"Z:" + std::wstring(file.begin(), file.end());
    std::replace(windowsFile.begin(), windowsFile.end(), L'/', L'\\');
    const std::string script = "xdotool " + arguments + "; echo $? > " + file;
    std::wstring line = L"sh -c \"" + std::wstring(script.begin(), script.end()) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(L"Z:\\bin\\sh", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    if (process.hThread) CloseHandle(process.hThread);
    if (process.hProcess) CloseHandle(process.hProcess);
    int code = -1;
    for (const DWORD start = GetTickCount(); (code = WrittenCode(windowsFile)) < 0;) {
        if (GetTickCount() - start > kXdotoolRuns) return false;
        Sleep(5);
    }
    DeleteFileW(windowsFile.c_str());
    return code == 0;
}

} // namespace

bool DisplayClick(POINT at, int button) {
    return Xdotool("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click " +
                   std::to_string(button));
}

bool DisplayKey(const char* key) {
    return Xdotool(std::string("key ") + key);
}

} // namespace tarvolin::test

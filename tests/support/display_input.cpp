#include "tests/support/display_input.h"

#include <algorithm>
#include <string>

namespace tarvolin::test {

namespace {

constexpr DWORD kXdotoolRuns = 10000; // ms; it takes some 60 when the machine is calm

// What the shell that ran xdotool wrote to the file; empty until the file is there.
std::string WrittenText(const std::wstring& file) {
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return {};
    char text[64] = {};
    DWORD read = 0;
    ReadFile(handle, text, sizeof text - 1, &read, nullptr);
    CloseHandle(handle);
    const std::string written(text, read);
    return !written.empty() && written.back() == '\n' ? written : std::string();
}

// Runs the harness's xdotool (scripts/setup installs it) with the arguments: a Unix program that Wine starts
// with the environment of this one, which holds the harness's DISPLAY. Wine hands back no process of it to wait
// for, so the shell around it writes its exit code to a file of its own, which this one waits for; what it
// printed comes first, the code on the last line.
bool Xdotool(const std::string& arguments, std::string* printed = nullptr) {
    static unsigned calls = 0;
    const std::string file = "/tmp/tarvolin-xdotool-" + std::to_string(GetCurrentProcessId()) + "-" +
                             std::to_string(++calls);
    std::wstring windowsFile = L"Z:" + std::wstring(file.begin(), file.end());
    std::replace(windowsFile.begin(), windowsFile.end(), L'/', L'\\');
    // written whole, then named: a file this one finds holds both lines
    const std::string script = "out=$(xdotool " + arguments + "); code=$?; { echo $out; echo $code; } > " + file +
                               ".part; mv " + file + ".part " + file;
    std::wstring line = L"sh -c \"" + std::wstring(script.begin(), script.end()) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(L"Z:\\bin\\sh", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    if (process.hThread) CloseHandle(process.hThread);
    if (process.hProcess) CloseHandle(process.hProcess);
    std::string written;
    for (const DWORD start = GetTickCount(); (written = WrittenText(windowsFile)).empty();) {
        if (GetTickCount() - start > kXdotoolRuns) return false;
        Sleep(5);
    }
    DeleteFileW(windowsFile.c_str());
    written.pop_back();
    const std::size_t lastLine = written.rfind('\n');
    if (lastLine == std::string::npos) return false;
    if (printed) *printed = written.substr(0, lastLine);
    return written.substr(lastLine + 1) == "0";
}

} // namespace

bool DisplayClick(POINT at, int button) {
    return Xdotool("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click " +
                   std::to_string(button));
}

bool DisplayKey(const char* key) {
    return Xdotool(std::string("key ") + key);
}

bool DisplayFocusOn(HWND window) {
    // Wine's X11 driver names the X window of each top-level window in this property
    const auto xWindow = reinterpret_cast<ULONG_PTR>(GetPropW(window, L"__wine_x11_whole_window"));
    std::string printed;
    return xWindow && Xdotool("getwindowfocus", &printed) && !printed.empty() &&
           std::stoull(printed) == static_cast<unsigned long long>(xWindow);
}

} // namespace tarvolin::test

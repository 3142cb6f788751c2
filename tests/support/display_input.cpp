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

// Runs a command of the display's tools (scripts/setup installs them) in a shell: a Unix program that Wine
// starts with the environment of this one, which holds the harness's DISPLAY. Wine hands back no process of it to
// wait for, so the shell writes the command's exit code to a file of its own, which this one waits for; the
// command holds no double quote. The exit code, -1 when it did not run.
int OnTheDisplay(const std::string& command) {
    static unsigned calls = 0;
    const std::string file =
        "/tmp/tarvolin-xdotool-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++calls);
    std::wstring windowsFile = L"Z:" + std::wstring(file.begin(), file.end());
    std::replace(windowsFile.begin(), windowsFile.end(), L'/', L'\\');
    const std::string script = command + "; echo $? > " + file;
    std::wstring line = L"sh -c \"" + std::wstring(script.begin(), script.end()) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(L"Z:\\bin\\sh", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return -1;
    if (process.hThread) CloseHandle(process.hThread);
    if (process.hProcess) CloseHandle(process.hProcess);
    int code = -1;
    for (const DWORD start = GetTickCount(); (code = WrittenCode(windowsFile)) < 0;) {
        if (GetTickCount() - start > kXdotoolRuns) return -1;
        Sleep(5);
    }
    DeleteFileW(windowsFile.c_str());
    return code;
}

bool Xdotool(const std::string& arguments) {
    return OnTheDisplay("xdotool " + arguments) == 0;
}

std::string At(POINT at) {
    return std::to_string(at.x) + " " + std::to_string(at.y);
}

// Asks for the pointer and lets go of it at once: the exit code is XGrabPointer's, GrabSuccess (0) or
// AlreadyGrabbed (1); 3 without the display.
constexpr const char* kGrabPointer =
    "python3 -c 'import ctypes as c,sys;x=c.CDLL(sys.argv[1]);v=c.c_void_p;w=c.c_ulong;"
    "x.XOpenDisplay.restype=v;x.XDefaultRootWindow.restype=w;x.XDefaultRootWindow.argtypes=[v];"
    "x.XGrabPointer.argtypes=[v,w,c.c_int,c.c_uint,c.c_int,c.c_int,w,w,w];x.XUngrabPointer.argtypes=[v,w];"
    "x.XCloseDisplay.argtypes=[v];d=x.XOpenDisplay(None);d or sys.exit(3);"
    "r=x.XGrabPointer(d,x.XDefaultRootWindow(d),0,0,1,1,0,0,0);x.XUngrabPointer(d,0);x.XCloseDisplay(d);"
    "sys.exit(r)' libX11.so.6";

} // namespace

bool DisplayClick(POINT at, int button) {
    return Xdotool("mousemove " + At(at) + " click " + std::to_string(button));
}

bool DisplayKey(const char* key) {
    return Xdotool(std::string("key ") + key);
}

bool DisplayPressAt(POINT at) {
    return Xdotool("mousemove " + At(at) + " mousedown 1");
}

bool DisplayMoveTo(POINT to) {
    return Xdotool("mousemove " + At(to));
}

bool DisplayRelease() {
    return Xdotool("mouseup 1");
}

bool DisplayPointerFree() {
    return OnTheDisplay(kGrabPointer) == 0;
}

} // namespace tarvolin::test

#include "tests/support/display_input.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace tarvolin::test {

namespace {

constexpr DWORD kXdotoolRuns = 10000; // ms; it takes some 60 when the machine is calm

// What the shell that ran xdotool wrote to the file; empty until the file is there.
std::string WrittenText(const std::wstring& file) {
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return {};
    char text[8192] = {}; // the display's whole stacking fits
    DWORD read = 0;
    ReadFile(handle, text, sizeof text - 1, &read, nullptr);
    CloseHandle(handle);
    const std::string written(text, read);
    return !written.empty() && written.back() == '\n' ? written : std::string();
}

// Runs a command of the display's tools (scripts/setup installs them) in a shell: a Unix program that Wine
// starts with the environment of this one, which holds the harness's DISPLAY. Wine hands back no process of it to
// wait for, so the shell writes what the command printed and its exit code to a file of its own, which this one
// waits for; the command holds no double quote. The exit code, -1 when it did not run.
int OnTheDisplay(const std::string& command, std::string* printed = nullptr) {
    static unsigned calls = 0;
    // the shell runs in the prefix's own temporary folder, which no other suite shares
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::string file =
        "tarvolin-xdotool-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++calls);
    const std::wstring windowsFile = folder + std::wstring(file.begin(), file.end());
    // written whole, then named: a file this one finds holds both lines
    const std::string script =
        "out=$(" + command + "); code=$?; { echo $out; echo $code; } > " + file + ".part; mv " + file + ".part " + file;
    std::wstring line = L"sh -c \"" + std::wstring(script.begin(), script.end()) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(L"Z:\\bin\\sh", line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder, &startup, &process))
        return -1;
    if (process.hThread) CloseHandle(process.hThread);
    if (process.hProcess) CloseHandle(process.hProcess);
    std::string written;
    for (const DWORD start = GetTickCount(); (written = WrittenText(windowsFile)).empty();) {
        if (GetTickCount() - start > kXdotoolRuns) return -1;
        Sleep(5);
    }
    DeleteFileW(windowsFile.c_str());
    written.pop_back();
    const std::size_t lastLine = written.rfind('\n');
    if (lastLine == std::string::npos) return -1;
    if (printed) *printed = written.substr(0, lastLine);
    return std::atoi(written.c_str() + lastLine + 1);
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

bool DisplayStacks(const std::vector<HWND>& topFirst) {
    // the X server's children of its root, as xwininfo lists them: top first
    std::string printed;
    if (OnTheDisplay("xwininfo -root -children | grep -o '^ *0x[0-9a-f]*'", &printed) != 0) return false;
    std::vector<unsigned long long> stacking;
    for (std::size_t at = printed.find("0x"); at != std::string::npos; at = printed.find("0x", at + 2))
        stacking.push_back(std::stoull(printed.substr(at), nullptr, 16));
    auto place = stacking.begin();
    for (HWND window : topFirst) {
        const auto xWindow = reinterpret_cast<ULONG_PTR>(GetPropW(window, L"__wine_x11_whole_window"));
        place = std::find(place, stacking.end(), static_cast<unsigned long long>(xWindow));
        if (!xWindow || place == stacking.end()) return false;
    }
    return true;
}

bool DisplayPlaces(HWND window, const RECT& place) {
    const auto xWindow = reinterpret_cast<ULONG_PTR>(GetPropW(window, L"__wine_x11_whole_window"));
    std::string printed;
    if (!xWindow || OnTheDisplay("xwininfo -id " + std::to_string(xWindow) +
                                     " | awk '/Absolute upper-left|Width:|Height:/ {print $NF}'",
                                 &printed) != 0)
        return false;
    return printed == std::to_string(place.left) + " " + std::to_string(place.top) + " " +
                          std::to_string(place.right - place.left) + " " + std::to_string(place.bottom - place.top);
}

bool DisplayFocusOn(HWND window) {
    return DisplayFocusOnOneOf({window});
}

bool DisplayFocusOnOneOf(const std::vector<HWND>& windows) {
    std::string printed;
    if (OnTheDisplay("xdotool getwindowfocus", &printed) != 0 || printed.empty()) return false;
    const unsigned long long focus = std::stoull(printed);
    // Wine's X11 driver names the X window of each top-level window in this property
    return std::any_of(windows.begin(), windows.end(), [&](HWND window) {
        const auto xWindow = reinterpret_cast<ULONG_PTR>(GetPropW(window, L"__wine_x11_whole_window"));
        return xWindow && static_cast<unsigned long long>(xWindow) == focus;
    });
}

} // namespace tarvolin::test

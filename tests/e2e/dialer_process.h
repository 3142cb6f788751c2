#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace tarvolin::e2e {

// A folder of its own holding a copy of the dialer, removed with everything in it at the end.
class RunFolder {
public:
    explicit RunFolder(const std::wstring& name);
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::wstring& Path() const { return path_; }
    std::wstring Exe() const { return path_ + L"\\Tarvolin.exe"; }
    // An empty usage-log file with the given attributes: the start-up only looks at the file.
    void PutNetLogs(DWORD attributes = FILE_ATTRIBUTE_NORMAL) const;

private:
    std::wstring path_;
};

// The dialer running as a process of its own, with the windows it shows.
class DialerProcess : public test::ChildProcess {
public:
    explicit DialerProcess(const std::wstring& exe) : ChildProcess(exe, L"") {}

    // The process's top-level window of that title (hidden ones too, unless visible), waiting up to the time.
    HWND WaitForWindow(const std::wstring& title, bool visible = false, DWORD milliseconds = 20000) const;
    std::vector<HWND> Windows() const;
};

std::wstring TitleOf(HWND hwnd);
std::wstring ClassOf(HWND hwnd);
// The window's children at any depth.
std::vector<HWND> Descendants(HWND window);
// The window's children of a class and a size in pixels (the prefix runs at 96 DPI), by left, then by
// top. The tab strip keeps every tab's controls in a band of its own, tab 0's on the page and tab k's
// k bands to the left, so the order tells them apart.
std::vector<HWND> ChildrenOfSize(HWND main, const std::wstring& className, LONG width, LONG height);
// The system moves or sizes a window of the window's thread, holding the mouse for it.
bool MovingOrSizing(HWND window);
// Whether a child of the window (at any depth) shows exactly this text.
bool ShowsText(HWND window, const std::wstring& text);
// Whether the tray holds the icon of the window with uID 1 (the shell accepts a change only to an icon it holds).
bool TrayHoldsIcon(HWND window);
// Takes the window's icon with uID 1 out of the tray, as a shell that ends loses it; false when it held none.
bool DeleteTrayIcon(HWND window);
// The centre on the screen of the one icon in the tray: Wine's own tray, which it shows where the display has
// none. Icons of windows that went without taking them out are taken out first, as the tray does when the pointer
// passes over them; none when no icon, or more than one, is left.
std::optional<POINT> TrayIconOnScreen();
// Waits until the condition holds, pumping this thread's messages; false when the time ran out.
template <class Condition> bool WaitUntil(Condition condition, DWORD milliseconds = 20000) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > milliseconds) return false;
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        Sleep(20);
    }
    return true;
}

// Whether the condition holds at every look until the time is over.
template <class Condition> bool HoldsFor(DWORD milliseconds, Condition condition) {
    return !WaitUntil([&] { return !condition(); }, milliseconds);
}

} // namespace tarvolin::e2e

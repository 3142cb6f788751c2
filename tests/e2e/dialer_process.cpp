/*
 * Gives the end-to-end tests a disposable folder with a copy of the program, and ways to look at
 * the windows and tray icon of a process started from it. The window lists come from system
 * enumerations whose callbacks fill a vector or search struct passed through LPARAM; it lives on
 * the caller's stack, which is enough because the enumeration finishes before the call returns.
 * Questions about a window's tray icon go to the shell as notifications, while the icon's place on
 * the screen is read from the windows of Wine's own tray.
 */
#include "tests/e2e/dialer_process.h"

#include <shellapi.h>

#include <algorithm>

#include "platform/tray_icon.h"

namespace tarvolin::e2e {

namespace {

// Works depth first, since RemoveDirectoryW takes only an empty folder. A folder that does not
// exist is no error, and whatever cannot be deleted stays behind without a report.
void RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            // Following these two would recurse into the same folder again or climb into its
            // parent.
            if (name == L"." || name == L"..") continue;
            const std::wstring path = folder + L"\\" + name;
            // DeleteFileW refuses a read-only file. The directory test below reads the attributes
            // found earlier, so this reset does not affect it.
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                DeleteFileW(path.c_str());
        } while (FindNextFileW(search, &found));
        // Closed before the removal below, which an open search handle on the folder could hold
        // up.
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

struct WindowSearch {
    DWORD process;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM param) {
    auto& search = *reinterpret_cast<WindowSearch*>(param);
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    if (process == search.process) search.found.push_back(hwnd);
    return TRUE;
}

BOOL CALLBACK CollectChild(HWND hwnd, LPARAM param) {
    reinterpret_cast<std::vector<HWND>*>(param)->push_back(hwnd);
    return TRUE;
}

struct TextSearch {
    const std::wstring* text;
    bool found = false;
};

BOOL CALLBACK CompareText(HWND hwnd, LPARAM param) {
    auto& search = *reinterpret_cast<TextSearch*>(param);
    if (TitleOf(hwnd) == *search.text) {
        search.found = true;
        // Ends the enumeration at the first match; the answer travels in search.found.
        return FALSE;
    }
    return TRUE;
}

// Wine's tray where the display has none, and each of its icons (winex11.drv's window classes).
constexpr wchar_t kWineTray[] = L"__winex11_standalone_tray";
constexpr wchar_t kWineTrayIcon[] = L"__winex11_tray_icon";

BOOL CALLBACK CollectTrayIcon(HWND hwnd, LPARAM param) {
    wchar_t name[64];
    const int length = GetClassNameW(hwnd, name, 64);
    // A failed GetClassNameW counts as length 0, giving an empty name that matches nothing instead
    // of reading an unfilled buffer.
    if (std::wstring(name, static_cast<std::size_t>(length > 0 ? length : 0)) == kWineTrayIcon && IsWindowVisible(hwnd))
        reinterpret_cast<std::vector<HWND>*>(param)->push_back(hwnd);
    return TRUE;
}

std::vector<HWND> TrayIcons() {
    std::vector<HWND> icons;
    if (HWND tray = FindWindowW(kWineTray, nullptr)) EnumChildWindows(tray, CollectTrayIcon, reinterpret_cast<LPARAM>(&icons));
    return icons;
}

bool NotifyTray(DWORD message, HWND window) {
    platform::NotifyIconRecord record = platform::NewNotifyIconRecord();
    // The window and uID together name the icon, so the shell's answer tells whether it holds that
    // one.
    record.hWnd = window;
    record.uID = 1; // no flags: nothing of the icon changes
    return Shell_NotifyIconA(message, reinterpret_cast<NOTIFYICONDATAA*>(&record)) != FALSE;
}

} // namespace

RunFolder::RunFolder(const std::wstring& name) {
    // The process id keeps test programs running at the same time out of each other's folders.
    path_ = test::BesideTest(L"e2e-") + name + L"-" + std::to_wstring(GetCurrentProcessId());
    RemoveTree(path_);
    CreateDirectoryW(path_.c_str(), nullptr);
    CopyFileW(test::BesideTest(L"Tarvolin.exe").c_str(), Exe().c_str(), FALSE);
}

RunFolder::~RunFolder() {
    RemoveTree(path_);
}

void RunFolder::PutNetLogs(DWORD attributes) const {
    HANDLE file =
        CreateFileW((path_ + L"\\NetLogs.dll").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, attributes, nullptr);
    // Opened with share mode 0, the file would be closed to the dialer for as long as this handle
    // stayed open.
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
}

std::vector<HWND> DialerProcess::Windows() const {
    WindowSearch search{Id(), {}};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND DialerProcess::WaitForWindow(const std::wstring& title, bool visible, DWORD milliseconds) const {
    HWND window = nullptr;
    WaitUntil(
        [&] {
            for (HWND hwnd : Windows())
                if (TitleOf(hwnd) == title && (!visible || IsWindowVisible(hwnd))) window = hwnd;
            // Also stops when the process has ended, so a dialer that exits early gives null at
            // once instead of using up the whole wait. If several windows match in one look, the
            // last one enumerated is returned.
            return window != nullptr || !Running();
        },
        milliseconds);
    return window;
}

std::wstring TitleOf(HWND hwnd) {
    // Holds 511 characters and the terminator; a longer title comes back cut, so comparing it with
    // the full text fails.
    wchar_t text[512];
    return std::wstring(text, static_cast<std::size_t>(GetWindowTextW(hwnd, text, 512)));
}

std::wstring ClassOf(HWND hwnd) {
    wchar_t name[64];
    return std::wstring(name, static_cast<std::size_t>(GetClassNameW(hwnd, name, 64)));
}

std::vector<HWND> Descendants(HWND window) {
    std::vector<HWND> found;
    // EnumChildWindows goes down through all levels itself, so the callback need not recurse.
    EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&found));
    return found;
}

std::vector<HWND> ChildrenOfSize(HWND main, const std::wstring& className, LONG width, LONG height) {
    std::vector<HWND> found;
    for (HWND child : Descendants(main)) {
        RECT r;
        GetWindowRect(child, &r);
        if (ClassOf(child) == className && r.right - r.left == width && r.bottom - r.top == height)
            found.push_back(child);
    }
    // Enumeration order says nothing about position, so callers that pick by index depend on this
    // sort.
    std::sort(found.begin(), found.end(), [](HWND a, HWND b) {
        RECT ra, rb;
        GetWindowRect(a, &ra);
        GetWindowRect(b, &rb);
        return ra.left != rb.left ? ra.left < rb.left : ra.top < rb.top;
    });
    return found;
}

bool MovingOrSizing(HWND window) {
    GUITHREADINFO input{};
    // GetGUIThreadInfo fails without the size filled in, and a failure here reads as no move
    // running.
    input.cbSize = sizeof input;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &input) && (input.flags & GUI_INMOVESIZE);
}

bool ShowsText(HWND window, const std::wstring& text) {
    TextSearch search{&text};
    EnumChildWindows(window, CompareText, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::optional<POINT> TrayIconOnScreen() {
    for (HWND icon : TrayIcons()) {
        // the tray tells the icon's window of the pointer; one whose window is gone is taken out
        DWORD_PTR result = 0;
        // Sent, not posted, so the tray has dealt with the move before the icons are listed again;
        // the timeout keeps a hung tray from blocking the test for good.
        SendMessageTimeoutW(icon, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2), SMTO_ABORTIFHUNG, 5000, &result);
    }
    // Listed afresh, because the moves above may have removed icons from the first list.
    const std::vector<HWND> icons = TrayIcons();
    if (icons.size() != 1) return std::nullopt;
    RECT place{};
    GetWindowRect(icons.front(), &place);
    return POINT{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

bool TrayHoldsIcon(HWND window) {
    return NotifyTray(NIM_MODIFY, window);
}

bool DeleteTrayIcon(HWND window) {
    return NotifyTray(NIM_DELETE, window);
}

} // namespace tarvolin::e2e

#include "tests/e2e/dialer_process.h"

#include <shellapi.h>

#include "platform/tray_icon.h"

namespace tarvolin::e2e {

namespace {

void RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring path = folder + L"\\" + name;
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                DeleteFileW(path.c_str());
        } while (FindNextFileW(search, &found));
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

struct TextSearch {
    const std::wstring* text;
    bool found = false;
};

BOOL CALLBACK CompareText(HWND hwnd, LPARAM param) {
    auto& search = *reinterpret_cast<TextSearch*>(param);
    if (TitleOf(hwnd) == *search.text) {
        search.found = true;
        return FALSE;
    }
    return TRUE;
}

bool NotifyTray(DWORD message, HWND window) {
    platform::NotifyIconRecord record = platform::NewNotifyIconRecord();
    record.hWnd = window;
    record.uID = 1; // no flags: nothing of the icon changes
    return Shell_NotifyIconA(message, reinterpret_cast<NOTIFYICONDATAA*>(&record)) != FALSE;
}

} // namespace

RunFolder::RunFolder(const std::wstring& name) {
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
            return window != nullptr || !Running();
        },
        milliseconds);
    return window;
}

std::wstring TitleOf(HWND hwnd) {
    wchar_t text[512];
    return std::wstring(text, static_cast<std::size_t>(GetWindowTextW(hwnd, text, 512)));
}

bool ShowsText(HWND window, const std::wstring& text) {
    TextSearch search{&text};
    EnumChildWindows(window, CompareText, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool TrayHoldsIcon(HWND window) {
    return NotifyTray(NIM_MODIFY, window);
}

bool DeleteTrayIcon(HWND window) {
    return NotifyTray(NIM_DELETE, window);
}

} // namespace tarvolin::e2e

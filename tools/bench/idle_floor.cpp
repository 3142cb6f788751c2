// BenchIdleFloor <seconds>: the least an online dialer does while idle, for that long: a plain window
// with a 200 ms timer that reads the line once (one enumeration of the connections, one status read of
// the first) and a 1 s timer that reads the interface table and modifies the tray icon. The calls,
// records and buffers are the dialer's own.
#include <windows.h>

#include <cstring>
#include <cwchar>
#include <vector>

#include "platform/interface_table.h"
#include "platform/remote_access_system.h"
#include "platform/tray_icon.h"

using namespace tarvolin::platform;

namespace {

enum Timers : UINT_PTR { kLineTimer = 1, kSecondTimer = 2 };

SystemRemoteAccess line;
SystemInterfaceTable interfaces;
ShellTrayIcon tray;
NotifyIconRecord icon = NewNotifyIconRecord();
long secondsLeft = 30;

void ReadLine() {
    std::vector<RASCONNA> connections(256);
    std::memset(connections.data(), 0, connections.size() * sizeof(RASCONNA));
    connections[0].dwSize = sizeof(RASCONNA);
    DWORD bytes = static_cast<DWORD>(connections.size() * sizeof(RASCONNA)), count = 0;
    if (line.RasEnumConnectionsA(connections.data(), &bytes, &count) != 0) return;
    if (count == 0) return;
    RASCONNSTATUSA status;
    std::memset(&status, 0, sizeof status);
    status.dwSize = sizeof status;
    line.RasGetConnectStatusA(connections[0].hrasconn, &status);
}

void ReadInterfacesAndShow() {
    ULONG size = 0;
    interfaces.GetIfTable(nullptr, &size, FALSE);
    std::vector<BYTE> table(size);
    if (!table.empty()) interfaces.GetIfTable(table.data(), &size, FALSE);
    SetTip(icon, L"Tarvolin\r\n状态: 宽带已连接");
    tray.Notify(kNimModify, icon);
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_TIMER && wParam == kLineTimer) {
        ReadLine();
        return 0;
    }
    if (msg == WM_TIMER && wParam == kSecondTimer) {
        ReadInterfacesAndShow();
        if (--secondsLeft <= 0) DestroyWindow(hwnd);
        return 0;
    }
    if (msg == WM_DESTROY) {
        tray.Notify(kNimDelete, icon);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int show) {
    if (long seconds = std::wcstol(arguments, nullptr, 10); seconds > 0) secondsLeft = seconds;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BenchIdleFloor";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"BenchIdleFloor", WS_OVERLAPPEDWINDOW, 0, 0, 480,
                                  360, nullptr, nullptr, instance, nullptr);
    icon.hWnd = window;
    icon.uID = 1;
    icon.uFlags = kNifIcon | kNifTip;
    icon.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    tray.Notify(kNimAdd, icon);
    ShowWindow(window, show);
    SetTimer(window, kLineTimer, 200, nullptr);
    SetTimer(window, kSecondTimer, 1000, nullptr);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        DispatchMessageW(&msg);
    return 0;
}

#pragma once

#include <windows.h>

#include <cstddef>
#include <string_view>

namespace tarvolin::platform {

// The notification-area record in its version-5 layout (Windows 2000 and later, 488 bytes on 32-bit
// Windows), as Shell_NotifyIconA takes it. Texts are in the system code page, zero-terminated.
struct NotifyIconRecord {
    DWORD cbSize;
    HWND hWnd;
    UINT uID;
    UINT uFlags;
    UINT uCallbackMessage;
    HICON hIcon;
    CHAR szTip[128];
    DWORD dwState;
    DWORD dwStateMask;
    CHAR szInfo[256];
    UINT uTimeout; // shares its place with uVersion
    CHAR szInfoTitle[64];
    DWORD dwInfoFlags;
};
#if defined(_M_IX86) || defined(__i386__)
static_assert(sizeof(NotifyIconRecord) == 488);
#endif

// Shell_NotifyIconA's messages and flags.
inline constexpr DWORD kNimAdd = 0, kNimModify = 1, kNimDelete = 2;
inline constexpr UINT kNifMessage = 1, kNifIcon = 2, kNifTip = 4, kNifInfo = 16;
inline constexpr DWORD kNiifInfo = 1;

// A record as the program starts it: zeroed, with its size.
NotifyIconRecord NewNotifyIconRecord();
// The three texts, converted to the system code page and cut to their field (never half a character).
void SetTip(NotifyIconRecord& record, std::wstring_view text);
void SetInfo(NotifyIconRecord& record, std::wstring_view text);
void SetInfoTitle(NotifyIconRecord& record, std::wstring_view text);

// The tray: one call of Shell_NotifyIconA each. Its answer is the shell's.
class TrayIcon {
public:
    virtual ~TrayIcon() = default;
    virtual bool Notify(DWORD message, const NotifyIconRecord& record) = 0;
};

class ShellTrayIcon final : public TrayIcon {
public:
    bool Notify(DWORD message, const NotifyIconRecord& record) override;
};

// The shell's tray until the start-up or a test puts another in place.
TrayIcon& CurrentTrayIcon();
// Puts a tray in place (nullptr: the shell's again); answers the one it replaces.
TrayIcon* SetTrayIcon(TrayIcon* tray);

class ScopedTrayIcon {
public:
    explicit ScopedTrayIcon(TrayIcon& tray) : previous_(SetTrayIcon(&tray)) {}
    ~ScopedTrayIcon() { SetTrayIcon(previous_); }
    ScopedTrayIcon(const ScopedTrayIcon&) = delete;
    ScopedTrayIcon& operator=(const ScopedTrayIcon&) = delete;

private:
    TrayIcon* previous_;
};

} // namespace tarvolin::platform

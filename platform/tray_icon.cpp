#include "platform/tray_icon.h"

#include <shellapi.h>

#include <utility>

#include "platform/system_code_page.h"

namespace tarvolin::platform {

// the shell tells the record's version by its size: ours must be the version-5 size on each target
static_assert(sizeof(NotifyIconRecord) == NOTIFYICONDATAA_V2_SIZE);

namespace {

ShellTrayIcon g_shellTray;
TrayIcon* g_current = &g_shellTray;

} // namespace

NotifyIconRecord NewNotifyIconRecord() {
    NotifyIconRecord record{};
    record.cbSize = sizeof record;
    return record;
}

void SetTip(NotifyIconRecord& record, std::wstring_view text) {
    StoreText(record.szTip, text);
}
void SetInfo(NotifyIconRecord& record, std::wstring_view text) {
    StoreText(record.szInfo, text);
}
void SetInfoTitle(NotifyIconRecord& record, std::wstring_view text) {
    StoreText(record.szInfoTitle, text);
}

bool ShellTrayIcon::Notify(DWORD message, const NotifyIconRecord& record) {
    // the shell reads the record by its size field, so our own declaration is the contract
    NotifyIconRecord copy = record;
    return Shell_NotifyIconA(message, reinterpret_cast<NOTIFYICONDATAA*>(&copy)) != FALSE;
}

TrayIcon& CurrentTrayIcon() {
    return *g_current;
}

TrayIcon* SetTrayIcon(TrayIcon* tray) {
    return std::exchange(g_current, tray ? tray : &g_shellTray);
}

} // namespace tarvolin::platform

#include "app/tray_icon_keeper.h"

namespace tarvolin::app {

void TrayIconKeeper::Put(const platform::NotifyIconRecord& record) {
    platform::TrayIcon& tray = platform::CurrentTrayIcon();
    // a busy shell's add can time out and still take the icon; a second add then fails, a modification finds it
    const bool taken = tray.Notify(platform::kNimAdd, record) || tray.Notify(platform::kNimModify, record);
    stage_ = taken ? Stage::InTray : Stage::Refused;
}

void TrayIconKeeper::Add(const platform::NotifyIconRecord& record) {
    Put(record);
}

void TrayIconKeeper::Modify(const platform::NotifyIconRecord& record) {
    if (stage_ == Stage::Removed) return;
    if (stage_ == Stage::Refused) {
        Put(record);
        return;
    }
    // the answer is not looked at: a shell that lost the icon announces itself when it is back
    platform::CurrentTrayIcon().Notify(platform::kNimModify, record);
}

void TrayIconKeeper::TaskbarCreated(const platform::NotifyIconRecord& record) {
    // before the load's add there is no icon to bring back, after the exit none is wanted
    if (stage_ == Stage::Refused || stage_ == Stage::InTray) Put(record);
}

void TrayIconKeeper::Remove(const platform::NotifyIconRecord& record) {
    platform::CurrentTrayIcon().Notify(platform::kNimDelete, record);
    stage_ = Stage::Removed;
}

} // namespace tarvolin::app

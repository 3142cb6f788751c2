#pragma once

// TrayIconKeeper: the main window's tray icon, kept in the notification area while the program runs.

#include "platform/tray_icon.h"

namespace tarvolin::app {

// The icon is added at the main window's load and removed at the exit. In between the shell may not have
// taken it (not up yet at a start with Windows, or too busy to answer in time) or may have lost it (the
// shell started again, which it announces with TaskbarCreated); the icon is then added again, so that a
// window hidden to the tray can always be reached. Each step is one call of the current tray, or two.
class TrayIconKeeper {
public:
    // The load's add; from now on the icon belongs in the tray.
    void Add(const platform::NotifyIconRecord& record);
    // The display tick's modification. While the shell has not taken the icon, the icon is added instead.
    void Modify(const platform::NotifyIconRecord& record);
    // The shell's taskbar was made anew: its tray holds none of the icons of before.
    void TaskbarCreated(const platform::NotifyIconRecord& record);
    // The exit's removal; nothing adds the icon after it.
    void Remove(const platform::NotifyIconRecord& record);

private:
    enum class Stage { NotAdded, Refused, InTray, Removed };
    void Put(const platform::NotifyIconRecord& record);

    Stage stage_ = Stage::NotAdded;
};

} // namespace tarvolin::app

#pragma once

// The main window, ForMain: its tabs, timers and tray icon.

#include <windows.h>

#include <memory>
#include <string>

#include "app/display/display_tick.h"
#include "app/display/main_display_view.h"
#include "app/entries/main_entry_view.h"
#include "app/entries/phonebook_entries.h"
#include "app/online/main_online_view.h"
#include "app/online/online_session.h"
#include "app/power/main_timed_view.h"
#include "app/power/timed_tab.h"
#include "app/settings/main_settings_view.h"
#include "app/settings/settings_tab.h"
#include "app/tray_icon_keeper.h"
#include "forms/form.h"
#include "platform/tray_icon.h"

namespace tarvolin::controls {
class SkinButton;
class TabStrip;
} // namespace tarvolin::controls

namespace tarvolin::forms {
class ComboBox;
}

namespace tarvolin::platform {
class Clock;
}

namespace tarvolin::app {

class ForMenu;
class ForName;
class ModConnect;
class UsageLogWriter;

// The tray pictures: Image2(0) connected, Image2(4) offline.
inline constexpr int kTrayPictureConnected = 0, kTrayPictureOffline = 4;

// The main window: six tab pages on the tab strip, the status bar, the two timers and the tray
// icon. Each tab's logic, its view interface and this window's view of it live in the tab's folder;
// the window owns all three and routes every control event through its handler by name. It is loaded
// once and lives until the exit: minimising or closing it only hides it to the tray, and only the exit
// actions unload it, which unloads every window and removes the icon.
class ForMain final : public forms::Form {
public:
    // The road to the Remote Access Service, the usage log's writer and the clock; they outlive the window.
    ForMain(ModConnect& connect, UsageLogWriter& writer, platform::Clock& clock);
    ~ForMain() override;

    // The loaded main window, or nullptr.
    static ForMain* Current();

    // The tray menu's form, loaded at its first use.
    ForMenu& Menu();
    // The usage-log window; its object lives as long as this one.
    ForName& LogWindow();

    // The one notification-area record of the program.
    platform::NotifyIconRecord TrayIconData{};
    // What keeps that icon in the tray from the load to the exit.
    TrayIconKeeper& Tray() { return tray_; }

    // The online periods: connect, disconnect, exit and the 200 ms monitor.
    OnlineSession& Online() { return online_; }
    // The scheduled power action's and disconnect's times as applied ("yyyy-mm-dd hh:mm:ss"); empty until
    // the first apply of each.
    std::wstring PowerActionAt;
    std::wstring BreakAt;
    // The "定时操作" tab; the display tick runs its power action.
    TimedTab& Timed() { return timed_; }

    // Event handlers, by the names the dialer gives them.
    void Form_Load();
    // The tray icon's callback: the icon's mouse message arrives as X, in twips.
    void Form_MouseMove(int Button, int Shift, float X, float Y);
    void Form_Resize();
    void Form_QueryUnload(bool& Cancel, forms::UnloadMode UnloadMode);
    void Form_Unload(bool& Cancel);
    // Windows ends the session, or tells that an end it asked about is called off.
    void Form_EndSession(bool Ending);
    void ComConnect_Click();
    void ComBreak_Click();
    void ComExit_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void CheckAuto_Click();
    void CheckLan_Click();
    void CheckOnLan_Click();
    void ComCreat_Click();
    void ComDelete_Click();
    void ComDelAll_Click();
    void ComTimeData_Click();
    void Check1_Click();
    void Check3_Click();
    void DTPicker_Change();
    void cmdTime_Click();

    // The entry management of the new-connection tab.
    PhonebookEntries& Entries();
    // Fills one of the entry lists from the phone book and sets the delete buttons to match.
    void ListPhonebookEntries(forms::ComboBox& combo);

    // One of the five tray pictures (Image2).
    HICON TrayPicture(int index) const;

    // Shows the window again, normal and centred on the screen (the tray's restore and 软件设置).
    void RestoreCentred();

private:
    void BindControlEvents();
    // A second start of the program: the window comes back from the tray as the icon's left button brings it.
    void ComeBackForSecondStart();
    void AddTrayIcon(int picture, const std::wstring& info, const std::wstring& infoTitle);
    controls::TabStrip& TabStrip1() const;
    controls::SkinButton& Button(const wchar_t* name) const;

    ModConnect& connect_;
    platform::Clock& clock_;
    MainOnlineView onlineView_{*this};
    OnlineSession online_;
    MainSettingsView settingsView_{*this, online_};
    SettingsTab settings_{settingsView_};
    MainDisplayView displayView_;
    MainTimedView timedView_{*this, PowerActionAt, BreakAt};
    TimedTab timed_;
    DisplayTick display_{displayView_};
    MainEntryView entryView_{*this};
    PhonebookEntries entries_;
    TrayIconKeeper tray_;
    // The load has found no other copy running; until then neither timer does anything.
    bool soleCopy_ = false;
    std::unique_ptr<ForMenu> menu_;
    std::unique_ptr<ForName> logWindow_;
};

} // namespace tarvolin::app

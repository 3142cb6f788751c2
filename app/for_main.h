#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "forms/form.h"
#include "platform/tray_icon.h"

namespace tarvolin::controls {
class SkinButton;
class TabStrip;
} // namespace tarvolin::controls

namespace tarvolin::forms {
class ComboBox;
}

namespace tarvolin::app {

class ForMenu;
class ModConnect;

// The main window: six tab pages on the tab strip, the status bar, the two timers and the tray
// icon. It is loaded once and lives until the exit: minimising or closing it only hides it to the
// tray, and only the exit actions unload it, which unloads every window and removes the icon.
class ForMain final : public forms::Form {
public:
    // connect is the road to the Remote Access Service; it outlives the window.
    explicit ForMain(ModConnect& connect);
    ~ForMain() override;

    // The loaded main window, or nullptr.
    static ForMain* Current();

    // The tray menu's form, loaded at its first use.
    ForMenu& Menu();

    // The one notification-area record of the program.
    platform::NotifyIconRecord TrayIconData{};

    // The online-period bookkeeping that the load starts afresh.
    bool OnlineOpen = false;
    bool OnlineOwned = false;
    bool HasDialled = false;
    bool StartedByUser = false;
    bool StartedAtLaunch = false;
    bool StartedByRedial = false;
    bool StartedOutside = false;
    bool ExitRequested = false;
    double SentKB = 0;
    double ReceivedKB = 0;

    // Event handlers, by the names the dialer gives them.
    void Form_Load();
    // The tray icon's callback: the icon's mouse message arrives as X, in twips.
    void Form_MouseMove(int Button, int Shift, float X, float Y);
    void Form_Resize();
    void Form_QueryUnload(bool& Cancel, forms::UnloadMode UnloadMode);
    void Form_Unload(bool& Cancel);
    void ComConnect_Click();
    void ComBreak_Click();
    void ComExit_Click();
    void CheckAuto_Click();
    void CheckLan_Click();

    // Shows the window again, normal and centred on the screen (the tray's restore and 软件设置).
    void RestoreCentred();

private:
    void BindControlEvents();
    void AddTrayIcon(int picture, const std::wstring& info, const std::wstring& infoTitle);
    HICON TrayPicture(int index) const;
    controls::TabStrip& TabStrip1() const;
    controls::SkinButton& Button(const wchar_t* name) const;

    void ListPhonebookEntries(forms::ComboBox& combo);

    ModConnect& connect_;
    std::unique_ptr<ForMenu> menu_;
};

} // namespace tarvolin::app

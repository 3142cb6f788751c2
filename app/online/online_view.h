#pragma once

#include <string>
#include <string_view>

namespace tarvolin::app {

// What the online-period handlers read and set on the main window and its tray menu.
class OnlineView {
public:
    virtual ~OnlineView() = default;

    // The connect fields: ComName1, TextUserName1, TextPassWord1.
    virtual std::wstring EntryName() = 0;
    virtual std::wstring UserName() = 0;
    virtual std::wstring Password() = 0;

    // ComConnect with MenuConnect, ComBreak with MenuBreak.
    virtual void SetConnectEnabled(bool enabled) = 0;
    virtual void SetBreakEnabled(bool enabled) = 0;
    // The tray record's picture becomes the not-connected one; the display tick hands it to the shell.
    virtual void ShowOfflineTrayPicture() = 0;

    // The scheduled disconnect: the box "定时断网:" and the time last applied ("yyyy-mm-dd hh:mm:ss").
    virtual bool ScheduledDisconnectTicked() = 0;
    virtual std::wstring BreakAt() = 0;
    // The re-dial settings: CheckOnLan, the count box CComNums and the interval list CComTime.
    virtual bool RedialTicked() = 0;
    virtual std::wstring RedialCountText() = 0;
    virtual std::wstring RedialIntervalText() = 0;

    // A message over the main window (flags 0, caption "提示"); its message loop runs while it is up.
    virtual void ShowMessage(std::wstring_view text) = 0;
    // Lets the message loop run what is pending, once.
    virtual void DoEvents() = 0;
    // Unloads the main window: its query (the session's QueryUnload) and its unload run.
    virtual void UnloadMainWindow() = 0;
};

} // namespace tarvolin::app

/*
 * Links the online session to the main window and its tray menu. The monitor tick sets the line's
 * buttons and menu items here and reads the schedule and re-dial choices straight from the window,
 * so a changed choice counts from the next tick that reads it.
 */
#include "app/online/main_online_view.h"

#include "app/message_boxes.h"
#include "app/windows/main_window.h"
#include "app/windows/tray_menu.h"
#include "controls/button/skin_button.h"
#include "forms/do_events.h"
#include "forms/intrinsic/check_box.h"
#include "forms/intrinsic/combo_box.h"
#include "forms/intrinsic/text_box.h"

namespace tarvolin::app {

std::wstring MainOnlineView::EntryName() {
    return main_.Get<forms::ComboBox>(L"ComName1").Text();
}
std::wstring MainOnlineView::UserName() {
    return main_.Get<forms::TextBox>(L"TextUserName1").Text();
}
std::wstring MainOnlineView::Password() {
    return main_.Get<forms::TextBox>(L"TextPassWord1").Text();
}

namespace {

// The monitor sets both buttons five times a second and a button redraws at every set: only a change
// reaches it.
void FollowLine(controls::SkinButton& button, forms::MenuItem& item, bool enabled) {
    if (button.Enabled() != enabled) button.SetEnabled(enabled);
    // Set at every call, without the comparison that spares the button.
    item.SetEnabled(enabled);
}

} // namespace

void MainOnlineView::SetConnectEnabled(bool enabled) {
    FollowLine(main_.Get<controls::SkinButton>(L"ComConnect"), main_.Menu().MenuConnect, enabled);
}

void MainOnlineView::SetBreakEnabled(bool enabled) {
    FollowLine(main_.Get<controls::SkinButton>(L"ComBreak"), main_.Menu().MenuBreak, enabled);
}

// Only changes the handle in the icon record; nothing here passes the record on to the shell.
void MainOnlineView::ShowOfflineTrayPicture() {
    main_.TrayIconData.hIcon = main_.TrayPicture(kTrayPictureOffline);
}

// Any value but 1 counts as not ticked.
bool MainOnlineView::ScheduledDisconnectTicked() {
    return main_.Get<forms::CheckBox>(L"Check3").Value() == 1;
}
std::wstring MainOnlineView::BreakAt() {
    return main_.BreakAt;
}
bool MainOnlineView::RedialTicked() {
    return main_.Get<forms::CheckBox>(L"CheckOnLan").Value() == 1;
}
// The raw text; the session turns it into a number through RedialCountOf and makes no re-dial when
// that gives none.
std::wstring MainOnlineView::RedialCountText() {
    return main_.Get<forms::ComboBox>(L"CComNums").Text();
}
std::wstring MainOnlineView::RedialIntervalText() {
    return main_.Get<forms::ComboBox>(L"CComTime").Text();
}

void MainOnlineView::ShowMessage(std::wstring_view text) {
    ModMain::ShowMsgBox(text, 0, L"提示", &main_);
}
void MainOnlineView::DoEvents() {
    forms::DoEvents();
}

// OnlineSession::Exit marks the exit before it calls this, since QueryUnload logs the open period
// only when that mark is set.
void MainOnlineView::UnloadMainWindow() {
    main_.Unload();
}

} // namespace tarvolin::app

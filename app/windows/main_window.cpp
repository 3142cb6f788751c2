/*
 * Runs the main window: it wires control events to handlers, sets the window up at load and owns
 * the tray icon's record. Most handlers only pass the event on to the object that holds the logic,
 * such as online_, timed_, settings_ or entries_, which reaches the controls through a view of
 * this window. Form_Load must get past the check for another copy before the timers do any work.
 * Closing and minimizing end in a hidden window, and an unload goes through only once online_
 * reports that an exit was requested.
 */
#include "app/windows/main_window.h"

#include "app/settings/account_password.h"
#include "app/entries/main_entry_view.h"
#include "app/windows/main_window_table.h"
#include "app/windows/tray_menu.h"
#include "app/windows/tray_mouse_message.h"
#include "app/windows/log_window.h"
#include "app/remote_access_layer.h"
#include "app/online/connected_time.h"
#include "app/single_instance.h"
#include "app/message_boxes.h"
#include "app/res/resource.h"
#include "app/usagelog/log_writer.h"
#include "controls/button/skin_button.h"
#include "controls/tabstrip/tab_strip_control.h"
#include "forms/boundary.h"
#include "forms/do_events.h"
#include "forms/intrinsic/check_box.h"
#include "forms/intrinsic/combo_box.h"
#include "forms/intrinsic/image.h"
#include "forms/intrinsic/text_box.h"
#include "forms/intrinsic/timer.h"
#include "forms/ready/date_picker.h"
#include "forms/ready/status_bar.h"
#include "forms/settings.h"
#include "forms/units.h"
#include "platform/after_pending_messages.h"
#include "platform/clock.h"
#include "platform/front_window.h"

namespace tarvolin::app {

namespace {

// Not an owner. It is set in the constructor, so Current() already answers before the window has
// loaded.
ForMain* g_current = nullptr;

constexpr wchar_t kCaption[] = L"Tarvolin v3.0.0906";
constexpr wchar_t kApp[] = L"Tarvolin";
// The shell puts the icon's mouse message where a WM_MOUSEMOVE carries its coordinates, so a click
// on the icon reaches Form_MouseMove as an X position. WM_LBUTTONUP is 514, which at 15 twips per
// pixel arrives as 7710.
constexpr UINT kTrayCallback = WM_MOUSEMOVE;

// A stored check-box value: "0", "1" or "2" as they are; any other text unticks the box.
int CheckValueOf(const std::wstring& text) {
    if (text == L"1") return 1;
    if (text == L"2") return 2;
    return 0;
}

// Leaves the time fields at zero, so the result is midnight of the current day.
SYSTEMTIME Today(platform::Clock& clock) {
    const SYSTEMTIME now = clock.LocalNow();
    SYSTEMTIME day{};
    day.wYear = now.wYear;
    day.wMonth = now.wMonth;
    day.wDay = now.wDay;
    day.wDayOfWeek = now.wDayOfWeek;
    return day;
}

// A combo box as the entry list fills it.
class ComboEntryList final : public EntryNameList {
public:
    explicit ComboEntryList(forms::ComboBox& combo) : combo_(combo) {}
    void Clear() override { combo_.Clear(); }
    void AddItem(const std::wstring& text) override { combo_.AddItem(text); }
    int ListCount() const override { return combo_.ListCount(); }
    void SetListIndex(int index) override { combo_.SetListIndex(index); }

private:
    // Borrowed: the combo has to outlive this adapter, which ListPhonebookEntries makes on the
    // stack for a single call.
    forms::ComboBox& combo_;
};

// The new-connection tab's controls that follow the phone book.
class NewEntryControls final : public PhonebookControls {
public:
    explicit NewEntryControls(ForMain& main) : main_(main) {}
    void SetComName2Text(const std::wstring& text) override { main_.Get<forms::ComboBox>(L"ComName2").SetText(text); }
    // Deleting one entry and deleting all of them are allowed or barred together.
    void SetDeleteButtonsEnabled(bool enabled) override {
        main_.Get<controls::SkinButton>(L"ComDelete").SetEnabled(enabled);
        main_.Get<controls::SkinButton>(L"ComDelAll").SetEnabled(enabled);
    }

private:
    ForMain& main_;
};

SYSTEMTIME NowToTheSecond(platform::Clock& clock) {
    SYSTEMTIME now = clock.LocalNow();
    now.wMilliseconds = 0;
    return now;
}

// The connect action keeps the account for the next start.
void SaveAccount(const std::wstring& userName, const std::wstring& password) {
    // Form_Load reads the name back under this same key, and the password through
    // ReadAccountPassword; a change on one side needs the same change on the other.
    forms::SaveSetting(kApp, L"Data", L"UserName", userName);
    SaveAccountPassword(password);
}

} // namespace

// Members are initialized in the order the class declares them, whatever the order written here.
// Each view is declared before the logic object that keeps it, as timedView_ before timed_, and
// online_ before the settings and display views that take it. New members have to keep to that.
ForMain::ForMain(ModConnect& connect, UsageLogWriter& writer, platform::Clock& clock)
    : Form(L"ForMain", ForMainDefinition()), connect_(connect), clock_(clock),
      online_(onlineView_, connect, writer, clock, &SaveAccount), displayView_(*this, online_, connect, clock),
      timed_(timedView_, clock), entries_(entryView_, connect, &SaveAccount) {
    g_current = this;
    logWindow_ = std::make_unique<ForName>(writer.Log(), clock);
    SetIcon(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_TARVOLIN)));
    // Controls are bound first, so that any event raised by the values Form_Load sets finds its
    // handler.
    LoadEvent.Connect([this] {
        BindControlEvents();
        Form_Load();
    });
    MouseMove.Connect([this](int button, int shift, float x, float y) { Form_MouseMove(button, shift, x, y); });
    Resize.Connect([this] { Form_Resize(); });
    QueryUnload.Connect([this](bool& cancel, forms::UnloadMode mode) { Form_QueryUnload(cancel, mode); });
    UnloadEvent.Connect([this](bool& cancel) { Form_Unload(cancel); });
    EndSession.Connect([this](bool ending) { Form_EndSession(ending); });
    ComeForward.Connect([this] { ComeBackForSecondStart(); });
    // A restarted Explorer has lost its tray icons, so the keeper is handed the current record
    // again.
    TaskbarCreated.Connect([this] { tray_.TaskbarCreated(TrayIconData); });
}

ForMain::~ForMain() {
    // Clears the pointer only if it is still this window's, so that destroying one object cannot
    // wipe out another's entry.
    if (g_current == this) g_current = nullptr;
}

ForMain* ForMain::Current() {
    return g_current;
}

// The object is made once, but Load is called at each use, because Form_Unload can unload the form
// while its object lives on.
ForMenu& ForMain::Menu() {
    if (!menu_) menu_ = std::make_unique<ForMenu>(*this);
    menu_->Load();
    return *menu_;
}

controls::TabStrip& ForMain::TabStrip1() const {
    return Get<controls::TabStripControl>(L"TabStrip1").Strip();
}

controls::SkinButton& ForMain::Button(const wchar_t* name) const {
    return Get<controls::SkinButton>(name);
}

HICON ForMain::TrayPicture(int index) const {
    return Get<forms::Image>(L"Image2", index).PictureIcon();
}

void ForMain::BindControlEvents() {
    Button(L"ComConnect").Click.Connect([this] { ComConnect_Click(); });
    Button(L"ComBreak").Click.Connect([this] { ComBreak_Click(); });
    Button(L"ComExit").Click.Connect([this] { ComExit_Click(); });
    Button(L"ComCreat").Click.Connect([this] { ComCreat_Click(); });
    Button(L"ComDelete").Click.Connect([this] { ComDelete_Click(); });
    Button(L"ComDelAll").Click.Connect([this] { ComDelAll_Click(); });
    Button(L"ComTimeData").Click.Connect([this] { ComTimeData_Click(); });
    Get<forms::CheckBox>(L"CheckAuto").Click.Connect([this] { CheckAuto_Click(); });
    Get<forms::CheckBox>(L"CheckLan").Click.Connect([this] { CheckLan_Click(); });
    Get<forms::CheckBox>(L"CheckOnLan").Click.Connect([this] { CheckOnLan_Click(); });
    Get<forms::Timer>(L"Timer1").TimerEvent.Connect([this] { Timer1_Timer(); });
    Get<forms::Timer>(L"Timer2").TimerEvent.Connect([this] { Timer2_Timer(); });
    Get<forms::CheckBox>(L"Check1").Click.Connect([this] { Check1_Click(); });
    Get<forms::CheckBox>(L"Check3").Click.Connect([this] { Check3_Click(); });
    // The four pickers share one handler, which isn't told which of them changed.
    for (const wchar_t* picker : {L"DTPicker1", L"DTPicker2", L"DTPicker3", L"DTPicker4"})
        Get<forms::DatePicker>(picker).Change.Connect([this] { DTPicker_Change(); });
    Button(L"cmdTime").Click.Connect([this] { cmdTime_Click(); });
}

// Lays out the window, checks for another copy, restores the stored values and fills the lists,
// then takes one of three starts: adopt a connection that is already up, dial because CheckLan is
// ticked, or sit offline. Each adds the tray icon, unless the window is gone after dialing.
void ForMain::Form_Load() {
    SetCaption(kCaption);
    Move(Left(), Top(), 5300, 3000);
    auto& statusBar = Get<forms::StatusBar>(L"StatusBar1");
    statusBar.SetTop(2630);
    statusBar.SetLeft(45);

    Button(L"ComTimeData").SetBackColor(TabStrip1().ActiveTabBackEndColor());

    // Messages keep running while this call shows its box, so the timers can tick inside it. The
    // flag is set only after it returns, which keeps both timers idle until then.
    ModMain::CheckPrevInstance(*this);
    soleCopy_ = true;

    auto& stripControl = Get<controls::TabStripControl>(L"TabStrip1");
    stripControl.SetTop(480);
    stripControl.SetLeft(45);
    controls::TabStrip& strip = TabStrip1();
    // The count, the caption array and the loop below all have to agree on six; the last caption
    // is just two spaces.
    strip.SetTabCount(6);
    strip.SetActiveTab(0);
    const wchar_t* captions[] = {L"连接宽带", L"新建宽带", L"定时操作", L"相关设置", L"关于软件", L"  "};
    for (long i = 0; i < 6; ++i)
        strip.SetTabCaption(i, captions[i]);

    const SYSTEMTIME now = clock_.LocalNow();
    const std::wstring caption = Caption();
    // The caption's last four characters are shown as month and day: 0906 becomes 09-06, behind
    // the current year from the clock. So a new caption must still end in four such digits. One
    // shorter than four characters gives blanks, which keeps the substr calls in range.
    const std::wstring tail = caption.size() >= 4 ? caption.substr(caption.size() - 4) : std::wstring(4, L' ');
    Get<forms::TextBox>(L"TextAbout", 0).SetText(L"名称: " + caption);
    Get<forms::TextBox>(L"TextAbout", 1).SetText(L"作者: Molvarin38");
    Get<forms::TextBox>(L"TextAbout", 2)
        .SetText(L"日期: " + std::to_wstring(now.wYear) + L"-" + tail.substr(0, 2) + L"-" + tail.substr(2));

    auto& userName1 = Get<forms::TextBox>(L"TextUserName1");
    auto& passWord1 = Get<forms::TextBox>(L"TextPassWord1");
    userName1.SetText(forms::GetSetting(kApp, L"Data", L"UserName", L""));
    passWord1.SetText(ReadAccountPassword());
    // Both tabs start with the same stored account; the second pair of boxes copies the first.
    Get<forms::TextBox>(L"TextUserName2").SetText(userName1.Text());
    Get<forms::TextBox>(L"TextPassWord2").SetText(passWord1.Text());
    Get<forms::CheckBox>(L"CheckAuto").SetValue(CheckValueOf(forms::GetSetting(kApp, L"Other", L"AutoStart", L"0")));
    Get<forms::CheckBox>(L"CheckLan").SetValue(CheckValueOf(forms::GetSetting(kApp, L"Other", L"AutoLan", L"0")));

    Get<forms::ComboBox>(L"CComTime").SetText(L"5秒");

    online_.ResetAtLoad();

    // Pickers 1 and 3 take the date at midnight, 2 and 4 the current time without milliseconds.
    Get<forms::DatePicker>(L"DTPicker1").SetValue(Today(clock_));
    Get<forms::DatePicker>(L"DTPicker3").SetValue(Today(clock_));
    Get<forms::DatePicker>(L"DTPicker2").SetValue(NowToTheSecond(clock_));
    Get<forms::DatePicker>(L"DTPicker4").SetValue(NowToTheSecond(clock_));

    ListPhonebookEntries(Get<forms::ComboBox>(L"ComName1"));
    ListPhonebookEntries(Get<forms::ComboBox>(L"ComName2"));

    display_.IpHelper = CIpHelper();
    online_.SentKB = online_.ReceivedKB = 0;

    // Tested before CheckLan, so a line that is already up is taken over and not dialed again,
    // even with the box ticked.
    if (connect_.IsConnected()) {
        AddTrayIcon(kTrayPictureConnected,
                    L"宽带连接已在打开本软件前运行...\r\n已运行: " + ModMain::GetConnectedTime(connect_), kApp);
        online_.AdoptConnectionAtLaunch();
    } else if (Get<forms::CheckBox>(L"CheckLan").Value() == 1) {
        // The window may be destroyed while the connect action runs. The token, taken beforehand,
        // tells whether it still exists; without the check, the lines after it would use a dead
        // object.
        const forms::AliveToken token = Token();
        ComConnect_Click();
        if (!token) return;
        // Minimizing raises Resize, and Form_Resize then hides the window, so an automatic start
        // leaves only the tray icon in sight.
        SetWindowState(forms::WindowState::Minimized);
        AddTrayIcon(kTrayPictureConnected, Caption(), L"欢迎使用");
    } else {
        AddTrayIcon(kTrayPictureOffline, Caption(), L"欢迎使用");
    }
}

// Starts from a fresh record each time and keeps it in the member, because the removal at exit and
// the return after an Explorer restart both need it. Needs an existing window, as hWnd and uID
// together identify the icon to the shell.
void ForMain::AddTrayIcon(int picture, const std::wstring& info, const std::wstring& infoTitle) {
    TrayIconData = platform::NewNotifyIconRecord();
    TrayIconData.hWnd = hWnd();
    TrayIconData.uID = 1;
    TrayIconData.uFlags = platform::kNifMessage | platform::kNifIcon | platform::kNifTip | platform::kNifInfo;
    TrayIconData.uCallbackMessage = kTrayCallback;
    TrayIconData.hIcon = TrayPicture(picture);
    platform::SetInfo(TrayIconData, info);
    platform::SetInfoTitle(TrayIconData, infoTitle);
    TrayIconData.dwInfoFlags = platform::kNiifInfo;
    tray_.Add(TrayIconData);
}

void ForMain::Form_MouseMove(int, int, float X, float) {
    // Undoes the scaling to twips to get the mouse message back; anything but the two button
    // releases below is ignored.
    const int message = TrayMouseMessage(X, forms::PixelScale::Screen());
    if (message == WM_LBUTTONUP) {
        RestoreCentred();
        forms::DoEvents();
    } else if (message == WM_RBUTTONUP) {
        // a tray menu closes at a click elsewhere only when its owner is the foreground window; while the main
        // window takes no input, the window in front of it (a box, the log window) owns it, and with nothing in
        // sight the menu's stand-in holds the foreground for it (Menu::Popup). The click gave the display's
        // keyboard to the tray: the menu opens from a later message than the tray's click, outside the shell's call
        POINT at;
        // The position is read now and copied into the callback, since the pointer may have moved
        // on by the time the menu opens.
        GetCursorPos(&at);
        const forms::AliveToken token = Token();
        platform::AfterPendingMessages([this, token, at] {
            forms::Guarded([&] {
                // The window may have gone between the click and this later message.
                if (!token) return;
                Menu().MenuTray.Popup(platform::WindowInFront(hWnd()), at);
            });
        });
    }
}

// The state is set to normal before Show, so the window does not come up still minimized. Centring
// works in twips: a screen 1080 pixels high at 15 twips per pixel is 16200, and a window 3000 high
// gets the top (16200 - 3000) / 2 = 6600.
void ForMain::RestoreCentred() {
    SetWindowState(forms::WindowState::Normal);
    Show();
    const forms::PixelScale& scale = forms::PixelScale::Screen();
    SetTop((scale.TwipsY(GetSystemMetrics(SM_CYSCREEN)) - Height()) / 2);
    SetLeft((scale.TwipsX(GetSystemMetrics(SM_CXSCREEN)) - Width()) / 2);
}

// A window already in sight stays where the user put it; only a hidden one is restored and
// centred.
void ForMain::ComeBackForSecondStart() {
    if (!Visible()) RestoreCentred();
}

void ForMain::Form_Resize() {
    if (GetWindowState() == forms::WindowState::Minimized) Hide();
}

// Leaves the cancel flag alone: whether the window really goes is decided in Form_Unload, so
// online_ is told even of a close that ends in hiding.
void ForMain::Form_QueryUnload(bool&, forms::UnloadMode) {
    online_.QueryUnload();
}

void ForMain::Form_Unload(bool& Cancel) {
    // Cancelling keeps the window loaded, so its timers and the tray callback go on working while
    // it is hidden.
    if (!online_.ExitRequested()) {
        Cancel = true;
        Hide();
        return;
    }
    // This window is already unloading, so it is left out; unloading it again here would enter
    // this handler a second time.
    for (forms::Form* form : forms::LoadedForms())
        if (form != this) form->Unload();
    tray_.Remove(TrayIconData);
}

void ForMain::Form_EndSession(bool Ending) {
    if (Ending) online_.WindowsSessionEnds();  // a called-off end leaves the period open
}

void ForMain::ComConnect_Click() {
    online_.Connect();
}

void ForMain::ComBreak_Click() {
    online_.Disconnect(DisconnectFrom::Window);
}

void ForMain::ComExit_Click() {
    online_.Exit();
}

void ForMain::ComCreat_Click() {
    entries_.ComCreat_Click();
}

void ForMain::ComDelete_Click() {
    entries_.ComDelete_Click();
}

void ForMain::ComDelAll_Click() {
    entries_.ComDelAll_Click();
}

ForName& ForMain::LogWindow() {
    return *logWindow_;
}

void ForMain::ComTimeData_Click() {
    // shown without an owner, so that it stays up while the main window hides to the tray; asked for while
    // open, it comes to the front
    logWindow_->Show();
    // disabled until the log window unloads, whatever else holds it meanwhile; the log window stands in front
    // of it as a box does
    logWindow_->KeepDisabledBehind(*this);
}

PhonebookEntries& ForMain::Entries() {
    return entries_;
}

// Both timers tick inside the box of a second copy's start: only the copy that runs follows the line,
// so that copy's line is followed and logged once.
void ForMain::Timer1_Timer() {
    if (soleCopy_) online_.MonitorTick();
}

void ForMain::Timer2_Timer() {
    if (soleCopy_) display_.Tick();
}

void ForMain::Check1_Click() {
    timed_.Check1_Click();
}

void ForMain::Check3_Click() {
    timed_.Check3_Click();
}

void ForMain::DTPicker_Change() {
    timed_.DTPicker_Change();
}

void ForMain::cmdTime_Click() {
    timed_.cmdTime_Click();
}

void ForMain::CheckAuto_Click() {
    settings_.CheckAuto_Click();
}

void ForMain::CheckLan_Click() {
    settings_.CheckLan_Click();
}

void ForMain::CheckOnLan_Click() {
    settings_.CheckOnLan_Click();
}

void ForMain::ListPhonebookEntries(forms::ComboBox& combo) {
    ComboEntryList list(combo);
    // These controls go along whichever combo is filled, so listing into ComName1 can also change
    // the text of ComName2 and the delete buttons.
    NewEntryControls controls(*this);
    connect_.ListPhonebookEntries(list, controls);
}

} // namespace tarvolin::app

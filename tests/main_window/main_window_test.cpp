/*
 * Drives a real ForMain window and compares what it shows with what the rig's tray, box, dial-up
 * and startup doubles recorded. Where a test needs settings, phone book entries or a live line at
 * start, they are laid down before Show or Load, because the load step acts on them. From then on
 * events arrive as Windows delivers them, as sent messages, clicks and timer ticks, and the wait
 * helpers pump messages until the result appears. The doubles keep adding to their lists, so
 * expected counts cover everything since the last clear.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/settings/account_password.h"
#include "app/windows/tray_menu.h"
#include "controls/button/skin_button.h"
#include "controls/tabstrip/tab_strip_control.h"
#include "forms/app.h"
#include "forms/do_events.h"
#include "forms/intrinsic/check_box.h"
#include "forms/intrinsic/combo_box.h"
#include "forms/intrinsic/image.h"
#include "forms/intrinsic/text_box.h"
#include "forms/intrinsic/timer.h"
#include "forms/units.h"
#include "tests/support/main_window_rig.h"
#include "tests/support/wait.h"

namespace tarvolin::test {

using namespace app;
namespace {

using platform::RecordingTrayIcon;

constexpr wchar_t kCaption[] = L"Tarvolin v3.0.0906";

class MainWindow : public MainWindowRig {
protected:
    // The icon handle of one element of the Image2 array. The tests compare handles, not pixels,
    // so a tray record passes when it carries the very handle this element holds. Indexes 0 and 4
    // are the ones used below.
    HICON Picture(const ForMain& main, int index) const {
        return main.Get<forms::Image>(L"Image2", index).PictureIcon();
    }

    // The tray icon's callback as the shell sends it: the mouse message in the X of a mouse move.
    static void TrayCallback(const ForMain& main, UINT mouseMessage) {
        // MAKELPARAM puts its first argument in the low word, which a mouse move reads as X. A
        // left button release, WM_LBUTTONUP or 514, thus reaches the window as a move to X 514, Y
        // 0.
        SendMessageW(main.hWnd(), WM_MOUSEMOVE, 0, MAKELPARAM(mouseMessage, 0));
    }
};

// Each row sets up one way to start, shows the window and checks the single icon added. A line
// already up wins over AutoLan: nothing is dialled and the window stays visible. With AutoLan at 1
// and no line the window starts hidden, even when the missing account stops the dial. Otherwise, a
// value that is no number included, it is shown with picture 4.
TEST_F(MainWindow, EachStartWayAddsItsTrayIcon) {
    enum Line { kNone, kUp };
    const struct {
        const char* name;
        Line line;
        const wchar_t* autoLan;
        bool account;
        int picture;
        StartTag tag;
        std::wstring info;
        std::wstring infoTitle;
        bool shown;
        std::vector<std::wstring> messages;
    } cases[] = {
        // clang-format off
        {"connection already up", kUp, L"1", true, 0, StartTag::AtLaunch,
         L"宽带连接已在打开本软件前运行...\r\n已运行: 01:02:05", L"Tarvolin", true, {}},
        {"connect on open", kNone, L"1", true, 0, StartTag::ByUser, kCaption, L"欢迎使用", false, {}},
        {"connect on open, no account", kNone, L"1", false, 0, StartTag::None, kCaption, L"欢迎使用", false,
         {L"请检查是否建立宽带连接/帐号/密码!"}},
        {"otherwise", kNone, L"0", true, 4, StartTag::None, kCaption, L"欢迎使用", true, {}},
        {"otherwise, a setting that is no number", kNone, L"yes", true, 4, StartTag::None, kCaption, L"欢迎使用",
         true, {}},
        // clang-format on
    };
    ras.AddEntry(L"宽带连接");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The doubles outlive a pass, so calls, boxes and connections of the previous row have to
        // go before this row's are counted.
        tray.calls.clear();
        boxes.shown.clear();
        ras.line.state.connections.clear();
        // The duration is in milliseconds: 3725 seconds are 1 hour, 2 minutes and 5 seconds, which
        // the balloon must show as 01:02:05.
        if (c.line == kUp) ras.Connect(L"宽带连接", 3725 * 1000);
        forms::SaveSetting(L"Tarvolin", L"Other", L"AutoLan", c.autoLan);
        if (c.account) {
            forms::SaveSetting(L"Tarvolin", L"Data", L"UserName", L"user@isp");
            SaveAccountPassword(L"123456");
        } else {
            // Earlier rows have stored an account, so this row has to wipe the settings. That
            // takes AutoLan with it, which is why it is written a second time.
            ClearSettings();
            forms::SaveSetting(L"Tarvolin", L"Other", L"AutoLan", c.autoLan);
        }
        // 99 is a count no row reaches: if the box never calls back, the later comparison with 0
        // fails instead of passing by default.
        std::size_t trayCallsAtBox = 99;
        boxes.whileShown = [&] { trayCallsAtBox = tray.calls.size(); };

        ForMain& main = Make();
        main.Show();

        // An assertion, since the checks below index the first call and would read past the end of
        // an empty list.
        ASSERT_EQ(tray.calls.size(), 1u);
        const auto& added = tray.calls[0];
        EXPECT_EQ(added.message, platform::kNimAdd);
        EXPECT_EQ(added.record.cbSize, sizeof(platform::NotifyIconRecord));
        EXPECT_EQ(added.record.hWnd, main.hWnd());
        EXPECT_EQ(added.record.uID, 1u);
        // 23 is 1 + 2 + 4 + 16: NIF_MESSAGE, NIF_ICON, NIF_TIP and NIF_INFO. The tip is therefore
        // declared valid although its text is empty.
        EXPECT_EQ(added.record.uFlags, 23u);
        // 512 is WM_MOUSEMOVE, so the shell's notices come in through the window's ordinary mouse
        // move handling, the path TrayCallback imitates.
        EXPECT_EQ(added.record.uCallbackMessage, 512u);
        EXPECT_NE(added.record.hIcon, nullptr);
        EXPECT_EQ(added.record.hIcon, Picture(main, c.picture));
        EXPECT_EQ(added.Tip(), L"");
        EXPECT_EQ(added.record.dwState, 0u);
        EXPECT_EQ(added.record.dwStateMask, 0u);
        EXPECT_EQ(added.Info(), c.info);
        EXPECT_EQ(added.record.uTimeout, 0u);
        EXPECT_EQ(added.InfoTitle(), c.infoTitle);
        // 1 is NIIF_INFO, the balloon's information symbol.
        EXPECT_EQ(added.record.dwInfoFlags, 1u);

        EXPECT_EQ(main.Visible(), c.shown);
        std::vector<std::wstring> messages;
        for (const auto& box : boxes.shown)
            messages.push_back(box.prompt);
        EXPECT_EQ(messages, c.messages);
        if (!c.messages.empty()) {
            EXPECT_EQ(boxes.shown[0].caption, L"提示");
            EXPECT_EQ(boxes.shown[0].owner, &main);
            EXPECT_EQ(trayCallsAtBox, 0u); // the dial and its message come before the icon
        }
        EXPECT_EQ(main.Online().Book().Tag(), c.tag);
        // HasDialled follows the tag, not an actual dial: the row with the line already up counts
        // as dialled too.
        EXPECT_EQ(main.Online().HasDialled(), c.tag != StartTag::None);
    }
}

// A box shown during load runs a message loop, so a monitor tick can arrive before load has
// finished. Here the line comes up, one tick sees it and the line is gone again before the box
// closes. Load must not come out of this with an online period that nothing would end.
TEST_F(MainWindow, ATickInsideABoxOfAnEarlierLoadStepLeavesNoPeriodOpen) {
    ras.AddEntry(L"宽带连接");
    forms::SaveSetting(L"Tarvolin", L"Other", L"AutoStart", L"1");
    startup.failWith = ERROR_ACCESS_DENIED; // the start-with-Windows box at the settings step
    ForMain& main = Open();
    // Set before Show, because the box opens inside that call and the callback is the only chance
    // to act while load is halfway.
    boxes.whileShown = [&] {
        // the monitor meets a line that comes and goes while the box is up
        ras.Connect(L"宽带连接");
        main.Online().MonitorTick();
        ras.line.state.connections.clear();
    };
    main.Show();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(main.Online().Book().OnlineOpen());
    EXPECT_FALSE(main.Online().HasDialled());
}

// Uses Load without Show, so everything checked here has to be in place before the window is first
// visible. The settings not stored, such as AutoLan and the two redial lists, show what load falls
// back to.
TEST_F(MainWindow, LoadSetsTheTabsTheAboutTextsAndTheSettings) {
    forms::SaveSetting(L"Tarvolin", L"Data", L"UserName", L"张三");
    forms::SaveSetting(L"Tarvolin", L"Data", L"PassWord", L"654321"); // plain, as earlier versions stored it
    forms::SaveSetting(L"Tarvolin", L"Other", L"AutoStart", L"1");
    clock.now.wYear = 2031;  // the about date takes the clock's year, whatever the system's
    ForMain& main = Make();
    main.Load();

    EXPECT_EQ(main.Caption(), kCaption);
    // a borderless popup: the frame draws border and bar, and the client area is the whole stored size
    const LONG style = GetWindowLongW(main.hWnd(), GWL_STYLE);
    EXPECT_TRUE(style & WS_POPUP);
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, and the test fails when either of them is
    // set.
    EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME));
    const forms::PixelScale& scale = forms::PixelScale::Screen();
    // The stored size is in twips and need not be whole pixels. At 15 twips a pixel 5300 is 353.33
    // pixels, while 3000 is exactly 200, so the expected value takes the same rounding to pixels
    // and back as the window.
    EXPECT_EQ(main.ScaleWidth(), scale.TwipsX(scale.WholePixelsX(5300)));
    EXPECT_EQ(main.ScaleHeight(), scale.TwipsY(scale.WholePixelsY(3000)));
    const controls::TabStrip& strip = main.Get<controls::TabStripControl>(L"TabStrip1").Strip();
    EXPECT_EQ(strip.TabCount(), 6);
    EXPECT_EQ(strip.ActiveTab(), 0);
    const wchar_t* captions[] = {L"连接宽带", L"新建宽带", L"定时操作", L"相关设置", L"关于软件", L"  "};
    for (long i = 0; i < 6; ++i)
        EXPECT_EQ(strip.TabCaption(i), captions[i]);
    EXPECT_EQ(main.Get<controls::SkinButton>(L"ComTimeData").BackColor(), 0xF4F4F4u);
    EXPECT_EQ(main.Get<controls::SkinButton>(L"ComConnect").Left(), 2920); // tab 0 on its page

    EXPECT_EQ(main.Get<forms::TextBox>(L"TextAbout", 0).Text(), L"名称: Tarvolin v3.0.0906");
    EXPECT_EQ(main.Get<forms::TextBox>(L"TextAbout", 1).Text(), L"作者: Molvarin38");
    EXPECT_EQ(main.Get<forms::TextBox>(L"TextAbout", 2).Text(), L"日期: 2031-09-06");

    for (const wchar_t* box : {L"TextUserName1", L"TextUserName2"})
        EXPECT_EQ(main.Get<forms::TextBox>(box).Text(), L"张三");
    for (const wchar_t* box : {L"TextPassWord1", L"TextPassWord2"})
        EXPECT_EQ(main.Get<forms::TextBox>(box).Text(), L"654321");
    EXPECT_EQ(main.Get<forms::CheckBox>(L"CheckAuto").Value(), 1);
    EXPECT_EQ(main.Get<forms::CheckBox>(L"CheckLan").Value(), 0);
    // Nothing was stored for these two, so the texts are the defaults: 5 seconds and 3.
    EXPECT_EQ(main.Get<forms::ComboBox>(L"CComTime").Text(), L"5秒");
    EXPECT_EQ(main.Get<forms::ComboBox>(L"CComNums").Text(), L"3");
    EXPECT_EQ(main.Get<forms::ComboBox>(L"ComName1").Text(), L""); // no entry in the phone book
    EXPECT_EQ(main.Get<forms::ComboBox>(L"ComName2").Text(), L"宽带连接");
}

// A stored password in the protected form that this account cannot unprotect (a profile copied from
// another user, a damaged value) is no password: connect on open dials nothing and asks for it, and
// the stored value stays until the user's own password is saved.
TEST_F(MainWindow, AProtectedPasswordThatDoesNotUnprotectIsNeitherDialledNorSavedOver) {
    ras.AddEntry(L"宽带连接");
    // It carries the prefix of the protected form, but what follows was never produced by
    // protecting anything, so unprotecting it has to fail.
    const std::wstring unreadable = L"DPAPI:" + std::wstring(64, L'7');
    forms::SaveSetting(L"Tarvolin", L"Data", L"UserName", L"user@isp");
    forms::SaveSetting(L"Tarvolin", L"Data", L"PassWord", unreadable);
    forms::SaveSetting(L"Tarvolin", L"Other", L"AutoLan", L"1");
    // Reads the setting anew at each call, so the same check can be repeated after every step that
    // might have written to it.
    auto stored = [] { return forms::GetSetting(L"Tarvolin", L"Data", L"PassWord", L""); };
    ForMain& main = Make();
    main.Show();

    for (const wchar_t* box : {L"TextPassWord1", L"TextPassWord2"})
        EXPECT_EQ(main.Get<forms::TextBox>(box).Text(), L"") << box;
    // The one box comes from connect on open, which stops at the empty password field before it
    // reaches the dial call.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, L"请检查是否建立宽带连接/帐号/密码!");
    EXPECT_TRUE(ras.CallsOf("RasDialA").empty());
    EXPECT_EQ(stored(), unreadable);

    main.ComConnect_Click(); // the user presses "连接" without typing it
    // Two in all: the list is not cleared, so this press added exactly one box.
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(ras.CallsOf("RasDialA").empty());
    EXPECT_EQ(stored(), unreadable);

    main.Get<forms::TextBox>(L"TextPassWord1").SetText(L"123456");
    main.ComConnect_Click();
    // Typing a password is what unlocks both steps: the dial carries it, and the stored value is
    // replaced. The last line reads it back through ReadAccountPassword, so the test does not
    // depend on the form in which it is stored.
    ASSERT_EQ(ras.dialRecords.size(), 1u);
    EXPECT_STREQ(ras.dialRecords[0].szPassword, "123456");
    EXPECT_NE(stored(), unreadable);
    EXPECT_EQ(ReadAccountPassword(), L"123456");
}

// Only the two button releases act. Presses, double clicks, plain moves and the middle button
// leave the window hidden and do not even load the menu form.
TEST_F(MainWindow, TheTrayCallbackRestoresOnALeftClickAndShowsTheMenuOnARightClick) {
    ForMain& main = Make();
    main.Show();
    // Moved to the corner before hiding, so that the centred position checked later can only come
    // from the restore.
    main.Move(0, 0);
    main.Hide();

    for (UINT other :
         {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_MBUTTONUP}) {
        TrayCallback(main, other);
        EXPECT_FALSE(main.Visible()) << other;
    }
    EXPECT_TRUE(LoadedFormsNamed(L"ForMenu").empty());

    TrayCallback(main, WM_LBUTTONUP);
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(main.GetWindowState(), forms::WindowState::Normal);
    const forms::PixelScale& scale = forms::PixelScale::Screen();
    // Screen metrics are in pixels and the window's measures in twips, so the screen size is
    // converted before the window's width is taken off and the rest halved.
    EXPECT_EQ(main.Left(), (scale.TwipsX(GetSystemMetrics(SM_CXSCREEN)) - main.Width()) / 2);
    EXPECT_EQ(main.Top(), (scale.TwipsY(GetSystemMetrics(SM_CYSCREEN)) - main.Height()) / 2);

    std::vector<std::wstring> items;
    // Runs from inside the menu's own message loop, which holds the thread until the menu closes.
    // It finds the popup by the system's menu class, copies the item texts and ends the menu;
    // without EndMenu the loop would go on waiting for input.
    Later closeMenu(100, [&] {
        HWND menu = FindWindowW(L"#32768", nullptr);
        if (!menu || !IsWindowVisible(menu)) return;
        HMENU shown = reinterpret_cast<HMENU>(SendMessageW(menu, 0x01E1 /* MN_GETHMENU */, 0, 0));
        for (int i = 0; i < GetMenuItemCount(shown); ++i) {
            // Zeroed for each item because a separator has no text to copy; it ends up as the
            // empty strings in the expected list.
            wchar_t text[64] = {};
            GetMenuStringW(shown, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
            items.push_back(text);
        }
        EndMenu();
    });
    TrayCallback(main, WM_RBUTTONUP); // the menu opens once the messages pending then have run
    EXPECT_TRUE(PumpUntil([&] { return closeMenu.Ran(); }));
    EXPECT_EQ(items, (std::vector<std::wstring>{L"连接网络(&C)", L"断开网络(&B)", L"", L"时间统计(&T)", L"",
                                                L"软件设置(&S)", L"", L"退出程序(&E)"}));
    // The menu form stays loaded after its popup has closed.
    EXPECT_EQ(LoadedFormsNamed(L"ForMenu").size(), 1u);
}

// The same message has two outcomes. A window minimised to the tray returns to normal state,
// centred and in front; a visible one keeps its position. The answer is 1 both times.
TEST_F(MainWindow, ASecondStartBringsItBackFromTheTrayOrLeavesItWhereItStands) {
    ForMain& main = Make();
    main.Show();
    const forms::PixelScale& scale = forms::PixelScale::Screen();
    // Worked out in twips while the window still has its normal size, before it is minimised.
    const double centredLeft = (scale.TwipsX(GetSystemMetrics(SM_CXSCREEN)) - main.Width()) / 2;
    const double centredTop = (scale.TwipsY(GetSystemMetrics(SM_CYSCREEN)) - main.Height()) / 2;
    main.Move(0, 0);
    main.SetWindowState(forms::WindowState::Minimized);
    ASSERT_FALSE(main.Visible());

    // as the second copy asks it
    EXPECT_EQ(SendMessageW(main.hWnd(), forms::ComeForwardMessage(), 0, 0), 1);
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(main.GetWindowState(), forms::WindowState::Normal);
    EXPECT_EQ(main.Left(), centredLeft); // as the tray icon's left button brings it
    EXPECT_EQ(main.Top(), centredTop);
    EXPECT_TRUE(tarvolin::test::PumpUntil([&] { return GetForegroundWindow() == main.hWnd(); }));

    // Away from the centre again, so a second centring would show up as a changed position.
    main.Move(0, 0);
    EXPECT_EQ(SendMessageW(main.hWnd(), forms::ComeForwardMessage(), 0, 0), 1);
    EXPECT_EQ(main.Left(), 0) << "a shown window stays where the user put it";
    EXPECT_EQ(main.Top(), 0);
}

// The test never calls the monitor itself: it changes the line and pumps messages until Timer1 has
// noticed. Connect and break are enabled in opposition, on the form and in the menu alike.
TEST_F(MainWindow, TheMonitorSetsTheButtonsTheMenuAndTheTrayPictureFromTheLine) {
    ras.AddEntry(L"宽带连接");
    ForMain& main = Make();
    main.Show();
    auto& connectButton = main.Get<controls::SkinButton>(L"ComConnect");
    auto& breakButton = main.Get<controls::SkinButton>(L"ComBreak");
    // Timer1's ticks, while the window is loaded, bring what the line says
    ras.Connect(L"宽带连接");
    // Waits for the button and the tag together, so the checks below do not look at a tick that is
    // only half done.
    ASSERT_TRUE(tarvolin::test::PumpUntil(
        [&] { return !connectButton.Enabled() && main.Online().Book().Tag() == StartTag::Outside; }));
    EXPECT_FALSE(connectButton.Enabled());
    EXPECT_TRUE(breakButton.Enabled());
    EXPECT_FALSE(main.Menu().MenuConnect.Enabled());
    EXPECT_TRUE(main.Menu().MenuBreak.Enabled());
    EXPECT_EQ(main.Online().Book().Tag(), StartTag::Outside); // a connection made outside the program

    // Picture 0 is put in by hand so that the wait below cannot be met by a picture 4 left from
    // the start; only a tick that sees the line gone can bring it back.
    main.TrayIconData.hIcon = Picture(main, 0);
    ras.line.state.connections.clear();
    ASSERT_TRUE(tarvolin::test::PumpUntil([&] { return main.TrayIconData.hIcon == Picture(main, 4); }));
    EXPECT_TRUE(connectButton.Enabled());
    EXPECT_FALSE(breakButton.Enabled());
    EXPECT_TRUE(main.Menu().MenuConnect.Enabled());
    EXPECT_FALSE(main.Menu().MenuBreak.Enabled());
    EXPECT_EQ(main.TrayIconData.hIcon, Picture(main, 4));
}

// Minimising, WM_CLOSE, the system menu's close and even a direct Unload leave the window loaded
// with its icon in the tray. The exit button alone gets through, and it takes the program's other
// forms along.
TEST_F(MainWindow, MinimisingAndClosingHideItAndOnlyTheExitUnloads) {
    ForMain& main = Make();
    main.Show();
    // Loaded so that the empty list after the exit proves more than the main window's own
    // unloading.
    forms::Form other(L"ForName"); // another window of the program
    other.Load();
    main.Menu();

    main.SetWindowState(forms::WindowState::Minimized);
    EXPECT_FALSE(main.Visible());
    EXPECT_TRUE(main.Loaded());

    const std::pair<UINT, WPARAM> closes[] = {{WM_CLOSE, 0}, {WM_SYSCOMMAND, SC_CLOSE}};
    for (const auto& [message, wParam] : closes) {
        // The previous step left it hidden, and a hidden window would pass the check below without
        // the close having done anything.
        main.RestoreCentred();
        ASSERT_TRUE(main.Visible());
        SendMessageW(main.hWnd(), message, wParam, 0);
        EXPECT_FALSE(main.Visible()) << message;
        EXPECT_TRUE(main.Loaded());
    }
    // A false result means the unload was refused.
    EXPECT_FALSE(main.Unload());
    EXPECT_TRUE(main.Loaded());
    EXPECT_EQ(tray.calls.size(), 1u); // the icon stays

    main.RestoreCentred();
    // Brings up the about page, tab 4, before the exit button is clicked.
    main.Get<controls::TabStripControl>(L"TabStrip1").Strip().SetActiveTab(4);
    // Kept beforehand, because the form is unloaded by the time the delete record is compared with
    // it.
    const HWND window = main.hWnd();
    Click(main.Get<controls::SkinButton>(L"ComExit"));
    EXPECT_FALSE(main.Loaded());
    EXPECT_TRUE(forms::LoadedForms().empty());
    ASSERT_EQ(tray.calls.size(), 2u);
    EXPECT_EQ(tray.calls[1].message, platform::kNimDelete);
    EXPECT_EQ(tray.calls[1].record.hWnd, window);
    EXPECT_EQ(tray.calls[1].record.uID, 1u);
}

// Load alone must start both timers, without the window being shown. 200 ms gives the monitor five
// looks at the line per second.
TEST_F(MainWindow, TheMonitorTicksEvery200MsAndTheClockEverySecond) {
    ForMain& main = Open();
    main.Load();
    const auto& monitor = main.Get<forms::Timer>(L"Timer1");
    const auto& seconds = main.Get<forms::Timer>(L"Timer2");
    EXPECT_EQ(monitor.Interval(), 200u);
    EXPECT_TRUE(monitor.Enabled());
    EXPECT_EQ(seconds.Interval(), 1000u);
    EXPECT_TRUE(seconds.Enabled());
}

} // namespace
} // namespace tarvolin::test

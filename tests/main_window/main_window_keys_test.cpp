// The main window as the program builds it, driven by the keyboard through the input queue: Tab goes round the
// page in sight and its tab strip, the strip's keys change the page, and Space and Enter act only on what the
// user sees.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/entries/phonebook_entries.h"
#include "app/message_boxes.h"
#include "app/windows/log_window.h"
#include "app/windows/tray_menu.h"
#include "controls/button/skin_button.h"
#include "controls/panel/titled_panel.h"
#include "controls/tabstrip/tab_strip_control.h"
#include "forms/app.h"
#include "forms/intrinsic/text_box.h"
#include "forms/settings.h"
#include "platform/message_sink.h"
#include "tests/support/main_window_rig.h"
#include "tests/support/mouse_steps.h"
#include "tests/support/screen.h"
#include "tests/support/tab_round.h"

namespace tarvolin::test {

using namespace app;
namespace {

using Names = std::vector<std::string>;

// What a Tab round from the strip meets on each page, with one phone-book entry (so both delete buttons
// are enabled) and no connection (so "断开" is not); the disabled boxes and buttons are no stops.
const Names kPages[] = {
    {"ComName1", "TextUserName1", "TextPassWord1", "ComTimeData", "ComConnect"},
    {"ComName2", "TextUserName2", "TextPassWord2", "ComCreat", "ComDelete", "ComDelAll"},
    {"Check1", "DTPicker1", "DTPicker2", "Check3", "DTPicker3", "DTPicker4"},
    {"CheckAuto", "CheckLan", "CheckOnLan", "CComNums", "CComTime"},
    {"TextAbout(0)", "TextAbout(1)", "TextAbout(2)", "ComExit"},
    {},
};

class MainWindowKeys : public MainWindowRig {
protected:
    static void SetUpTestSuite() {
        MainWindowRig::SetUpTestSuite();
        controls::RegisterTitledPanel(); // the log window's
    }
    void SetUp() override {
        MainWindowRig::SetUp();
        ras.AddEntry(L"宽带连接");
        ForMain& main = OpenOverThePhoneBook();
        main.Show();
        SetForegroundWindow(main.hWnd());
        // in front with the keyboard, and the monitor's first tick has set the connect buttons
        ASSERT_TRUE(PumpUntil([&] {
            return GetForegroundWindow() == main.hWnd() && IsChild(main.hWnd(), GetFocus()) &&
                   !main.Get<controls::SkinButton>(L"ComBreak").Enabled();
        }));
    }

    controls::TabStripControl& StripControl() { return Main().Get<controls::TabStripControl>(L"TabStrip1"); }
    controls::TabStrip& Strip() { return StripControl().Strip(); }

    std::string Focus() { return FocusedName(Main()); }
    Names Round(bool forward) { return TabRound(Main(), forward); }

    void FocusStrip() {
        StripControl().SetFocus();
        Pump();
        ASSERT_EQ(Focus(), "TabStrip1");
    }
    static void Pump() {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            forms::DispatchQueued(msg);
    }

};

TEST_F(MainWindowKeys, TheFirstFocusIsTheStripBeforeItsPage) {
    EXPECT_EQ(Focus(), "TabStrip1");
    EXPECT_EQ(Strip().ActiveTab(), 0);
}

// Page after page by the right arrow on the strip: each Tab round meets the strip and that page's controls in
// their order, the Shift+Tab round the same backwards, and nothing of the five pages out of sight.
TEST_F(MainWindowKeys, TabAndShiftTabGoRoundThePageInSightAndTheStrip) {
    FocusStrip();
    for (long page = 0; page < 6; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        ASSERT_EQ(Strip().ActiveTab(), page);
        Names forward = kPages[page];
        forward.push_back("TabStrip1");
        EXPECT_EQ(Round(true), forward);
        Names backward(kPages[page].rbegin(), kPages[page].rend());
        backward.push_back("TabStrip1");
        EXPECT_EQ(Round(false), backward);
        ASSERT_EQ(Focus(), "TabStrip1");
        ASSERT_TRUE(Type(VK_RIGHT));
        EXPECT_EQ(Focus(), "TabStrip1") << "the strip keeps the focus";
    }
    EXPECT_EQ(Strip().ActiveTab(), 0) << "the right arrow on the last tab goes round to the first";
}

TEST_F(MainWindowKeys, FromTheStripTheArrowsAndCtrlPageKeysChangeThePageAndTheNextTabGoesOntoIt) {
    struct Step {
        std::vector<WORD> held;
        WORD key;
        long page;
    };
    const Step steps[] = {
        {{}, VK_RIGHT, 1},
        {{VK_CONTROL}, VK_NEXT, 2},
        {{}, VK_LEFT, 1},
        {{VK_CONTROL}, VK_PRIOR, 0},
        {{}, VK_LEFT, 5},
        {{VK_CONTROL}, VK_NEXT, 0},
        {{}, VK_NEXT, 0}, // Page Down alone does nothing
        {{VK_CONTROL}, VK_PRIOR, 5},
        {{}, VK_RIGHT, 0},
    };
    FocusStrip();
    for (const Step& step : steps) {
        SCOPED_TRACE("key " + std::to_string(step.key) + " to page " + std::to_string(step.page));
        if (step.held.empty())
            ASSERT_TRUE(Type(step.key));
        else
            ASSERT_TRUE(TypeChord({step.held[0]}, step.key));
        ASSERT_EQ(Strip().ActiveTab(), step.page);
        const Names& page = kPages[step.page];
        ASSERT_TRUE(Type(VK_TAB));
        EXPECT_EQ(Focus(), page.empty() ? "TabStrip1" : page.front());
        ASSERT_TRUE(TypeChord({VK_SHIFT}, VK_TAB));
        ASSERT_TRUE(TypeChord({VK_SHIFT}, VK_TAB));
        EXPECT_EQ(Focus(), page.empty() ? "TabStrip1" : page.back());
        ASSERT_TRUE(Type(VK_TAB));
        ASSERT_EQ(Focus(), "TabStrip1");
    }
}

// What the keys changed that belongs to one page or another.
struct Effects {
    size_t dials = 0, created = 0, deleted = 0; // "连接宽带"'s and "新建宽带"'s
    std::wstring autoStart, autoLan;            // "相关设置"'s
    size_t startupCalls = 0;

    bool operator==(const Effects&) const = default;
};

// Any number of Tabs on any page, each followed by Space and Enter: what changes is what the page in sight
// shows, and nothing another page holds. The two buttons that take the keyboard to another window ("上网时间..."
// opens the usage log, "退出" ends the program) are only passed.
TEST_F(MainWindowKeys, SpaceAndEnterActOnlyOnThePageInSight) {
    const auto now = [&] {
        Effects e;
        e.dials = ras.dialRecords.size();
        e.created = ras.entryRecords.size();
        e.deleted = started.size();
        e.autoStart = forms::GetSetting(L"Tarvolin", L"Other", L"AutoStart", L"none");
        e.autoLan = forms::GetSetting(L"Tarvolin", L"Other", L"AutoLan", L"none");
        e.startupCalls = startup.calls.size();
        return e;
    };
    FocusStrip();
    for (long page = 0; page < 6; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        ASSERT_EQ(Strip().ActiveTab(), page);
        const Effects before = now();
        Names met;
        for (int tabs = 1; tabs <= 26; ++tabs) {
            ASSERT_TRUE(Type(VK_TAB));
            const std::string focus = Focus();
            met.push_back(focus);
            if (focus == "ComTimeData" || focus == "ComExit") continue;
            ASSERT_TRUE(Type(VK_SPACE));
            ASSERT_TRUE(Type(VK_RETURN));
            ASSERT_EQ(GetForegroundWindow(), Main().hWnd()) << "after Space and Enter on " << focus;
        }
        for (const std::string& focus : met)
            EXPECT_TRUE(focus == "TabStrip1" || std::count(kPages[page].begin(), kPages[page].end(), focus) ||
                        (page == 0 && focus == "ComBreak") || (page == 2 && (focus == "ComTime" || focus == "cmdTime")))
                << focus << " is not on the page";
        const Effects after = now();
        if (page != 0) {
            EXPECT_EQ(after.dials, before.dials);
        }
        if (page != 1) {
            EXPECT_EQ(after.created, before.created);
            EXPECT_EQ(after.deleted, before.deleted);
        }
        if (page != 3) {
            EXPECT_EQ(after.autoStart, before.autoStart);
            EXPECT_EQ(after.autoLan, before.autoLan);
            EXPECT_EQ(after.startupCalls, before.startupCalls);
        }
        // and the keys did act on the page they were meant for
        if (page == 0) {
            EXPECT_GT(after.dials, before.dials);
        } else if (page == 1) {
            EXPECT_GT(after.deleted, before.deleted);
        } else if (page == 3) {
            EXPECT_NE(after.autoStart, before.autoStart);
        }

        // back on the strip for its right arrow
        for (int i = 0; i < 40 && Focus() != "TabStrip1"; ++i)
            ASSERT_TRUE(Type(VK_TAB));
        ASSERT_TRUE(Type(VK_RIGHT));
    }
}

// "连接" pressed twice (Enter, Space) or Enter held: one dial, and no hang-up. Once the monitor has seen the line up it
// disables "连接", whose focus goes to the strip, where the next key acts on nothing, never on to "断开".
TEST_F(MainWindowKeys, ConnectPressedTwiceOrHeldDialsOnceAndKeepsTheLine) {
    Main().Get<forms::TextBox>(L"TextUserName1").SetText(L"user01");
    Main().Get<forms::TextBox>(L"TextPassWord1").SetText(L"secret");
    auto& connectButton = Main().Get<controls::SkinButton>(L"ComConnect");
    auto& breakButton = Main().Get<controls::SkinButton>(L"ComBreak");
    const auto online = [&] { return breakButton.Enabled() && !connectButton.Enabled(); };
    for (const KeyTwice& c : kKeysTwice) {
        SCOPED_TRACE(c.name);
        connectButton.SetFocus();
        Pump();
        ASSERT_EQ(Focus(), "ComConnect");
        const size_t dials = ras.dialRecords.size(), hangUps = ras.CallsOf("RasHangUpA").size();
        if (c.held) {
            SendKey(c.key);
            ASSERT_TRUE(PumpUntil(online));
            SendKey(c.key);
            SendKey(c.key);
            ASSERT_TRUE(Type(c.key)); // one more repeat, and the release
        } else {
            ASSERT_TRUE(Type(c.key));
            ASSERT_TRUE(PumpUntil(online));
            ASSERT_TRUE(Type(c.key));
        }
        EXPECT_EQ(ras.dialRecords.size(), dials + 1);
        EXPECT_EQ(ras.CallsOf("RasHangUpA").size(), hangUps);
        EXPECT_TRUE(online());
        EXPECT_EQ(Focus(), "TabStrip1");
        Main().ComBreak_Click();
        ASSERT_TRUE(PumpUntil([&] { return connectButton.Enabled() && !breakButton.Enabled(); }));
    }
}

// The focused "连接" disabled while the window is in the tray, or held behind the log window, by the tray's "连接网络":
// the window comes back with the focus on the strip, and the keys typed then reach nothing that hangs up.
TEST_F(MainWindowKeys, TheFocusOfAConnectDisabledMeanwhileComesBackToTheStrip) {
    Main().Get<forms::TextBox>(L"TextUserName1").SetText(L"user01");
    Main().Get<forms::TextBox>(L"TextPassWord1").SetText(L"secret");
    auto& connectButton = Main().Get<controls::SkinButton>(L"ComConnect");
    auto& breakButton = Main().Get<controls::SkinButton>(L"ComBreak");
    for (bool inTheTray : {true, false}) {
        SCOPED_TRACE(inTheTray ? "in the tray" : "held behind the log window");
        connectButton.SetFocus();
        Pump();
        ASSERT_EQ(Focus(), "ComConnect");
        if (inTheTray) {
            ClickFrameClose(Main());
            ASSERT_FALSE(Main().Visible());
        } else {
            Main().Menu().MenuTime.Click.Raise();
            ASSERT_TRUE(PumpUntil([&] { return !Main().Enabled() && GetForegroundWindow() != Main().hWnd(); }));
        }
        Main().Menu().MenuConnect.Click.Raise();
        ASSERT_TRUE(PumpUntil([&] { return breakButton.Enabled() && !connectButton.Enabled(); }));
        if (inTheTray) {
            Main().Menu().MenuSetup.Click.Raise();
        } else {
            Main().LogWindow().Unload();
        }
        SetForegroundWindow(Main().hWnd());
        EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == Main().hWnd() && !Focus().empty(); }));
        EXPECT_EQ(Focus(), "TabStrip1");
        const size_t hangUps = ras.CallsOf("RasHangUpA").size();
        ASSERT_TRUE(Type(VK_RETURN));
        ASSERT_TRUE(Type(VK_SPACE));
        EXPECT_EQ(ras.CallsOf("RasHangUpA").size(), hangUps);
        Main().ComBreak_Click();
        ASSERT_TRUE(PumpUntil([&] { return connectButton.Enabled() && !breakButton.Enabled(); }));
    }
}

// However the page changes, a control of the page that went does not keep the focus: the strip takes it.
TEST_F(MainWindowKeys, AFocusedControlDoesNotStayOnAPageSwitchedAway) {
    forms::TextBox& account = Main().Get<forms::TextBox>(L"TextUserName1");
    const auto onAccount = [&] {
        Strip().SetActiveTab(0);
        account.SetFocus();
        Pump();
        ASSERT_EQ(Focus(), "TextUserName1");
    };

    onAccount();
    const RECT tab = Strip().Tabs()[3].TabRect;
    ClickAt(OnScreen(StripControl().hWnd(), (tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2));
    EXPECT_TRUE(PumpUntil([&] { return Strip().ActiveTab() == 3; })) << "by a click on 相关设置";
    EXPECT_EQ(Focus(), "TabStrip1");

    onAccount();
    ASSERT_TRUE(TypeChord({VK_SHIFT}, VK_TAB));
    ASSERT_TRUE(TypeChord({VK_SHIFT}, VK_TAB));
    ASSERT_EQ(Focus(), "TabStrip1");
    ASSERT_TRUE(Type(VK_RIGHT));
    EXPECT_EQ(Strip().ActiveTab(), 1) << "by the arrow";
    EXPECT_EQ(Focus(), "TabStrip1");

    onAccount();
    Strip().SetActiveTab(2);
    Pump();
    EXPECT_EQ(Focus(), "TabStrip1") << "by code";
    ASSERT_TRUE(Type(VK_TAB));
    EXPECT_EQ(Focus(), "Check1");

    // hidden to the tray from the account box, the page changed meanwhile, and shown again by 软件设置
    onAccount();
    ClickFrameClose(Main());
    ASSERT_FALSE(Main().Visible());
    Strip().SetActiveTab(4);
    Main().Menu().MenuSetup.Click.Raise();
    SetForegroundWindow(Main().hWnd());
    EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == Main().hWnd() && !Focus().empty(); }));
    EXPECT_EQ(Focus(), "TabStrip1") << "by 软件设置";
    ASSERT_TRUE(Type(VK_TAB));
    EXPECT_EQ(Focus(), "TextAbout(0)");
}

// Each WM_KILLFOCUS that a window of this thread is sent while it lasts: who lost the focus.
class FocusLosses {
public:
    FocusLosses() : hook_(SetWindowsHookExW(WH_CALLWNDPROC, &FocusLosses::Sent, nullptr, GetCurrentThreadId())) {
        Current() = this;
    }
    ~FocusLosses() {
        UnhookWindowsHookEx(hook_);
        Current() = nullptr;
    }
    FocusLosses(const FocusLosses&) = delete;
    FocusLosses& operator=(const FocusLosses&) = delete;

    bool Lost(HWND window) const { return std::find(lost_.begin(), lost_.end(), window) != lost_.end(); }

private:
    static FocusLosses*& Current() {
        static FocusLosses* current = nullptr;
        return current;
    }
    static LRESULT CALLBACK Sent(int code, WPARAM wParam, LPARAM lParam) {
        const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && Current() && message->message == WM_KILLFOCUS)
            Current()->lost_.push_back(message->hwnd);
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    HHOOK hook_;
    std::vector<HWND> lost_;
};

// "连接" pressed by the user as soon as the main window came forward (from the tray, for a second start, shown
// again in sight) or a box over it was answered, and let go a while later, as the keyboard or the mouse gives it
// through the input queue: it dials once as it is let go, and keeps the focus all along. The window in front
// asks the display for its keyboard again meanwhile, which must not take the press away.
TEST_F(MainWindowKeys, APressBegunAsTheWindowComesForwardOrABoxIsAnsweredDialsOnce) {
    Main().Get<forms::TextBox>(L"TextUserName1").SetText(L"user01");
    Main().Get<forms::TextBox>(L"TextPassWord1").SetText(L"secret");
    auto& connectButton = Main().Get<controls::SkinButton>(L"ComConnect");
    auto& breakButton = Main().Get<controls::SkinButton>(L"ComBreak");
    const struct {
        const char* name;
        std::function<void()> comeForward;
    } ways[] = {
        {"from the tray",
         [&] {
             ClickFrameClose(Main());
             SendMessageW(Main().hWnd(), WM_MOUSEMOVE, 0, MAKELPARAM(WM_LBUTTONUP, 0));
         }},
        {"a second start",
         [&] {
             ClickFrameClose(Main());
             SendMessageW(Main().hWnd(), forms::ComeForwardMessage(), 0, 0);
         }},
        {"shown in sight", [&] { Main().Show(); }},
        {"the program's box answered",
         [&] {
             MsgBoxPresenter* recorder = SetMsgBoxPresenter(nullptr); // the real box
             Later answer(10, [] { PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0); });
             ModMain::ShowMsgBox(L"请检查是否建立宽带连接/帐号/密码!", 0, L"提示", &Main());
             SetMsgBoxPresenter(recorder);
         }},
        {"a system box answered",
         [&] {
             Later answer(10, [] { PostMessageW(GetActiveWindow(), WM_COMMAND, IDOK, 0); });
             platform::SystemMessageSink().Show(L"ERROR", L"Tarvolin", MB_OK);
         }},
    };
    constexpr DWORD kHeld = 1500; // ms: the user's press, longer than the program's asks for the keyboard
    for (const auto& way : ways) {
        for (bool byMouse : {false, true}) {
            SCOPED_TRACE(::testing::Message() << way.name << (byMouse ? ", the left button" : ", Space"));
            connectButton.SetFocus();
            Pump();
            ASSERT_EQ(Focus(), "ComConnect");
            const size_t dials = ras.dialRecords.size();
            way.comeForward();
            // no message run between: the press is the user's next input
            ASSERT_EQ(GetForegroundWindow(), Main().hWnd());
            ASSERT_EQ(GetFocus(), connectButton.hWnd());
            FocusLosses losses;
            const POINT at = CentreOf(connectButton.hWnd());
            MouseSteps mouse;
            if (byMouse) {
                ASSERT_TRUE(mouse.Press(at));
            } else {
                SendKey(VK_SPACE);
            }
            const DWORD pressed = GetTickCount();
            PumpUntil([&] { return GetTickCount() - pressed >= kHeld; });
            // the click disables the button, which then loses the focus: only the hold is looked at
            EXPECT_FALSE(losses.Lost(connectButton.hWnd())) << "the button kept the focus while held";
            if (byMouse) {
                ASSERT_TRUE(mouse.Release(at));
            } else {
                SendKey(VK_SPACE, true);
            }
            EXPECT_TRUE(PumpUntil([&] { return ras.dialRecords.size() > dials; })) << "the press dials";
            ASSERT_TRUE(PumpUntil([&] { return breakButton.Enabled() && !connectButton.Enabled(); }));
            EXPECT_EQ(ras.dialRecords.size(), dials + 1);
            Main().ComBreak_Click();
            ASSERT_TRUE(PumpUntil([&] { return connectButton.Enabled() && !breakButton.Enabled(); }));
        }
    }
}

} // namespace
} // namespace tarvolin::test

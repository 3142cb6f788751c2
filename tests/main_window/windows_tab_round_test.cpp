// The Tab key goes round every control of the usage-log window, the hand entry and the message box as the
// program builds them, in their order, through the input queue; the panels and the frame are no stops. The
// button the focus lands on shows its focus mark on the screen, at once and whenever its window is active.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/windows/hand_entry_window.h"
#include "app/windows/log_window.h"
#include "app/windows/message_box_window.h"
#include "app/windows/tray_menu.h"
#include "controls/button/skin_button.h"
#include "controls/panel/titled_panel.h"
#include "tests/support/focus_mark.h"
#include "tests/support/main_window_rig.h"
#include "tests/support/screen.h"
#include "tests/support/tab_round.h"

namespace tarvolin::test {

using namespace app;
namespace {

using Names = std::vector<std::string>;

class WindowsTabRound : public MainWindowRig {
protected:
    static void SetUpTestSuite() {
        MainWindowRig::SetUpTestSuite();
        controls::RegisterTitledPanel();
    }

    // The round forward from the first stop, and backward, each ending where it began.
    static void ExpectRounds(forms::Form& window, forms::Control& first, const Names& stops) {
        SetForegroundWindow(window.hWnd());
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == window.hWnd(); }));
        first.SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return FocusedName(window) == stops[0]; }));
        Names forward(stops.begin() + 1, stops.end());
        forward.push_back(stops[0]);
        EXPECT_EQ(TabRound(window, true), forward);
        Names backward(stops.rbegin(), stops.rend() - 1);
        backward.push_back(stops[0]);
        EXPECT_EQ(TabRound(window, false), backward);
    }

    // Tab from the first stop onto each of the buttons in turn: the button it lands on shows its mark on the
    // screen, the others none.
    static void ExpectTheMarkFollowsTab(forms::Form& window, forms::Control& first,
                                        const std::vector<const wchar_t*>& buttons) {
        SetForegroundWindow(window.hWnd());
        first.SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == window.hWnd() && GetFocus() == first.hWnd(); }));
        for (const wchar_t* name : buttons) {
            auto& button = window.Get<controls::SkinButton>(name);
            for (int i = 0; i < 12 && GetFocus() != button.hWnd(); ++i)
                ASSERT_TRUE(Type(VK_TAB));
            ASSERT_EQ(GetFocus(), button.hWnd());
            for (const wchar_t* other : buttons) {
                SCOPED_TRACE(std::string("on ") + std::string(name, name + wcslen(name)) + ", " +
                             std::string(other, other + wcslen(other)));
                EXPECT_TRUE(FocusMarkOnScreen(window.Get<controls::SkinButton>(other), other == name));
            }
        }
    }
};

TEST_F(WindowsTabRound, TheLogWindowAndTheHandEntry) {
    ForMain& main = Open();
    main.Show();
    main.Menu().MenuTime.Click.Raise();
    ForName& log = main.LogWindow();
    ASSERT_TRUE(log.Visible());
    ExpectRounds(log, *log.FindControl(L"DataGrid1"),
                 {"DataGrid1", "Combo1", "Combo2", "Combo3", "cmdSearch", "cmdAdd", "cmdDel", "cmdExit"});

    log.cmdAdd_Click();
    ForAdds& entry = log.AddWindow();
    ASSERT_TRUE(entry.Visible());
    ExpectRounds(entry, *entry.FindControl(L"DTPicker1"),
                 {"DTPicker1", "DTPicker2", "DTPicker3", "Combo1", "Text2", "Text1", "SkinButton1", "SkinButton2"});
}

TEST_F(WindowsTabRound, TheMessageBoxGoesRoundItsShownButtonsOnly) {
    struct Case {
        int flags;
        Names shown;
    };
    const Case cases[] = {{4, {"cmdButton(0)", "cmdButton(1)", "cmdButton(2)"}},
                          {1, {"cmdButton(0)", "cmdButton(1)"}},
                          {0, {"cmdButton(0)"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("flags " + std::to_string(c.flags));
        ForMsgx box;
        bool ran = false;
        Later inside(10, [&] {
            ExpectRounds(box, box.Get<controls::SkinButton>(L"cmdButton", 0), c.shown);
            ran = true;
            box.Unload();
        });
        box.dwMessageBox(L"按键", c.flags, L"提示");
        EXPECT_TRUE(ran);
    }
}

TEST_F(WindowsTabRound, TheFocusMarkShowsWhereTabLandsInTheLogWindowAndTheHandEntry) {
    ForMain& main = Open();
    main.Show();
    main.Menu().MenuTime.Click.Raise();
    ForName& log = main.LogWindow();
    ASSERT_TRUE(log.Visible());
    ExpectTheMarkFollowsTab(log, *log.FindControl(L"DataGrid1"), {L"cmdSearch", L"cmdAdd", L"cmdDel", L"cmdExit"});

    log.cmdAdd_Click();
    ForAdds& entry = log.AddWindow();
    ASSERT_TRUE(entry.Visible());
    ExpectTheMarkFollowsTab(entry, *entry.FindControl(L"DTPicker1"), {L"SkinButton1", L"SkinButton2"});
}

// The box deactivated by a click on another program's window loses its mark with the activation, and shows it
// again on the button that kept the focus once a click on the box brings it back.
TEST_F(WindowsTabRound, TheMessageBoxShowsItsFocusMarkAgainWhenActivatedAgain) {
    ForMsgx box;
    HWND other = CreateWindowExW(0, L"EDIT", L"另一个程序", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 120, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    bool ran = false;
    Later inside(10, [&] {
        const auto button = [&](int i) -> controls::SkinButton& {
            return box.Get<controls::SkinButton>(L"cmdButton", i);
        };
        auto& no = button(1);
        SetForegroundWindow(box.hWnd());
        button(0).SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == box.hWnd() && GetFocus() == button(0).hWnd(); }));
        EXPECT_TRUE(FocusMarkOnScreen(button(0), true));
        ASSERT_TRUE(Type(VK_TAB));
        ASSERT_EQ(GetFocus(), no.hWnd());
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(FocusMarkOnScreen(button(i), i == 1)) << "after Tab, button " << i;

        ClickAt(CentreOf(other));
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == other; }));
        EXPECT_TRUE(FocusMarkOnScreen(no, false)) << "while another window is active";

        RECT client{};
        GetClientRect(box.hWnd(), &client);
        ClickAt(OnScreen(box.hWnd(), 12, client.bottom - 12)); // the box's body, away from its title and buttons
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == box.hWnd(); }));
        EXPECT_EQ(GetFocus(), no.hWnd()) << "the focus is back where it was";
        EXPECT_TRUE(FocusMarkOnScreen(no, true)) << "activated again";
        ran = true;
        box.Unload();
    });
    box.dwMessageBox(L"按键", 4, L"提示");
    EXPECT_TRUE(ran);
    DestroyWindow(other);
}

} // namespace
} // namespace tarvolin::test

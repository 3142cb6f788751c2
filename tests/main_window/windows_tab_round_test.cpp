// The Tab key goes round every control of the usage-log window, the hand entry and the message box as the
// program builds them, in their order, through the input queue; the panels and the frame are no stops.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/windows/hand_entry_window.h"
#include "app/windows/log_window.h"
#include "app/windows/message_box_window.h"
#include "app/windows/tray_menu.h"
#include "controls/panel/titled_panel.h"
#include "tests/support/main_window_rig.h"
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

} // namespace
} // namespace tarvolin::test

// The house buttons of the main window and the message box show what they stand on in every state.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "app/message_boxes.h"
#include "controls/tabstrip/tab_strip_control.h"
#include "tests/support/house_buttons.h"
#include "tests/support/main_window_rig.h"
#include "tests/support/message_pump.h"
#include "tests/support/mouse_steps.h"
#include "tests/support/screen.h"

namespace tarvolin::test {

using namespace app;
namespace {

using controls::SkinButton;

// Drives the skin buttons of the main window's pages, and then those of the real message box,
// through a check of how each state draws over its background. Both tests open the window through
// the rig. The first moves from page to page by mouse input at screen positions; the second checks
// from a timed callback, because the call that shows the box returns only once the box has ended.
class HouseButtons : public MainWindowRig {};

TEST_F(HouseButtons, OnEveryPageOfTheMainWindowAfterATabSwitch) {
    ForMain& main = Open();
    main.Show();
    Pump();
    auto& control = main.Get<controls::TabStripControl>(L"TabStrip1");
    const struct {
        long tab;
        std::vector<const wchar_t*> buttons;
    } pages[] = {
        {0, {L"ComConnect", L"ComBreak"}},
        {1, {L"ComCreat", L"ComDelete", L"ComDelAll"}},
        {2, {L"cmdTime"}},
        {4, {L"ComExit"}},
        {0, {L"ComConnect"}},
    };
    // The last row returns to page 0, so ComConnect is checked again after its page was hidden and
    // brought back.
    for (const auto& page : pages) {
        {
            // the switch as the user's click on the tab gives it
            const RECT r = control.Strip().Tabs()[static_cast<std::size_t>(page.tab)].TabRect;
            const POINT at = OnScreen(control.hWnd(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
            MouseSteps mouse;
            ASSERT_TRUE(mouse.MoveTo(at));
            ASSERT_TRUE(mouse.Press(at));
            ASSERT_TRUE(mouse.Release(at));
        }
        ASSERT_EQ(control.Strip().ActiveTab(), page.tab);
        for (const wchar_t* name : page.buttons) {
            const std::string where(name, name + wcslen(name));
            ExpectEveryStateShowsWhatItStandsOn(main.Get<SkinButton>(name), where.c_str());
        }
    }
    EXPECT_TRUE(boxes.shown.empty()); // no press was a click
}

TEST_F(HouseButtons, OfTheMessageBox) {
    MsgBoxPresenter* recorder = SetMsgBoxPresenter(nullptr); // the real boxes
    ForMain& main = Open();
    main.Show();
    int checked = 0;
    // Must be set up before ShowMsgBox blocks: the callback then runs within the box's own message
    // loop, while its buttons exist.
    Later look(10, [&] {
        forms::Form& box = *LoadedFormsNamed(L"ForMsgx").back();
        Pump();
        for (int i = 0; i < 3; ++i) {
            const SkinButton& button = box.Get<SkinButton>(L"cmdButton", i);
            if (!button.Visible()) continue;
            ExpectEveryStateShowsWhatItStandsOn(button, "cmdButton");
            ++checked;
        }
        // Ends the box, so that ShowMsgBox returns and the test can go on.
        PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
    });
    ModMain::ShowMsgBox(L"请检查是否建立宽带连接/帐号/密码!", 4, L"提示", &main);
    // Put back before the ASSERT below, which would leave the test at once on failure and skip it.
    SetMsgBoxPresenter(recorder);
    ASSERT_TRUE(look.Ran());
    EXPECT_EQ(checked, 3);
}

} // namespace
} // namespace tarvolin::test

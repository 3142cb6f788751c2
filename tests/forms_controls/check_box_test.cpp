/*
 * Checks that a check box keeps its value, its window's mark and its Click event in step, whether
 * the value is set by code or by a user's click. The fixture puts one box on a hidden form and
 * records the value seen by each Click, so a test compares the whole sequence of events and not
 * just the final state.
 */
#include <stdexcept>
#include <vector>

#include "forms/error.h"
#include "forms/intrinsic/check_box.h"
#include "tests/forms_controls/controls_test.h"

namespace tarvolin::forms {
namespace {

class CheckBoxTest : public ControlsTest {
protected:
    CheckBoxTest() : box(Add<CheckBox>(L"CheckAuto", {240, 550, 4815, 255})) {
        box.SetCaption(L"软件跟随系统自动启动");
        box.Click.Connect([this] { clicks.push_back(box.Value()); });
    }
    // Asks the window itself, so a value stored but never passed on to it is noticed.
    int Shown() const { return static_cast<int>(SendMessageW(box.hWnd(), BM_GETCHECK, 0, 0)); }

    CheckBox& box;
    std::vector<int> clicks; // the value each Click saw
};

TEST_F(CheckBoxTest, ASetValueRaisesClickOnlyWhenItChanges) {
    // The second 1 and the second 0 change nothing, so six calls leave four clicks: 1, 2, 0, 1.
    for (int value : {1, 1, 2, 0, 0, 1}) {
        box.SetValue(value);
        EXPECT_EQ(Shown(), value);
    }
    EXPECT_EQ(clicks, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(CheckBoxTest, TheUsersClickTogglesTheValueAndRaisesClick) {
    SendMessageW(box.hWnd(), BM_CLICK, 0, 0);
    SendMessageW(box.hWnd(), BM_CLICK, 0, 0);
    box.SetValue(2);
    SendMessageW(box.hWnd(), BM_CLICK, 0, 0); // a grey box unticks
    EXPECT_EQ(clicks, (std::vector<int>{1, 0, 2, 0}));
    EXPECT_EQ(Shown(), 0);
}

TEST_F(CheckBoxTest, AClickHandlerThatUnticksRaisesClickAgain) {
    // the re-dial box refuses to be ticked before the first connection
    box.Click.Connect([this] {
        // SetValue(0) raises Click from inside Click; the nested call finds 0 and stops there. The
        // fixture's handler was connected first and has already noted the 1, which gives 1, 0. In
        // the other order both notes would read 0.
        if (box.Value() == 1) box.SetValue(0);
    });
    SendMessageW(box.hWnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, (std::vector<int>{1, 0}));
    EXPECT_EQ(box.Value(), 0);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(CheckBoxTest, RefusesAValueOutsideZeroToTwo) {
    for (int value : {-1, 3}) {
        try {
            box.SetValue(value);
            // Reached only when SetValue did not throw.
            ADD_FAILURE() << value;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), kInvalidPropertyValue);
        }
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(CheckBoxTest, AValueSetBeforeItsWindowExistsIsShown) {
    auto early = std::make_unique<CheckBox>();
    early->SetValue(1);
    CheckBox& added = static_cast<CheckBox&>(form.AddControl(std::move(early), L"Check1"));
    EXPECT_EQ(SendMessageW(added.hWnd(), BM_GETCHECK, 0, 0), BST_CHECKED);
}

} // namespace
} // namespace tarvolin::forms

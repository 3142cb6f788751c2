// A caption button's hover look ends whenever the mouse leaves the frame, whatever came before: real
// input through the input queue, the bar read from the screen.
#include <gtest/gtest.h>

#include <functional>

#include "tests/frame/frame_fixture.h"
#include "tests/support/box_closer.h"
#include "tests/support/mouse_steps.h"
#include "tests/support/screen.h"
#include "tests/support/wait.h"

namespace tarvolin::test {
namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr int kTop = 8;                              // the buttons' top in the house look's 31-pixel bar
constexpr int kCloseLeft = 276, kMinimizeLeft = 234; // in a 300-pixel frame
constexpr POINT kAway{700, 500}, kAwayToo{720, 520}; // off the window, which stands at the screen's corner
constexpr POINT kRightOut{340, 17}, kRightOutToo{360, 17};
constexpr POINT kOnTheBox{60, 90}; // the text box inside the frame

// A button's hover look is its black frame: its left edge is the bar's colour otherwise.
bool Hovered(FrameHost& host, int left) {
    return ScreenPixel(OnScreen(host.frame().hWnd(), left, kTop + 9)) == kBlack &&
           ScreenPixel(OnScreen(host.frame().hWnd(), left + 9, kTop)) == kBlack;
}
bool NoHover(FrameHost& host) {
    for (int left : {kCloseLeft, kMinimizeLeft + 21, kMinimizeLeft})
        if (ScreenPixel(OnScreen(host.frame().hWnd(), left, kTop + 9)) == kBlack) return false;
    return true;
}
POINT Centre(FrameHost& host, int left) {
    return OnScreen(host.frame().hWnd(), left + 9, kTop + 9);
}

class CaptionHoverEnds : public FrameTest {
protected:
    void TearDown() override {
        SetCursorPos(kAway.x, kAway.y);
        FrameTest::TearDown();
    }
    // What every sequence ends with: no hover; then the pointer on Close shows it, and leaving the window
    // straight from there takes it away again.
    void ExpectTheHoverEndsAgain(FrameHost& host, const char* after) {
        EXPECT_TRUE(PumpUntil([&] { return NoHover(host); })) << after << ": the bar keeps a hover look";
        ASSERT_TRUE(mouse.MoveTo(Centre(host, kCloseLeft))) << after;
        ASSERT_TRUE(PumpUntil([&] { return Hovered(host, kCloseLeft); })) << after << ": the entry shows it";
        mouse.MoveAway(kRightOut);
        EXPECT_TRUE(PumpUntil([&] { return NoHover(host); })) << after << ": leaving straight out ends it";
    }

    MouseSteps mouse;
};

// A press on Close dragged off the frame's surface, held there until the system's watch over the frame has
// looked, dragged on, and released there: no click, and no hover left to come back.
TEST_F(CaptionHoverEnds, AfterAPressDraggedOutOfTheWindowOrOntoAChild) {
    const struct {
        const char* where;
        POINT first, second; // client points of the window, which stands at the screen's corner
    } drags[] = {{"out of the window", kAway, kAwayToo}, {"onto a child control", kOnTheBox, {70, 92}}};
    for (const auto& drag : drags) {
        FrameHost host{HouseLook(), {Inside(L"TextBox", L"Text1", 80)}};
        host.Show();
        ASSERT_TRUE(mouse.MoveTo(Centre(host, kCloseLeft))) << drag.where;
        ASSERT_TRUE(mouse.Press(Centre(host, kCloseLeft))) << drag.where;
        ASSERT_EQ(host.frame().PressedButton(), 0) << drag.where;
        ASSERT_TRUE(mouse.MoveTo(drag.first)) << drag.where << ": the frame holds the mouse";
        LetTheLeaveWatchRun();
        ASSERT_TRUE(mouse.MoveTo(drag.second)) << drag.where;
        ASSERT_TRUE(mouse.Release(drag.second)) << drag.where;
        EXPECT_TRUE(host.loaded()) << drag.where << ": a press dragged off clicks nothing";
        ExpectTheHoverEndsAgain(host, drag.where);
    }
}

// The menu's Move or Size holds the mouse for the frame until the next press: the pointer taken away from
// the window meanwhile, and a click there.
TEST_F(CaptionHoverEnds, AfterTheMenusMoveOrSizeAMoveAwayAndAClick) {
    for (int item : {1, 2}) {
        FrameHost host{HouseLook()};
        host.Show();
        host.frame().SystemMenu().Find(L"MnuSyst", item)->Click.Raise();
        ASSERT_EQ(GetCapture(), host.frame().hWnd()) << item;
        ASSERT_TRUE(mouse.MoveTo(kAway)) << item;
        LetTheLeaveWatchRun();
        ASSERT_TRUE(mouse.MoveTo(kAwayToo)) << item;
        ASSERT_TRUE(mouse.Press(kAwayToo)) << item << ": the press comes to the frame and ends the mode";
        LeftUpAt(kAwayToo);
        EXPECT_EQ(GetCapture(), nullptr) << item;
        ExpectTheHoverEndsAgain(host, item == 1 ? "Move" : "Size");
    }
}

TEST_F(CaptionHoverEnds, WhenABoxOpensWhileAButtonIsHot) {
    FrameHost host{HouseLook()};
    host.Show();
    ASSERT_TRUE(mouse.MoveTo(Centre(host, kCloseLeft)));
    ASSERT_TRUE(PumpUntil([&] { return Hovered(host, kCloseLeft); }));
    EXPECT_TRUE(BoxUpUntil([&] { return NoHover(host); })) << "the box takes the mouse from the window";
    mouse.MoveAway(kRightOutToo);
    ExpectTheHoverEndsAgain(host, "the box");
}

TEST_F(CaptionHoverEnds, WhenTheWindowIsHiddenAndShownAgain) {
    FrameHost host{HouseLook()};
    host.Show();
    ASSERT_TRUE(mouse.MoveTo(Centre(host, kMinimizeLeft)));
    ASSERT_TRUE(PumpUntil([&] { return Hovered(host, kMinimizeLeft); }));
    host.form().Hide();
    mouse.MoveAway(kAway); // to the tray icon, say
    LetTheLeaveWatchRun();
    host.form().Show();
    ExpectTheHoverEndsAgain(host, "hidden and shown");
}

} // namespace
} // namespace tarvolin::test

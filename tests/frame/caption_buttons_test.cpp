// The caption buttons: where they stand, what the mouse hits, their three looks in the house look,
// and what a press and a release do wherever they happen.
#include <gtest/gtest.h>

#include "tests/frame/frame_fixture.h"
#include "tests/frame/frame_mouse.h"
#include "tests/support/screen.h"
#include "tests/support/wait.h"

namespace tarvolin::test {
namespace {

using forms::PropertyBag;
using forms::UnloadMode;

// All three have equal red, green and blue, so the byte order of a COLORREF cannot upset the
// comparisons. D does two jobs below: it is the bar around an unframed button, and the symbol of a
// framed one.
constexpr COLORREF D = 0x606060, L = 0xFFFFFF, kBlack = 0x000000;
// Worked out: 31 - 18 is 13, half of that is 6.5, which goes to the even 6, and 2 more make 8.
constexpr int kTop = 8; // (31 - 18) / 2 to even, + 2

// The index is both the place in CaptionButtons() and the number that HotButton() and
// PressedButton() give, where -1 means no button.
struct Button {
    int index;
    int left;
    POINT symbol; // a pixel of its symbol, from the button's corner
};
// Close's cross, Maximize's top edge, Minimize's bar
constexpr Button kButtons[] = {{0, 276, {5, 5}}, {1, 255, {6, 5}}, {2, 234, {5, 11}}};

class CaptionButtons : public FrameTest {};

// The lefts 276, 255 and 234 are 21 apart: 18 pixels of button and a gap of 3.
TEST_F(CaptionButtons, StandFromTheRightEdgeInIndexOrder) {
    FrameHost all{HouseLook()};
    const auto& b = all.frame().CaptionButtons();
    for (const Button& button : kButtons) {
        EXPECT_EQ(b[button.index].Left, button.left) << button.index;
        EXPECT_EQ(b[button.index].Top, kTop);
        EXPECT_EQ(b[button.index].Width, 18);
        EXPECT_EQ(b[button.index].Height, 18);
    }
    // Without Maximize the gap closes up: Minimize moves from 234 to 255, yet it keeps index 2, so
    // an index tells which button it is and not where it stands.
    PropertyBag noMax = HouseLook();
    noMax.Set(L"maxbutton", false);
    FrameHost host{noMax};
    EXPECT_FALSE(host.frame().CaptionButtons()[1].Visible);
    EXPECT_EQ(host.frame().CaptionButtons()[2].Left, 255);
}

// A point hits when it lies strictly inside the rectangle. Close spans 276 to 294 and 8 to 26, so
// 277 and 293 hit across, 9 and 25 hit down, and the four border values give -1.
TEST_F(CaptionButtons, AnEdgeHitsNothing) {
    FrameHost host{HouseLook()};
    struct Case {
        int x, y, hit;
    };
    for (const Case& c : {Case{277, 9, 0}, Case{293, 25, 0}, Case{276, 15, -1}, Case{294, 15, -1}, Case{285, 8, -1},
                          Case{285, 26, -1}, Case{256, 15, 1}, Case{240, 15, 2}, Case{100, 15, -1}}) {
        MouseAt(host, WM_MOUSEMOVE, c.x, c.y);
        EXPECT_EQ(host.frame().HotButton(), c.hit) << c.x << "," << c.y;
    }
}

// The looks, at the button's corner (X, T): pressed sits one pixel right and down.
void ExpectNormal(FrameHost& host, const Button& b) {
    const int X = b.left, T = kTop;
    EXPECT_EQ(host.At(X + b.symbol.x, T + b.symbol.y), L) << b.index << " light symbol";
    // These two points lie where ExpectFramed wants the black left and bottom lines, so finding
    // the bar's colour there proves that no frame is drawn.
    EXPECT_EQ(host.At(X, T + 9), D) << b.index << " the bar, no frame";
    EXPECT_EQ(host.At(X + 9, T + 18), D) << b.index;
}
// A shift of 0 checks the hover look and 1 the pressed one. It moves every sample point, symbol
// included: Close pressed has its left line at 277 and its symbol pixel at (282, 14).
void ExpectFramed(FrameHost& host, const Button& b, int shift) {
    const int X = b.left + shift, T = kTop + shift;
    EXPECT_EQ(host.At(X + b.symbol.x, T + b.symbol.y), D) << b.index << " dark symbol";
    EXPECT_EQ(host.At(X + 9, T), kBlack) << b.index << " top";
    EXPECT_EQ(host.At(X, T + 9), kBlack) << b.index << " left";
    // The right and bottom lines stand at offset 18, one pixel past the last column and row of an
    // 18-pixel button, so a repaint has to cover 19 pixels each way, and one more for the pressed
    // shift.
    EXPECT_EQ(host.At(X + 18, T + 9), kBlack) << b.index << " right";
    EXPECT_EQ(host.At(X + 9, T + 18), kBlack) << b.index << " bottom";
    EXPECT_NE(host.At(X, T), kBlack) << b.index << " no corner";
    EXPECT_NE(host.At(X + 18, T + 18), kBlack) << b.index << " no corner";
    // Two pixels in, at half height, is past the left line. The shade is left open within a limit,
    // so the same check serves for hover and for pressed.
    const COLORREF face = host.At(X + 2, T + 9);
    EXPECT_EQ(GetRValue(face), GetBValue(face)) << b.index;
    EXPECT_GE(GetRValue(face), 0xAF) << b.index << " a light face";
}

// A fresh host for each button keeps one button's press or hover from reaching the next one's
// checks.
TEST_F(CaptionButtons, HoverPressedAndNormalLooksOfEachButton) {
    for (const Button& b : kButtons) {
        FrameHost host{HouseLook()};
        host.Show();
        ExpectNormal(host, b);
        MouseAt(host, WM_MOUSEMOVE, b.left + 9, kTop + 9);
        ExpectFramed(host, b, 0);
        MouseAt(host, WM_LBUTTONDOWN, b.left + 9, kTop + 9, MK_LBUTTON);
        ExpectFramed(host, b, 1);
        // The pressed frame's left line is at b.left + 1, so a black pixel still at b.left would
        // be a remnant of the hover frame that the repaint did not clear.
        EXPECT_EQ(host.At(b.left, kTop + 9), D) << b.index << " the unshifted frame is gone";
        // Dragging off with the button down takes the look away but not the press: the pressed
        // look comes back on return, where a forgotten press would give the hover look.
        MouseAt(host, WM_MOUSEMOVE, 100, 100, MK_LBUTTON);
        ExpectNormal(host, b);
        MouseAt(host, WM_MOUSEMOVE, b.left + 9, kTop + 9, MK_LBUTTON);
        ExpectFramed(host, b, 1); // back over its own press
        // The pointer goes off the button before the release, since a release on it would click:
        // Close would unload the host.
        MouseAt(host, WM_MOUSEMOVE, 100, 100, MK_LBUTTON);
        MouseAt(host, WM_LBUTTONUP, 100, 100);
    }
}

// No move over the bare bar comes between the two, so the single second move must both restore the
// old button and frame the new one.
TEST_F(CaptionButtons, OneMoveFromButtonToButtonSwapsTheirLooks) {
    FrameHost host{HouseLook()};
    host.Show();
    MouseAt(host, WM_MOUSEMOVE, kButtons[0].left + 9, kTop + 9);
    MouseAt(host, WM_MOUSEMOVE, kButtons[1].left + 9, kTop + 9);
    ExpectNormal(host, kButtons[0]);
    ExpectFramed(host, kButtons[1], 0);
}

TEST_F(CaptionButtons, TheScreenShowsTheHoverOnceTheQueueRuns) {
    FrameHost host{HouseLook()};
    host.Show();
    const POINT centre = OnScreen(host.frame().hWnd(), 276 + 9, kTop + 9);
    SetCursorPos(centre.x, centre.y); // the pointer stays, so no leave notice clears the hover
    MouseAt(host, WM_MOUSEMOVE, 276 + 9, kTop + 9);
    // (285, 8) is on Close's top line, which is black in the framed look alone. The wait is needed
    // because the screen changes when the paint message is handled, not when the move is.
    EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(OnScreen(host.frame().hWnd(), 276 + 9, kTop)) == kBlack; }));
    EXPECT_EQ(ScreenPixel(OnScreen(host.frame().hWnd(), 276 + 5, kTop + 5)), D);
    // The real pointer outlives the test, so it is put elsewhere before the next one starts.
    SetCursorPos(700, 500);
}

TEST_F(CaptionButtons, TooltipsAndTheHandOverAButton) {
    FrameHost host{HouseLook()};
    const auto& b = host.frame().CaptionButtons();
    EXPECT_EQ(b[0].ToolTip, L"关闭");
    EXPECT_EQ(b[2].ToolTip, L"最小化");
    MouseAt(host, WM_MOUSEMOVE, 255 + 9, kTop + 9);
    EXPECT_EQ(b[1].ToolTip, L"最大化");
    const HCURSOR hand = host.frame().ShownPointer();
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(hand, &info));
    // GetIconInfo hands over copies of the cursor's bitmaps, and the caller has to delete them.
    if (info.hbmMask) DeleteObject(info.hbmMask);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    EXPECT_EQ(info.fIcon, FALSE);
    // The hand is recognised by its hotspot, with fIcon FALSE to show that it is a cursor and not
    // an icon.
    EXPECT_EQ(info.xHotspot, 12u);
    EXPECT_EQ(info.yHotspot, 1u);
    MouseAt(host, WM_MOUSEMOVE, 100, 15);
    EXPECT_EQ(host.frame().ShownPointer(), LoadCursorW(nullptr, IDC_ARROW));
    EXPECT_EQ(host.frame().ToolTipText(), L"");
}

// What a press and its release did: the host closed, FrameCloseClick came, the window state.
struct Outcome {
    bool closed;
    int closeClicks;
    // In the expected values 0 is the state before any click and 2 the maximized one; -1 stands
    // for a closed host, whose frame is no longer asked.
    std::int32_t windowState;
};

Outcome PressMoveRelease(POINT press, POINT release) {
    FrameHost host{HouseLook()};
    host.Show();
    int clicks = 0;
    // Connected before the first mouse message, so that no click can go uncounted.
    host.frame().FrameCloseClick.Connect([&] { ++clicks; });
    MouseAt(host, WM_MOUSEMOVE, press.x, press.y);
    MouseAt(host, WM_LBUTTONDOWN, press.x, press.y, MK_LBUTTON);
    MouseAt(host, WM_MOUSEMOVE, release.x, release.y, MK_LBUTTON);
    MouseAt(host, WM_LBUTTONUP, release.x, release.y);
    // This test comes before any further use of the frame, because a click on Close has unloaded
    // the host by now.
    if (!host.loaded()) return {true, clicks, -1};
    EXPECT_EQ(host.frame().PressedButton(), -1);
    return {false, clicks, host.frame().WindowState()};
}

TEST_F(CaptionButtons, APressActsWhereItWasReleasedOnlyWhenItBeganThereOrOnNoButton) {
    constexpr POINT close{285, 17}, maximize{264, 17}, client{100, 100}, outside{-40, -40};
    struct Case {
        POINT press, release;
        Outcome expected;
    };
    // The pair client to close is the surprising one: the press at (100, 100) began on no button,
    // so the release on Close still closes with one click. Close to maximize does nothing, because
    // the press belongs to another button.
    for (const Case& c :
         {Case{close, close, {true, 1, -1}}, Case{close, maximize, {false, 0, 0}}, Case{client, close, {true, 1, -1}},
          Case{close, outside, {false, 0, 0}}, Case{maximize, maximize, {false, 0, 2}}}) {
        const Outcome o = PressMoveRelease(c.press, c.release);
        EXPECT_EQ(o.closed, c.expected.closed) << c.press.x << " -> " << c.release.x;
        EXPECT_EQ(o.closeClicks, c.expected.closeClicks) << c.press.x << " -> " << c.release.x;
        EXPECT_EQ(o.windowState, c.expected.windowState) << c.press.x << " -> " << c.release.x;
    }
}

TEST_F(CaptionButtons, PressOnCloseAndReleaseOnMaximizeShowsMaximizeHovered) {
    FrameHost host{HouseLook()};
    host.Show();
    MouseAt(host, WM_MOUSEMOVE, 285, 17);
    MouseAt(host, WM_LBUTTONDOWN, 285, 17, MK_LBUTTON);
    MouseAt(host, WM_MOUSEMOVE, 264, 17, MK_LBUTTON);
    ExpectNormal(host, kButtons[1]); // a press that began elsewhere
    MouseAt(host, WM_LBUTTONUP, 264, 17);
    // No move follows the release, so the release itself has to work out the hover anew.
    ExpectFramed(host, kButtons[1], 0);
}

TEST_F(CaptionButtons, AButtonPressKeepsTheMouseAndLosingItEndsThePress) {
    FrameHost host{HouseLook()};
    host.Show();
    MouseAt(host, WM_MOUSEMOVE, 285, 17);
    MouseAt(host, WM_LBUTTONDOWN, 285, 17, MK_LBUTTON);
    EXPECT_EQ(GetCapture(), host.frame().hWnd()) << "the release must come back to the frame";
    EXPECT_EQ(host.frame().PressedButton(), 0);
    // Windows tells the window that loses the capture before ReleaseCapture returns, so the press
    // is already over on the next line with no message loop run.
    ReleaseCapture();
    EXPECT_EQ(host.frame().PressedButton(), -1);
    MouseAt(host, WM_MOUSEMOVE, 100, 100);
    MouseAt(host, WM_MOUSEMOVE, 285, 17);
    ExpectFramed(host, kButtons[0], 0); // hover, not pressed
    MouseAt(host, WM_MOUSEMOVE, 100, 100);
    MouseAt(host, WM_LBUTTONDOWN, 100, 100, MK_LBUTTON);
    EXPECT_NE(GetCapture(), host.frame().hWnd()) << "a press off the buttons lets the mouse go";
    MouseAt(host, WM_LBUTTONUP, 100, 100);
}

// The right button's release must drop the left button's press without acting on Close, so the
// host is still loaded afterwards.
TEST_F(CaptionButtons, ARightReleaseOverAButtonOnlyEndsThePress) {
    FrameHost host{HouseLook()};
    MouseAt(host, WM_MOUSEMOVE, 285, 17);
    MouseAt(host, WM_LBUTTONDOWN, 285, 17, MK_LBUTTON);
    MouseAt(host, WM_RBUTTONUP, 285, 17);
    EXPECT_TRUE(host.loaded());
    EXPECT_EQ(host.frame().PressedButton(), -1);
    EXPECT_TRUE(Popups().empty()) << "no menu over the buttons";
}

TEST_F(CaptionButtons, AHostThatCancelsTheCloseStaysAliveAndItsBarFollowsActivation) {
    FrameHost host{HouseLook()};
    host.form().QueryUnload.Connect([](bool& cancel, UnloadMode) { cancel = true; });
    // The host is made active first, so that the later Activate(false) is a real change for the
    // bar to follow.
    host.Activate(true);
    MouseAt(host, WM_MOUSEMOVE, 285, 17);
    MouseAt(host, WM_LBUTTONDOWN, 285, 17, MK_LBUTTON);
    MouseAt(host, WM_LBUTTONUP, 285, 17);
    ASSERT_TRUE(host.loaded());
    host.Activate(false);
    EXPECT_FALSE(host.frame().HostActive()) << "the bar still washes out";
    // The refusal is taken away before the host goes out of scope, so that it cannot cancel an
    // unload asked for during the teardown.
    host.form().QueryUnload.Clear();
}

TEST_F(CaptionButtons, TheClickThatActivatesTheHostStillPressesTheButton) {
    FrameHost host{HouseLook()};
    host.Show();
    host.Activate(false);
    // x 243 is Minimize's middle, 234 + 9. No second move is sent after the activation, so the
    // press must find the button without one.
    MouseAt(host, WM_MOUSEMOVE, 243, 17);
    host.Activate(true); // activation repaints the bar between the pointer's arrival and its press
    MouseAt(host, WM_LBUTTONDOWN, 243, 17, MK_LBUTTON);
    MouseAt(host, WM_LBUTTONUP, 243, 17);
    EXPECT_EQ(host.form().GetWindowState(), forms::WindowState::Minimized);
}

// No move comes before the press either, so the press too has to be judged by its own point. The
// late move leaves the pointer on no button, and the release at 243 still minimizes.
TEST_F(CaptionButtons, TheReleasesOwnPointDecidesNotAMoveThatCameLate) {
    FrameHost host{HouseLook()};
    host.Show();
    MouseAt(host, WM_LBUTTONDOWN, 243, 17, MK_LBUTTON);
    MouseAt(host, WM_MOUSEMOVE, 100, 100, MK_LBUTTON); // a motion from before the press, handed on late
    MouseAt(host, WM_LBUTTONUP, 243, 17);
    EXPECT_EQ(host.form().GetWindowState(), forms::WindowState::Minimized);
}

TEST_F(CaptionButtons, MinimizeMinimisesTheHostAndLeavesTheFramesState) {
    FrameHost host{HouseLook()};
    host.Show();
    MouseAt(host, WM_MOUSEMOVE, 243, 17);
    MouseAt(host, WM_LBUTTONDOWN, 243, 17, MK_LBUTTON);
    MouseAt(host, WM_LBUTTONUP, 243, 17);
    EXPECT_EQ(host.form().GetWindowState(), forms::WindowState::Minimized);
    // Minimizing shows in the host form's state alone, whereas a click on Maximize sets the
    // frame's own WindowState to 2.
    EXPECT_EQ(host.frame().WindowState(), 0);
}

} // namespace
} // namespace tarvolin::test

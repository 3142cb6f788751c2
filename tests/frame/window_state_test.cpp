// Maximising onto the work area and back to the normal place, by the button, the bar's double click
// and the property; the menu items that follow the state; a host the system itself maximised.
#include <gtest/gtest.h>

#include "forms/intrinsic/picture_box.h"
#include "tests/frame/frame_fixture.h"
#include "tests/frame/frame_mouse.h"

namespace tarvolin::test {
namespace {

using forms::PropertyBag;
using forms::TwipsRect;
using forms::WindowState;

// A click at the centre of the Maximize/Restore button, wherever the host's size put it.
void ClickMaximize(FrameHost& host) {
    // The place is read from the button at each call because maximising moves it. Adding 9 pixels
    // to its left and top edge lands inside the button.
    const int x = host.frame().CaptionButtons()[1].Left + 9, y = host.frame().CaptionButtons()[1].Top + 9;
    MouseAt(host, WM_MOUSEMOVE, x, y);
    MouseAt(host, WM_LBUTTONDOWN, x, y, MK_LBUTTON);
    MouseAt(host, WM_LBUTTONUP, x, y);
    // Takes the pointer off the button again, so that the next click starts from outside it.
    MouseAt(host, WM_MOUSEMOVE, 100, 100);
}

// The const_cast is needed because form() is not a const member; the rectangle is only read.
void ExpectRect(const FrameHost& host, TwipsRect expected, const char* what) {
    const TwipsRect& r = const_cast<FrameHost&>(host).form().Rect();
    EXPECT_EQ(r.left, expected.left) << what;
    EXPECT_EQ(r.top, expected.top) << what;
    EXPECT_EQ(r.width, expected.width) << what;
    EXPECT_EQ(r.height, expected.height) << what;
}

// Enabled flags of Restore, Move, Size and Maximize.
std::vector<bool> MenuSet(SkinFrame& frame) {
    std::vector<bool> set;
    for (int item : {0, 1, 2, 4})
        set.push_back(std::get<bool>(frame.GetMenuItemValue(static_cast<std::int16_t>(item), 1)));
    return set;
}
// The values follow the order of MenuSet. A normal frame allows all but Restore, a maximised one
// allows Restore alone.
const std::vector<bool> kNormalSet{false, true, true, true}, kMaximisedSet{true, false, false, false};

class WindowStates : public FrameTest {};

TEST_F(WindowStates, MaximiseFillsTheWorkAreaInTwips) {
    struct Case {
        RECT workArea;
        TwipsRect expected;
    };
    // Pixels become twips at 15 each: 1024 * 15 = 15360 and 738 * 15 = 11070. In the second row
    // the left edge is 60 * 15 = 900 and the width (1024 - 60) * 15 = 14460, so an offset work
    // area must shorten the width too.
    for (const Case& c :
         {Case{{0, 0, 1024, 738}, {0, 0, 15360, 11070}}, Case{{60, 0, 1024, 768}, {900, 0, 14460, 11520}}}) {
        Desktop().workArea = c.workArea;
        FrameHost host{HouseLook()};
        ClickMaximize(host);
        EXPECT_EQ(host.frame().WindowState(), 2);
        ExpectRect(host, c.expected, "on the work area");
        EXPECT_EQ(host.frame().Width(), host.form().ScaleWidth()) << "the frame refits";
    }
}

TEST_F(WindowStates, MaximiseMatchesTheSystemsWorkArea) {
    // This asks the system directly and leaves Desktop().workArea alone, so the frame's result is
    // compared with the real work area and not with a rectangle set here.
    RECT area{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0));
    FrameHost host{HouseLook()};
    ClickMaximize(host);
    ExpectRect(host, {Twips(area.left), Twips(area.top), Twips(area.right - area.left), Twips(area.bottom - area.top)},
               "the system's work area");
}

TEST_F(WindowStates, RestoreReturnsToTheNormalPlaceOrCentresOnTheScreen) {
    Desktop().workArea = RECT{0, 0, 1024, 738};
    {
        FrameHost host{HouseLook()};
        // A place away from the corner tells a true return from a fall back to (0, 0).
        host.form().Move(Twips(40), Twips(30));
        // The order matters: the host is moved first, then this mouse move lets the frame note the
        // new place, and only then is it maximised.
        MouseAt(host, WM_MOUSEMOVE, 100, 100, MK_LBUTTON); // remembered
        ClickMaximize(host);
        EXPECT_EQ(MenuSet(host.frame()), kMaximisedSet);
        ClickMaximize(host);
        EXPECT_EQ(host.frame().WindowState(), 0);
        EXPECT_EQ(MenuSet(host.frame()), kNormalSet);
        ExpectRect(host, {Twips(40), Twips(30), Twips(300), Twips(200)}, "back where it was");
    }
    // This host gets no mouse move before it is maximised, so no normal place is remembered and
    // the start-up position decides where it returns to.
    FrameHost host{HouseLook()};
    host.form().SetStartUpPosition(forms::StartUpPosition::CenterScreen);
    ClickMaximize(host);
    ClickMaximize(host);
    // Doubles keep the half pixel when the screen size is odd. On a 1024 by 768 screen the window
    // would land at pixel (362, 284).
    const double sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    ExpectRect(host, {Twips((sw - 300) / 2), Twips((sh - 200) / 2), Twips(300), Twips(200)}, "centred");
}

TEST_F(WindowStates, AMaximisedFrameShowsTheRestoreSymbolAndTip) {
    Desktop().workArea = RECT{0, 0, 1024, 738};
    FrameHost host{HouseLook()};
    ClickMaximize(host);
    const auto& button = host.frame().CaptionButtons()[1];
    const int X = button.Left, T = button.Top;
    EXPECT_EQ(host.At(X + 10, T + 4), 0xFFFFFFu) << "the back window's top edge";
    EXPECT_NE(host.At(X + 6, T + 5), 0xFFFFFFu) << "no Maximize edge";
    // The tip is checked with the pointer on the button, so the move comes first.
    MouseAt(host, WM_MOUSEMOVE, X + 9, T + 9);
    EXPECT_EQ(button.ToolTip, L"向下还原");
}

TEST_F(WindowStates, TheBarsDoubleClickToggles) {
    Desktop().workArea = RECT{0, 0, 1024, 738};
    FrameHost host{HouseLook()};
    // This is the sequence Windows sends for a double click: the second press arrives as
    // WM_LBUTTONDBLCLK in place of another WM_LBUTTONDOWN.
    MouseAt(host, WM_MOUSEMOVE, 100, 10);
    MouseAt(host, WM_LBUTTONDOWN, 100, 10, MK_LBUTTON);
    MouseAt(host, WM_LBUTTONUP, 100, 10);
    MouseAt(host, WM_LBUTTONDBLCLK, 100, 10, MK_LBUTTON);
    MouseAt(host, WM_LBUTTONUP, 100, 10);
    EXPECT_EQ(host.frame().WindowState(), 2);
}

TEST_F(WindowStates, WhileMaximisedTheGripsStartNothing) {
    Desktop().workArea = RECT{0, 0, 1024, 738};
    FrameHost host{HouseLook()};
    ClickMaximize(host);
    auto& grip = host.form().Get<forms::PictureBox>(L"m_picRight");
    EXPECT_TRUE(grip.Visible()) << "shown again on the work area";
    // The messages go straight to the grip's own window, in its client coordinates. Neither the
    // hover may change the pointer nor the press start a resize.
    SendMessageW(grip.hWnd(), WM_MOUSEMOVE, 0, MAKELPARAM(1, 10));
    EXPECT_EQ(grip.MousePointer(), 0);
    SendMessageW(grip.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 10));
    EXPECT_EQ(host.frame().ResizeMode(), 0);
    SendMessageW(grip.hWnd(), WM_LBUTTONUP, 0, MAKELPARAM(1, 10));
}

TEST_F(WindowStates, AHostTheSystemMaximisedIsNotMoved) {
    FrameHost host{HouseLook()};
    host.Show();
    MouseAt(host, WM_MOUSEMOVE, 100, 100); // the grips
    // The form is maximised directly, past the frame, so the click that follows meets a host which
    // already fills its place.
    host.form().SetWindowState(WindowState::Maximized);
    const TwipsRect before = host.form().Rect();
    // The unchanged counter proves more than the unchanged rectangle: the frame did not even ask
    // for the work area.
    const int reads = Desktop().workAreaReads;
    ClickMaximize(host);
    EXPECT_EQ(MenuSet(host.frame()), kMaximisedSet);
    EXPECT_FALSE(host.form().Get<forms::PictureBox>(L"m_picRight").Visible());
    EXPECT_EQ(Desktop().workAreaReads, reads);
    ExpectRect(host, before, "where the system put it");
}

TEST_F(WindowStates, AMinimisedFrameMinimisesTheHostAgainWithoutARefit) {
    PropertyBag settings = HouseLook();
    // State 1 is minimised and is applied while the host is built, so the form is already
    // minimised on the next check.
    settings.Set(L"windowstate", 1);
    FrameHost host{settings};
    EXPECT_EQ(host.form().GetWindowState(), WindowState::Minimized);
    host.form().SetWindowState(WindowState::Normal);
    // The form is back to normal but the frame's own state is still 1. That state wins over the
    // click: the host is minimised again and the state does not become 2.
    ClickMaximize(host);
    EXPECT_EQ(host.form().GetWindowState(), WindowState::Minimized);
    EXPECT_EQ(host.frame().WindowState(), 1);
}

// A cursor set over the minimised host (a menu tracked for it while it is hidden) leaves the frame its size: the
// host comes back framed, its controls in sight.
TEST_F(WindowStates, TheFrameKeepsItsSizeWhileTheHostIsMinimised) {
    FrameHost host{HouseLook()};
    host.Show();
    host.form().SetWindowState(WindowState::Minimized);
    // A refit at this moment would take over the minimised host's measurements; the checks after
    // the return expect the full 300 by 200 pixels.
    host.SendHost(WM_SETCURSOR, reinterpret_cast<WPARAM>(host.form().hWnd()), HTCAPTION);
    host.form().SetWindowState(WindowState::Normal);
    EXPECT_EQ(host.frame().Width(), Twips(300));
    EXPECT_EQ(host.frame().Height(), Twips(200));
}

TEST_F(WindowStates, AStoredMaximisedStateTakesEffectAtTheFirstMoveOnce) {
    Desktop().workArea = RECT{0, 0, 1024, 738};
    PropertyBag settings = HouseLook();
    // A stored state 2 waits for the host's first move. The position (10, 10) given there is then
    // replaced by the work area.
    settings.Set(L"windowstate", 2);
    FrameHost host{settings};
    const int reads = Desktop().workAreaReads;
    host.form().Move(Twips(10), Twips(10));
    // Going onto the work area is itself a move of the host. Had it triggered the step a second
    // time, the counter would have risen by 2.
    EXPECT_EQ(Desktop().workAreaReads, reads + 1) << "our own move onto the work area does not start it again";
    ExpectRect(host, {0, 0, 15360, 11070}, "on the work area");
    EXPECT_EQ(MenuSet(host.frame()), kMaximisedSet);
}

TEST_F(WindowStates, TheWindowStatePropertyAppliesAtOnce) {
    Desktop().workArea = RECT{0, 0, 1024, 738};
    FrameHost host{HouseLook()};
    host.frame().SetWindowState(2);
    ExpectRect(host, {0, 0, 15360, 11070}, "maximised");
    host.frame().SetWindowState(0);
    // No place was remembered and no centring was asked for, so the host returns to the corner
    // with its old size.
    ExpectRect(host, {0, 0, Twips(300), Twips(200)}, "restored");
    EXPECT_EQ(MenuSet(host.frame()), kNormalSet);
}

} // namespace
} // namespace tarvolin::test

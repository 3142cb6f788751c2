// The hover mark in a real window: the poll timer of the strip's own window, through the hook.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "tests/support/pixels.h"
#include "tests/support/wait.h"
#include "tests/tabstrip/strip_window.h"

namespace tarvolin::test {
namespace {

// The main window's strip turned to theme 1: the poll timer of its own window, through the hook.
class HoverInWindow : public ::testing::Test {
protected:
    void SetUp() override { w.strip().SetTabTheme(1); }
    void TearDown() override { SetCursorPos(0, 0); }
    void PointAt(POINT client) const {
        ClientToScreen(w.window(), &client);
        SetCursorPos(client.x, client.y);
    }
    // Pumps messages until the band pixel shows want or the deadline has passed.
    bool WaitFor(POINT band, COLORREF want) const {
        return PumpUntil([&] { return w.Surface(band.x, band.y) == want; });
    }
    // Time enough for the strip's 10 ms poll to have run, had it been left running.
    static void PumpWhileAPollCouldRun() {
        TickCounter clock(10);
        ASSERT_TRUE(clock.PumpTicks(10));
    }

    StripWindow w;
};

TEST_F(HoverInWindow, TheMarkStaysWhileThePointerIsOnItsTabAndGoesWhenItLeaves) {
    const RECT tab = w.strip().Tabs()[3].TabRect;
    const POINT band{(tab.left + tab.right) / 2, tab.top + 2};
    const COLORREF clean = w.Surface(band.x, band.y);
    PointAt(POINT{tab.right, tab.bottom}); // the mark's right and bottom edges count as inside
    w.Send(WM_MOUSEMOVE, 0, MAKELPARAM(band.x, 10));
    ASSERT_NE(w.Surface(band.x, band.y), clean);
    WindowTimerTicks polls(w.window(), 0);
    ASSERT_TRUE(polls.PumpTicks(3)) << "the poll runs";
    EXPECT_NE(w.Surface(band.x, band.y), clean) << "the poll keeps the mark while the pointer is on it";
    SetCursorPos(0, 0); // off the window
    EXPECT_TRUE(WaitFor(band, clean)) << "and takes it away once it has left";
}

TEST_F(HoverInWindow, APaintOverAHoverMarkEndsItsPoll) {
    const RECT tab = w.strip().Tabs()[3].TabRect;
    PointAt(POINT{(tab.left + tab.right) / 2, 10});
    w.Send(WM_MOUSEMOVE, 0, MAKELPARAM((tab.left + tab.right) / 2, 10));
    WindowTimerTicks polls(w.window(), 0);
    ASSERT_TRUE(polls.PumpTicks(2)); // the pointer's own moves, and ticks that keep the mark
    w.strip().Refresh(); // covers the hover mark and draws the active tab's
    const auto painted = PixelsOf(w.control().SurfaceDC(), 345, 30);
    SetCursorPos(0, 0);
    PumpWhileAPollCouldRun();
    EXPECT_FALSE(KillTimer(w.window(), 0)) << "the poll has ended";
    EXPECT_EQ(PixelsOf(w.control().SurfaceDC(), 345, 30), painted) << "no poll draws the covered mark again";
}

TEST_F(HoverInWindow, ALeftPressEndsThePollAndTheSwitchPaintsOverTheMark) {
    SetCursorPos(0, 0);
    const POINT at = w.TabPoint(2);
    w.Send(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    w.Click(at);
    ASSERT_EQ(w.strip().ActiveTab(), 2);
    const auto painted = PixelsOf(w.control().SurfaceDC(), 345, 30);
    PumpWhileAPollCouldRun();
    EXPECT_FALSE(KillTimer(w.window(), 0)) << "the poll has ended";
    EXPECT_EQ(PixelsOf(w.control().SurfaceDC(), 345, 30), painted) << "no poll step after the press";
}

} // namespace
} // namespace tarvolin::test

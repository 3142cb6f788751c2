// The hover mark of theme 1 ends whenever the mouse leaves the strip, whatever came before: real input
// through the input queue, the tab row read from the screen.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/box_closer.h"
#include "tests/support/mouse_steps.h"
#include "tests/support/screen.h"
#include "tests/support/wait.h"
#include "tests/tabstrip/strip_window.h"

namespace tarvolin::test {
namespace {

constexpr POINT kAway{700, 500}, kAwayToo{720, 520};

class StripHoverEnds : public ::testing::Test {
protected:
    void SetUp() override {
        SetCursorPos(kAway.x, kAway.y);
        w.strip().SetTabTheme(1);
        PumpUntil([] { return true; });
        events = std::make_unique<StripEvents>(w.strip());
    }
    void TearDown() override { SetCursorPos(kAway.x, kAway.y); }

    POINT OnTab(long i) const {
        const POINT at = w.TabPoint(i);
        return OnScreen(w.window(), at.x, at.y);
    }
    // The middle of the band that a mark draws under a tab's top edge, on the screen.
    std::vector<COLORREF> Bands() const {
        std::vector<COLORREF> bands;
        for (long i = 0; i < w.strip().TabCount(); ++i) {
            const RECT r = w.strip().Tabs()[static_cast<std::size_t>(i)].TabRect;
            for (int y = r.top + 1; y <= r.top + 3; ++y)
                bands.push_back(
                    i == w.strip().ActiveTab() ? 0 : ScreenPixel(OnScreen(w.window(), (r.left + r.right) / 2, y)));
        }
        return bands;
    }
    // No hover mark on the screen: the inactive tabs' bands are those of a fresh paint.
    bool NoMark() {
        const std::vector<COLORREF> shown = Bands();
        w.strip().Refresh();
        PumpUntil([] { return true; });
        return Bands() == shown;
    }
    // What every sequence ends with, once the system has had the time to see the pointer gone: no mark;
    // then the pointer on tab 3 marks it, and leaving the window straight from there takes the mark away
    // again; the strip says when the mouse came and went.
    void ExpectTheMarkEndsAgain(const char* after) {
        LetTheLeaveWatchRun();
        EXPECT_TRUE(NoMark()) << after << ": a hover mark stays";
        const std::vector<COLORREF> clean = Bands();
        events->log.clear();
        ASSERT_TRUE(mouse.MoveTo(OnTab(3))) << after;
        ASSERT_TRUE(PumpUntil([&] { return Bands() != clean; })) << after << ": the entry marks the tab";
        mouse.MoveAway(kAway);
        EXPECT_TRUE(PumpUntil([&] { return Bands() == clean; })) << after << ": leaving straight out ends it";
        EXPECT_TRUE(PumpUntil([&] { return !events->log.empty() && events->log.back() == "MouseLeave"; }))
            << after << ": no leave notice";
        std::erase(events->log, "MouseMove");
        EXPECT_EQ(events->log, (std::vector<std::string>{"MouseEnter", "MouseLeave"})) << after;
    }

    StripWindow w;
    std::unique_ptr<StripEvents> events;
    MouseSteps mouse;
};

TEST_F(StripHoverEnds, AfterAPressDraggedOutOfTheWindowOrOntoAChild) {
    // a child control on the page, as the main window's strip holds its text boxes
    HWND child = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 40, 60, 100, 20, w.window(), nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    const struct {
        const char* where;
        POINT first, second;
    } drags[] = {{"out of the window", kAway, kAwayToo},
                 {"onto a child control", OnScreen(child, 20, 10), OnScreen(child, 30, 12)}};
    long tab = 1;
    for (const auto& drag : drags) {
        ASSERT_TRUE(mouse.MoveTo(OnTab(tab))) << drag.where;
        ASSERT_TRUE(mouse.Press(OnTab(tab))) << drag.where;
        ASSERT_EQ(w.strip().ActiveTab(), tab) << drag.where;
        ASSERT_TRUE(mouse.MoveTo(drag.first)) << drag.where << ": the strip holds the mouse";
        LetTheLeaveWatchRun();
        ASSERT_TRUE(mouse.MoveTo(drag.second)) << drag.where;
        ASSERT_TRUE(mouse.Release(drag.second)) << drag.where;
        mouse.MoveAway(kAway);
        ExpectTheMarkEndsAgain(drag.where);
        ++tab;
    }
    DestroyWindow(child);
}

TEST_F(StripHoverEnds, WhenABoxOpensOverAMark) {
    const std::vector<COLORREF> clean = Bands();
    ASSERT_TRUE(mouse.MoveTo(OnTab(3)));
    ASSERT_TRUE(PumpUntil([&] { return Bands() != clean; }));
    EXPECT_TRUE(BoxUpUntil([&] { return Bands() == clean; })) << "the box takes the mouse from the window";
    mouse.MoveAway(kAwayToo);
    ExpectTheMarkEndsAgain("the box");
}

TEST_F(StripHoverEnds, WhenTheWindowIsHiddenAndShownAgain) {
    const std::vector<COLORREF> clean = Bands();
    ASSERT_TRUE(mouse.MoveTo(OnTab(3)));
    ASSERT_TRUE(PumpUntil([&] { return Bands() != clean; }));
    w.form().Hide();
    mouse.MoveAway(kAwayToo);
    LetTheLeaveWatchRun();
    ShowWindow(w.form().hWnd(), SW_SHOWNA);
    ExpectTheMarkEndsAgain("hidden and shown");
}

} // namespace
} // namespace tarvolin::test

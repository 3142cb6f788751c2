// The strip in a real window under Wine: input through its window's messages, the rest through
// the hook on its own window and its host's.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

#include "tests/tabstrip/strip_window.h"

namespace tarvolin::test {
namespace {

using Log = std::vector<std::string>;

// Packs a client point as mouse messages carry it, x in the low word and y in the high word.
LPARAM At(POINT pt) {
    return MAKELPARAM(pt.x, pt.y);
}

// The member order matters: events connects to the strip inside w, so w has to be built first.
class StripInput : public ::testing::Test {
protected:
    void TearDown() override { SetCursorPos(0, 0); }

    StripWindow w;
    StripEvents events{w.strip()};
};

// The switch happens during the press, between MouseDown and MouseUp. BeforeTabSwitch names the
// tab being entered, while TabSwitch names the one that was left.
TEST_F(StripInput, AClickSelectsATabAfterMouseDownAndThePagesFollow) {
    w.Click(w.TabPoint(2));
    EXPECT_EQ(events.log, (Log{"MouseDown(1)", "BeforeTabSwitch(2)", "TabSwitch(0)", "MouseUp(1)", "Click"}));
    EXPECT_EQ(w.strip().ActiveTab(), 2);
    EXPECT_EQ(w.PageLeft(2), 0) << "tab 2's control on the page";
    // A control sits at (active tab - own tab) * kBand from its place on the page. With tab 2
    // active, tab 0's control is at 2 * kBand and tab 5's at -3 * kBand, both out of view.
    EXPECT_EQ(w.PageLeft(0), 2 * kBand);
    EXPECT_EQ(w.PageLeft(5), -3 * kBand);
    const RECT active = w.strip().Tabs()[2].TabRect;
    EXPECT_EQ(active.top, 0);
    EXPECT_EQ(w.Surface(active.left + 5, 21), 0x00F4F4F4u) << "drawn open into the page";
}

// Tab 0 is active at the start of every row, so a wrong switch would be logged as TabSwitch(0).
TEST_F(StripInput, WhatAClickDoesNotSelect) {
    w.strip().SetTabEnabled(3, false);
    const struct {
        const char* what;
        POINT at;
        int button;
    } cases[] = {
        {"the active tab", w.TabPoint(0), 1},
        {"a disabled tab", w.TabPoint(3), 1},
        {"a right click", w.TabPoint(2), 2},
        {"below the taller tab", POINT{w.TabPoint(2).x, 21}, 1},
    };
    for (const auto& c : cases) {
        events.log.clear();
        w.Click(c.at, c.button);
        EXPECT_EQ(w.strip().ActiveTab(), 0) << c.what;
        // MouseDown is still raised in each row, which shows that the click reached the strip and
        // only the selection was withheld.
        EXPECT_EQ(events.log.at(0), c.button == 1 ? "MouseDown(1)" : "MouseDown(2)") << c.what;
        EXPECT_EQ(std::count(events.log.begin(), events.log.end(), "TabSwitch(0)"), 0) << c.what;
    }
}

// A step goes to the direct neighbour, wrapping at both ends, and a disabled neighbour is not
// skipped: from tab 0 with tab 1 disabled, Right stays on 0 and does not go on to 2. A shift value
// of 2 stands for Ctrl.
TEST_F(StripInput, ArrowsAndCtrlPagesWrapAndADisabledNeighbourBlocks) {
    const struct {
        long from;
        long disabled;
        UINT key;
        int shift;
        long to;
    } cases[] = {
        {5, -1, VK_RIGHT, 0, 0},   {0, -1, VK_LEFT, 0, 5},  {2, -1, VK_RIGHT, 1, 3}, // with or without modifiers
        {5, -1, VK_NEXT, 2, 0},    {0, -1, VK_PRIOR, 2, 5}, {3, -1, VK_NEXT, 0, 3},  // PgDn only with Ctrl
        {0, 1, VK_RIGHT, 0, 0},    {2, 1, VK_LEFT, 0, 2},   {0, 5, VK_PRIOR, 2, 0},
    };
    for (const auto& c : cases) {
        // Also enables again the tab that the previous row disabled.
        for (long i = 0; i < 6; ++i)
            w.strip().SetTabEnabled(i, i != c.disabled);
        w.strip().SetActiveTab(c.from);
        // Cleared after SetActiveTab, whose own switch events do not belong to the key.
        events.log.clear();
        w.Key(c.key, c.shift);
        EXPECT_EQ(w.strip().ActiveTab(), c.to) << "from " << c.from << " key " << c.key;
        EXPECT_EQ(w.PageLeft(c.to), 0) << "from " << c.from << " key " << c.key;
        const std::string keyDown = "KeyDown(" + std::to_string(c.key) + "," + std::to_string(c.shift) + ")";
        ASSERT_FALSE(events.log.empty());
        EXPECT_EQ(events.log.back(), keyDown) << "raised after the step, and when nothing moves";
    }
}

TEST_F(StripInput, TheWheel) {
    // The delta travels in the high word of wParam; the cast to WORD keeps the bits of a negative
    // value, so -120 goes out as 0xFF88.
    const auto wheel = [&](short delta) { w.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), 0); };
    w.strip().SetActiveTab(5);
    events.log.clear();
    wheel(-120); // towards the user on the last tab: on to the first
    EXPECT_EQ(w.strip().ActiveTab(), 0);
    EXPECT_EQ(events.log, (Log{"MouseScrollUp", "BeforeTabSwitch(0)", "TabSwitch(5)"}));
    events.log.clear();
    // Unlike the arrow keys, the wheel does not wrap backwards. The scroll event is raised even
    // though no tab changes.
    wheel(120); // away from the user on the first tab: nowhere
    EXPECT_EQ(w.strip().ActiveTab(), 0);
    EXPECT_EQ(events.log, Log{"MouseScrollDown"});
    w.strip().SetActiveTab(3);
    wheel(120);
    EXPECT_EQ(w.strip().ActiveTab(), 2);

    // Two turns that must do nothing at all, not even raise a scroll event: the first with the
    // wheel switched off, the second with it on again but the active tab, 2, disabled.
    events.log.clear();
    w.strip().SetUseMouseWheelScroll(false);
    wheel(-120);
    w.strip().SetUseMouseWheelScroll(true);
    w.strip().SetTabEnabled(2, false);
    wheel(-120);
    EXPECT_EQ(w.strip().ActiveTab(), 2);
    EXPECT_TRUE(events.log.empty());
}

// Only the leave notice arms MouseEnter again, so the second move raises MouseMove alone.
// MouseMove comes before the MouseEnter of the same message.
TEST_F(StripInput, MouseEnterAtTheFirstMoveAndAgainAfterTheLeaveNotice) {
    const POINT inside{200, 80};
    w.MoveTo(inside);
    w.MoveTo(inside);
    w.Send(WM_MOUSELEAVE);
    w.MoveTo(inside);
    EXPECT_EQ(events.log, (Log{"MouseMove", "MouseEnter", "MouseMove", "MouseLeave", "MouseMove", "MouseEnter"}));
}

// The first point inside the box raises ControlBoxEnter, the second ControlBoxHover, and the first
// point outside ControlBoxExit. The last move, still outside, adds nothing.
TEST_F(StripInput, CloseBoxEnterHoverAndExit) {
    TabStrip& strip = w.strip();
    strip.SetUseControlBox(true);
    // Read after the close boxes are switched on, so that the rectangle belongs to the layout
    // being tested.
    const RECT box = strip.Tabs()[2].CloseBoxRect;
    const POINT outside{box.left - 3, box.top + 4}, in{box.left + 4, box.top + 4}, in2{box.left + 5, box.top + 5};
    const COLORREF normal = w.Surface(box.left + 1, box.bottom - 2);
    for (POINT pt : {outside, in, in2})
        w.MoveTo(pt);
    const COLORREF dark = w.Surface(box.left + 1, box.bottom - 2);
    for (POINT pt : {outside, outside})
        w.MoveTo(pt);
    std::erase(events.log, "MouseMove");
    EXPECT_EQ(events.log, (Log{"MouseEnter", "ControlBoxEnter", "ControlBoxHover", "ControlBoxExit"}));
    EXPECT_NE(dark, normal) << "the hovered box darkens to its bottom";
    EXPECT_EQ(w.Surface(box.left + 1, box.bottom - 2), normal) << "and is normal again once left";
}

// Close boxes in theme 2 on tabs 0 to 5, tab 0 shown.
class CloseBoxClicks : public StripInput {
protected:
    void SetUp() override { w.strip().SetUseControlBox(true); }
    // Uses the box as it lies at the time of the call; a press may activate the tab and change its
    // layout, so the tests take the point beforehand.
    POINT BoxPoint(long tab) const {
        const RECT& box = w.strip().Tabs().at(static_cast<std::size_t>(tab)).CloseBoxRect;
        return POINT{box.left + 5, 10}; // inside the box before and after its tab turns active
    }
    void Press(POINT at) { w.Send(WM_LBUTTONDOWN, MK_LBUTTON, At(at)); }
    void Release(POINT at) { w.Send(WM_LBUTTONUP, 0, At(at)); }
};

// The press first selects the tab and only then reports the box. The release raises the ordinary
// MouseUp and Click before the box event, and the removal comes last.
TEST_F(CloseBoxClicks, PressAndReleaseOnTheBoxOfAnInactiveTabSelectsItThenRemovesIt) {
    const POINT box3 = BoxPoint(3);
    Press(box3);
    Release(box3);
    EXPECT_EQ(events.log, (Log{"MouseDown(1)", "BeforeTabSwitch(3)", "TabSwitch(0)", "ControlBoxMouseDown",
                               "MouseUp(1)", "Click", "ControlBoxMouseUp", "TabRemove(3)"}));
    EXPECT_EQ(w.strip().TabCount(), 5);
    EXPECT_EQ(w.strip().TabCaption(3), L"关于软件");
    // The index stays at 3 while the tabs behind it move down by one, so the former tab 4 is now
    // shown. PageLeft still goes by the control's original number, hence the 4 below.
    EXPECT_EQ(w.strip().ActiveTab(), 3) << "the tab that followed it";
    EXPECT_EQ(w.PageLeft(4), 0) << "the former tab 4's control";
}

TEST_F(CloseBoxClicks, OnlyAPressAndReleaseOnTheSameBoxOfAnEnabledTabRemoves) {
    const struct {
        const char* what;
        long pressOn, releaseOn; // -1: outside every box
        long disabled;
        bool removed;
    } cases[] = {
        {"pressed elsewhere", -1, 0, -1, false},
        {"released on another box", 0, 1, -1, false},
        {"released outside", 0, -1, -1, false},
        {"a disabled tab's box", 4, 4, 4, false},
        {"the active tab's box", 0, 0, -1, true},
    };
    for (const auto& c : cases) {
        // Each row gets a fresh window, since a press may switch tabs and the last row removes
        // one.
        StripWindow host;
        host.strip().SetUseControlBox(true);
        if (c.disabled >= 0) host.strip().SetTabEnabled(c.disabled, false);
        const auto point = [&](long tab) {
            if (tab < 0) return POINT{200, 80};
            const RECT& box = host.strip().Tabs().at(static_cast<std::size_t>(tab)).CloseBoxRect;
            return POINT{box.left + 5, 10};
        };
        host.Send(WM_LBUTTONDOWN, MK_LBUTTON, At(point(c.pressOn)));
        // The point is worked out again after the press, so the release meets the box where it
        // lies once the pressed tab has become active.
        host.Send(WM_LBUTTONUP, 0, At(point(c.releaseOn)));
        EXPECT_EQ(host.strip().TabCount(), c.removed ? 5 : 6) << c.what;
    }
}

// Unload runs while the strip's own removal code is still on the stack, so the control has to
// outlive the callback.
TEST_F(CloseBoxClicks, AHandlerMayUnloadTheWindowWhileTheHookRemovesTheTab) {
    // the hook's after-call runs outside the window's own dispatch; the strip opens one of its own
    int depth = 0;
    w.strip().TabRemove.Connect([&](long) {
        // Read inside the callback, while the dispatch is still open. It stays 0 if the handler
        // never runs, so the check below covers that as well.
        depth = w.control().DispatchDepth();
        w.form().Unload();
    });
    const POINT box0 = BoxPoint(0);
    Press(box0);
    Release(box0);
    EXPECT_GT(depth, 0) << "the control is freed only after the callback";
    EXPECT_FALSE(w.form().Loaded());
    EXPECT_EQ(events.log.back(), "TabRemove(0)");
}

TEST_F(StripInput, AKeyInsideASwitchLeavesTheBusyFlagHeld) {
    // A BeforeTabSwitch handler of a click lets a keystroke and a press in, as one that runs
    // pending messages would: the key is handled, the press is not, the switch still happens.
    bool nested = false;
    events.beforeSwitch = [&] {
        // The nested input could raise BeforeTabSwitch again; without this flag the handler would
        // then call itself without end.
        if (nested) return;
        nested = true;
        // The key has to come before the press: if handling it released the busy flag of the outer
        // click, the press on tab 4 would be let in and counted as a second MouseDown.
        w.Key('A');
        w.Send(WM_LBUTTONDOWN, MK_LBUTTON, At(w.TabPoint(4)));
        w.Send(WM_LBUTTONUP, 0, At(w.TabPoint(4)));
    };
    w.Click(w.TabPoint(2));
    EXPECT_EQ(w.strip().ActiveTab(), 2);
    EXPECT_EQ(std::count(events.log.begin(), events.log.end(), "MouseDown(1)"), 1);
    EXPECT_EQ(std::count(events.log.begin(), events.log.end(), "KeyDown(65,0)"), 1);
}

// WM_EXITSIZEMOVE does not say what kind of drag has ended, so the strip goes by the messages
// before it. The final sizing run shows that an earlier move does not colour the text of the next
// drag.
TEST_F(StripInput, StatusWhileTheHostIsMovedAndSized) {
    const HWND host = w.form().hWnd();
    RECT rc{};
    GetWindowRect(host, &rc);
    // Moving and sizing messages carry a pointer to the window's rectangle. SendMessageW returns
    // only after handling, so a local one lives long enough.
    const LPARAM place = reinterpret_cast<LPARAM>(&rc);
    SendMessageW(host, WM_EXITSIZEMOVE, 0, 0); // no drag reported yet: sizing
    SendMessageW(host, WM_MOVING, WMSZ_LEFT, place);
    SendMessageW(host, WM_MOVING, WMSZ_LEFT, place);
    SendMessageW(host, WM_EXITSIZEMOVE, 0, 0);
    SendMessageW(host, WM_SIZING, WMSZ_RIGHT, place);
    SendMessageW(host, WM_EXITSIZEMOVE, 0, 0);
    EXPECT_EQ(events.log, (Log{"status(Finished Sizing.)", "status(Form is moving...)", "status(Form is moving...)",
                               "status(Finished Moving.)", "status(Form is sizing...)", "status(Finished Sizing.)"}));
}

TEST_F(StripInput, HostActivationRedrawsTheStrip) {
    const HDC dc = w.control().SurfaceDC();
    const COLORREF page = w.Surface(170, 100);
    for (WPARAM state : {WPARAM{WA_INACTIVE}, WPARAM{WA_ACTIVE}}) {
        // A red pixel is put on the page before each message; only a redraw can bring the page
        // colour back, both on losing activation and on gaining it.
        SetPixelV(dc, 170, 100, 0x000000FF);
        SendMessageW(w.form().hWnd(), WM_ACTIVATE, state, 0);
        EXPECT_EQ(w.Surface(170, 100), page) << state;
    }
}

} // namespace
} // namespace tarvolin::test

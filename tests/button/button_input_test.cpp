/*
 * Drives a ButtonCore without a window. A scenario is a list of steps, small functions that call
 * the button's handlers or change its fake site, run in order on a fresh Rig. The site's log
 * collects the event names, and Flags turns the state left at the end into one line; the main
 * table compares both. The later tests look at what the table cannot show: redraw and
 * leave-request counts, event arguments, a handler that unloads the window, and who holds the
 * mouse during Click.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/button/fake_button_site.h"

namespace tarvolin::controls {
namespace {

using test::FakeSite;
using ::testing::ElementsAreArray;

// A button of 75 x 25 pixels on a fake site.
struct Rig {
    // Declared before the button, which is built on it: members are initialised in this order and
    // destroyed in reverse, so the site outlives the button.
    FakeSite site;
    ButtonCore button{site};
    Rig() {
        button.Tracking().m_bCanTrackLeave = true; // as the control finds it at run time
        button.MutableProperties().ButtonStyle = 5;
        button.MutableProperties().Caption = L"&Go";
        button.AssignAccessKey();
    }
};

using Step = std::function<void(Rig&)>;

// A move as the window gets it: the run time's notification first, then the hook's after-call.
// Held buttons capture the mouse, so a drag reaches the button outside it too.
Step MoveWith(int button, float x, float y) {
    // The step runs after this function has returned, so it copies its arguments; captured by
    // reference they would dangle.
    return [=](Rig& r) {
        // The far edges are excluded: x from 0 up to but not including 75 counts as over, so 74 is
        // over the button and 80 is not. It is set before the calls, so that whatever the button
        // asks during the move already sees the new place.
        r.site.cursorOver = x >= 0 && y >= 0 && x < 75 && y < 25;
        r.button.MouseMove(button, 0, x, y);
        r.button.HookMessage(WM_MOUSEMOVE, 0);
    };
}
// No button held: a plain hover.
Step Move(float x, float y) {
    return MoveWith(0, x, y);
}
// Button 1 is the left one. The step does not set the capture itself, so a scenario puts a Down
// before it.
Step Drag(float x, float y) {
    return MoveWith(1, x, y);
}
// Does not touch cursorOver, which stays as the last move set it.
Step Leave() {
    return [](Rig& r) {
        r.site.watched = false; // the system sends its notice once
        r.button.HookMessage(WM_MOUSELEAVE, 0);
    };
}
// The run time captures the mouse from a press to its release.
Step Down(int button, float x = 10, float y = 10) {
    return [=](Rig& r) {
        // Set before the handler runs, as the run time already has the mouse when the press is
        // reported. Button 1 is the left one here and 2 the right one.
        r.site.capture = true;
        r.button.MouseDown(button, 0, x, y);
    };
}
Step Up(int button, float x = 10, float y = 10) {
    return [=](Rig& r) {
        // The release is handled while the mouse is still captured, and the capture ends after it.
        // Swapped, a Click raised from MouseUp would see a mouse that is already free.
        r.button.MouseUp(button, 0, x, y);
        r.site.capture = false;
    };
}
// The step keeps the pointer and not the text, so the name has to be a literal. It takes effect
// from its place in the list: events raised by earlier steps pass untouched.
Step Arm(const char* unloadingEvent) {
    return [=](Rig& r) { r.site.unloadOn = unloadingEvent; };
}
// Takes no arguments, like the notification itself, and unlike Down it sets no capture.
Step Dbl() {
    return [](Rig& r) { r.button.DblClick(); };
}
// The shift argument is a sum of bits: 1 for Shift, 2 for Ctrl, 4 for Alt. So 5 is Alt+Shift, and
// 6 is Ctrl+Alt, which is what AltGr sends.
Step Key(int code, int shift = 0) {
    return [=](Rig& r) { r.button.KeyDown(code, shift); };
}
// The keyboard's repeat of a key held down.
Step KeyRepeat(int code, int shift = 0) {
    // The third argument marks the repeat. Without it a second Key of the same code would count as
    // a new press.
    return [=](Rig& r) { r.button.KeyDown(code, shift, true); };
}
Step KeyRelease(int code, int shift = 0) {
    return [=](Rig& r) { r.button.KeyUp(code, shift); };
}
Step Access(int keyAscii) {
    return [=](Rig& r) { r.button.AccessKeyPress(keyAscii); };
}
Step Focus() {
    return [](Rig& r) { r.button.GotFocus(); };
}
Step Blur() {
    return [](Rig& r) { r.button.LostFocus(); };
}
// The low word of wParam tells active from inactive, and the high word is nonzero for a minimised
// window. MAKEWPARAM(WA_INACTIVE, 1) is 0x10000: nonzero as a whole, yet a deactivation, which is
// why one scenario sends it.
Step Activate(WPARAM wParam = WA_ACTIVE) {
    return [=](Rig& r) { r.button.HookMessage(WM_ACTIVATE, wParam); };
}
Step CheckBox() {
    return [](Rig& r) { r.button.SetCheckBoxMode(true); };
}
Step Disable() {
    return [](Rig& r) { r.button.SetEnabled(false); };
}
// The button's window holds the keyboard focus, whatever the button was told.
Step HoldFocus() {
    return [](Rig& r) { r.site.focused = true; };
}
// Drops what the preparing steps logged, so that the expected events are those of the steps after
// it.
Step ClearLog() {
    return [](Rig& r) { r.site.log.clear(); };
}

// The state and the flags that are set, as one line.
std::string Flags(const Rig& r) {
    // The words come in a fixed order, and the table's strings must keep it: inside, down, space,
    // focus, active, value, capture. A flag that is not set adds nothing, so an expected line also
    // demands that the flags it leaves out are clear. In the scenarios state 0 is the normal look,
    // 1 the hot one and 2 the pressed one. "state 2 space capture" therefore means pressed by the
    // space bar with the mouse captured, the pointer not inside and no focus.
    const ButtonInputState& in = r.button.Input();
    std::string text = "state " + std::to_string(in.ButtonState);
    if (r.button.Tracking().m_bMouseInside) text += " inside";
    if (in.m_bMouseDown) text += " down";
    if (in.m_bSpaceDown) text += " space";
    if (in.m_bHasFocus) text += " focus";
    if (in.m_bParentActive) text += " active";
    if (r.button.Properties().Value) text += " value";
    // Read from the site and not from the button, so it covers the run time's capture as well as
    // the button's own.
    if (r.site.capture) text += " capture";
    return text;
}

struct Scenario {
    const char* name;
    std::vector<Step> steps;
    // Compared whole and in order: a missing, extra or swapped event fails. An empty list demands
    // that nothing was raised since the start or the last ClearLog.
    std::vector<std::string> events;
    std::string flags;
};

TEST(ButtonInput, Scenarios) {
    // The order of events is part of what is pinned. A mouse click raises Click before MouseUp,
    // Enter raises Click before KeyDown, and the space bar raises KeyDown at the press, then Click
    // and KeyUp at the release. The click area is smaller than the button: releases at x = 0, x =
    // 74 or y = 24 raise no Click, while (1, 1) and (73, 23) do. In a drag, a move outside raises
    // MouseLeave and then MouseMove; the move back in raises MouseMove and then MouseEnter, and
    // leaves the hot look until the next move shows the pressed one.
    const Scenario scenarios[] = {
        {"click",
         {Move(10, 10), Down(1), Up(1)},
         {"MouseMove", "MouseEnter", "MouseDown", "Click", "MouseUp"},
         "state 2 inside focus"},
        {"the next move after a click is hot",
         {Move(10, 10), Down(1), Up(1), Move(11, 10)},
         {"MouseMove", "MouseEnter", "MouseDown", "Click", "MouseUp", "MouseMove"},
         "state 1 inside focus"},
        {"double click",
         {Move(10, 10), Down(1), Up(1), Dbl(), Up(1)},
         {"MouseMove", "MouseEnter", "MouseDown", "Click", "MouseUp", "MouseDown", "DblClick", "Click", "MouseUp"},
         "state 2 inside focus"},
        {"right press", {Move(10, 10), Down(2), Up(2)}, {"MouseMove", "MouseEnter", "MouseUp"}, "state 1 inside"},
        {"right double click",
         {Move(10, 10), Down(2), Up(2), Dbl(), Up(2)},
         {"MouseMove", "MouseEnter", "MouseUp", "MouseUp"},
         "state 1 inside"},
        {"release on the last column", {Down(1), Up(1, 74, 10)}, {"MouseDown", "MouseUp"}, "state 0 focus"},
        {"release on the first column", {Down(1), Up(1, 0, 10)}, {"MouseDown", "MouseUp"}, "state 0 focus"},
        {"release on the last row", {Down(1), Up(1, 10, 24)}, {"MouseDown", "MouseUp"}, "state 0 focus"},
        {"release outside", {Down(1), Up(1, 90, 10)}, {"MouseDown", "MouseUp"}, "state 0 focus"},
        {"release one pixel inside", {Down(1), Up(1, 73, 23)}, {"MouseDown", "Click", "MouseUp"}, "state 0 focus"},
        {"release one pixel inside the top left",
         {Down(1), Up(1, 1, 1)},
         {"MouseDown", "Click", "MouseUp"},
         "state 0 focus"},
        {"drag out and back",
         {Move(10, 10), Down(1), Drag(80, 10), Drag(90, 10), Drag(10, 10), Drag(11, 10)},
         {"MouseMove", "MouseEnter", "MouseDown", "MouseLeave", "MouseMove", "MouseLeave", "MouseMove", "MouseMove",
          "MouseEnter", "MouseMove"},
         "state 2 inside down focus capture"},
        {"back in shows hot for one move",
         {Move(10, 10), Down(1), Drag(80, 10), Drag(10, 10)},
         {"MouseMove", "MouseEnter", "MouseDown", "MouseLeave", "MouseMove", "MouseMove", "MouseEnter"},
         "state 1 inside down focus capture"},
        {"enter", {Key(VK_RETURN)}, {"Click", "KeyDown"}, "state 0"},
        {"space", {Key(VK_SPACE), KeyRelease(VK_SPACE)}, {"KeyDown", "Click", "KeyUp"}, "state 0"},
        {"space while hovering",
         {Move(10, 10), Key(VK_SPACE), KeyRelease(VK_SPACE)},
         {"MouseMove", "MouseEnter", "KeyDown", "Click", "KeyUp"},
         "state 1 inside"},
        {"space held is pressed and holds the mouse", {Key(VK_SPACE)}, {"KeyDown"}, "state 2 space capture"},
        {"shift+space", {Key(VK_SPACE, 1), KeyRelease(VK_SPACE, 1)}, {"KeyDown", "Click", "KeyUp"}, "state 0"},
        {"ctrl+space", {Key(VK_SPACE, 2), KeyRelease(VK_SPACE, 2)}, {"KeyDown", "Click", "KeyUp"}, "state 0"},
        {"alt+space", {Move(10, 10), ClearLog(), Key(VK_SPACE, 4)}, {}, "state 1 inside"},
        // a release clicks only when this button took its press
        {"space up without a press", {KeyRelease(VK_SPACE)}, {"KeyUp"}, "state 0"},
        {"alt+space released with alt held",
         {Move(10, 10), ClearLog(), Key(VK_SPACE, 4), KeyRelease(VK_SPACE, 4)},
         {"KeyUp"},
         "state 1 inside"},
        {"alt+space released after alt", {Key(VK_SPACE, 4), KeyRelease(VK_SPACE)}, {"KeyUp"}, "state 0"},
        {"space up after the focus went and came back",
         {Key(VK_SPACE), Blur(), Focus(), ClearLog(), KeyRelease(VK_SPACE)},
         {"KeyUp"},
         "state 0 focus"},
        {"space up after the host was deactivated",
         {Activate(), Key(VK_SPACE), Activate(WA_INACTIVE), Activate(), ClearLog(), KeyRelease(VK_SPACE)},
         {"KeyUp"},
         "state 0 active"},
        {"space up after an access key ended its press",
         {Key(VK_SPACE), Access('g'), ClearLog(), KeyRelease(VK_SPACE)},
         {"KeyUp"},
         "state 0"},
        {"space pressed while the left button is held outside",
         {Move(10, 10), Down(1), Drag(80, 10), ClearLog(), Key(VK_SPACE), KeyRelease(VK_SPACE)},
         {"KeyDown", "KeyUp"},
         "state 0 focus capture"},
        {"other keys raise only key down", {Key('A'), KeyRelease('A')}, {"KeyDown"}, "state 0"},
        // one press, one action: a held key's repeats click nothing
        {"enter held clicks at its first key down",
         {Key(VK_RETURN), KeyRepeat(VK_RETURN), KeyRepeat(VK_RETURN)},
         {"Click", "KeyDown", "KeyDown", "KeyDown"},
         "state 0"},
        {"enter repeats of a key pressed elsewhere", {KeyRepeat(VK_RETURN)}, {"KeyDown"}, "state 0"},
        {"space held presses once",
         {Key(VK_SPACE), KeyRepeat(VK_SPACE), KeyRepeat(VK_SPACE), KeyRelease(VK_SPACE)},
         {"KeyDown", "KeyDown", "KeyDown", "Click", "KeyUp"},
         "state 0"},
        {"space repeats of a key pressed elsewhere",
         {KeyRepeat(VK_SPACE), KeyRelease(VK_SPACE)},
         {"KeyDown", "KeyUp"},
         "state 0"},
        {"check box by a held space toggles once",
         {CheckBox(), Key(VK_SPACE), KeyRepeat(VK_SPACE), KeyRepeat(VK_SPACE), KeyRelease(VK_SPACE)},
         {"KeyDown", "KeyDown", "KeyDown", "Click", "KeyUp"},
         "state 2 value"},
        // a key with Alt and without Ctrl is the system's, whatever else is held
        {"alt+shift+space",
         {Move(10, 10), ClearLog(), Key(VK_SPACE, 5), KeyRepeat(VK_SPACE, 5), KeyRelease(VK_SPACE, 5)},
         {"KeyUp"},
         "state 1 inside"},
        {"alt+enter", {Key(VK_RETURN, 4)}, {"KeyDown"}, "state 0"},
        {"alt+shift+enter", {Key(VK_RETURN, 5)}, {"KeyDown"}, "state 0"},
        {"space released with alt held meanwhile",
         {Key(VK_SPACE), KeyRelease(VK_SPACE, 4)},
         {"KeyDown", "KeyUp"},
         "state 0"},
        {"ctrl+alt+space is altgr's, an ordinary key",
         {Key(VK_SPACE, 6), KeyRelease(VK_SPACE, 6)},
         {"KeyDown", "Click", "KeyUp"},
         "state 0"},
        {"ctrl+alt+enter", {Key(VK_RETURN, 6)}, {"Click", "KeyDown"}, "state 0"},
        {"space up with the left button held",
         {Move(10, 10), Down(1), Key(VK_SPACE), KeyRelease(VK_SPACE)},
         {"MouseMove", "MouseEnter", "MouseDown", "KeyDown", "KeyUp"},
         "state 2 inside focus capture"},
        {"leave while space is held", {Move(10, 10), Key(VK_SPACE), ClearLog(), Leave()}, {}, "state 2 space capture"},
        {"space up after that leave",
         {Move(10, 10), Key(VK_SPACE), Leave(), ClearLog(), KeyRelease(VK_SPACE)},
         {"Click", "KeyUp"},
         "state 0"},
        {"leave", {Move(10, 10), Leave()}, {"MouseMove", "MouseEnter", "MouseLeave"}, "state 0"},
        {"leave keeps a disabled look",
         {Move(10, 10), Disable(), Leave()},
         {"MouseMove", "MouseEnter", "MouseLeave"},
         "state 1"},
        {"arrow keys move the focus",
         {Key(VK_LEFT), Key(VK_UP), Key(VK_RIGHT), Key(VK_DOWN)},
         {"Shift+Tab", "KeyDown", "Shift+Tab", "KeyDown", "Tab", "KeyDown", "Tab", "KeyDown"},
         "state 0"},
        {"access key", {Access('g')}, {"DoEvents", "Click"}, "state 0"},
        {"access key of a disabled button", {Disable(), Access('g')}, {}, "state 0"},
        {"access key ends a space press",
         {Key(VK_SPACE), ClearLog(), Access('g')},
         {"DoEvents", "Click"},
         "state 2 capture"},
        {"check box by the mouse",
         {CheckBox(), Move(10, 10), Down(1), Up(1)},
         {"MouseMove", "MouseEnter", "MouseDown", "Click", "MouseUp"},
         "state 2 inside focus value"},
        {"check box by space: toggled at the press",
         {CheckBox(), Key(VK_SPACE)},
         {"KeyDown"},
         "state 0 space value capture"},
        {"check box by space",
         {CheckBox(), Key(VK_SPACE), KeyRelease(VK_SPACE)},
         {"KeyDown", "Click", "KeyUp"},
         "state 2 value"},
        {"check box by the access key", {CheckBox(), Access('g')}, {"DoEvents", "Click"}, "state 2 value"},
        {"check box cleared by the access key",
         {CheckBox(), Access('g'), Access('g')},
         {"DoEvents", "Click", "DoEvents", "Click"},
         "state 0"},
        {"check box ignores enter and escape as access keys",
         {CheckBox(), Access(VK_RETURN), Access(VK_ESCAPE)},
         {},
         "state 0"},
        {"check box by enter does not toggle", {CheckBox(), Key(VK_RETURN)}, {"Click", "KeyDown"}, "state 0"},
        {"got focus while hovering", {Move(10, 10), ClearLog(), Focus()}, {}, "state 1 inside focus"},
        {"got focus keeps the look of a press",
         {Key(VK_SPACE), Down(1), ClearLog(), Focus()},
         {},
         "state 2 down space focus capture"},
        {"got focus otherwise is normal", {Key(VK_SPACE), ClearLog(), Focus()}, {}, "state 0 space focus capture"},
        {"lost focus in an active host",
         {Activate(), Move(10, 10), Down(1), ClearLog(), Blur()},
         {},
         "state 1 inside active capture"},
        {"lost focus in an inactive host", {Move(10, 10), Down(1), ClearLog(), Blur()}, {}, "state 0 inside capture"},
        {"lost focus lets go of the space capture", {Key(VK_SPACE), Blur()}, {"KeyDown"}, "state 0"},
        {"host activated", {Move(10, 10), Activate()}, {"MouseMove", "MouseEnter"}, "state 0 inside active"},
        {"host activated while its window kept the focus",
         {Activate(), Activate(WA_INACTIVE), HoldFocus(), Activate()},
         {},
         "state 0 focus active"},
        {"host deactivated while pressed",
         {Activate(), Move(10, 10), Down(1), Key(VK_SPACE), ClearLog(), Activate(WA_INACTIVE)},
         {},
         "state 0 inside capture"},
        {"minimized host deactivated", {Activate(), Activate(MAKEWPARAM(WA_INACTIVE, 1))}, {}, "state 0"},
        {"host activation through the frame",
         {[](Rig& r) { r.button.HookMessage(WM_NCACTIVATE, TRUE); }},
         {},
         "state 0 active"},
    };
    for (const Scenario& s : scenarios) {
        // A new button and site for each scenario, so no state or log carries over from the one
        // before.
        Rig rig;
        for (const Step& step : s.steps)
            step(rig);
        // EXPECT and not ASSERT: a failing scenario is reported by its name and the rest still
        // run.
        EXPECT_THAT(rig.site.log, ElementsAreArray(s.events)) << s.name;
        EXPECT_EQ(Flags(rig), s.flags) << s.name;
    }
}

TEST(ButtonInput, MouseEnterOnlyOnTheFirstMoveOfAnEntry) {
    Rig rig;
    // Three moves within one entry: the first raises MouseEnter, the other two must not.
    for (float x : {10.f, 11.f, 12.f})
        Move(x, 10)(rig);
    EXPECT_EQ(std::count(rig.site.log.begin(), rig.site.log.end(), "MouseEnter"), 1);
    // Without this leave the next move would belong to the same entry and the count would stay at
    // 1.
    Leave()(rig);
    Move(10, 10)(rig);
    EXPECT_EQ(std::count(rig.site.log.begin(), rig.site.log.end(), "MouseEnter"), 2);
    // Four moves and two entries: the first move asks twice, the next two once each, and the move
    // after the leave twice again, 2 + 1 + 1 + 2 = 6.
    EXPECT_EQ(rig.site.leaveRequests, 6); // at every move the button handles, and at each entry
}

// DblClick carries no button, shift or position, so the MouseDown it raises has to take them from
// the press before it.
TEST(ButtonInput, DoubleClickReplaysTheLastPressWithItsArguments) {
    Rig rig;
    rig.site.logArguments = true;
    rig.button.MouseDown(1, 2, 10.5f, 7);
    rig.button.MouseUp(1, 2, 10.5f, 7);
    // Drops the events of the real press, so that the MouseDown found below can only be the
    // replayed one.
    rig.site.log.clear();
    rig.button.DblClick();
    // The list ends at DblClick: the Click and MouseUp of a double click belong to the release
    // that follows, which is not sent here.
    EXPECT_THAT(rig.site.log, ElementsAreArray({"MouseDown(1,2,10.5,7)", "DblClick"}));
}

// A handler may unload the window (the message box's Click does); nothing runs after it.
TEST(ButtonInput, StopsAfterAHandlerUnloadsTheWindow) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> events;
    };
    // Each list ends with the event whose handler unloads the window; what normally follows must
    // be missing. A mouse click lacks its MouseUp, Enter its KeyDown, the drag its MouseMove, and
    // the access key its Click. The double click is armed after the first click, so that it is the
    // replayed MouseDown which unloads and not the first press.
    const Case cases[] = {
        {"mouse click", {Arm("Click"), Down(1), Up(1)}, {"MouseDown", "Click"}},
        {"enter", {Arm("Click"), Key(VK_RETURN)}, {"Click"}},
        {"space", {Arm("Click"), Key(VK_SPACE), KeyRelease(VK_SPACE)}, {"KeyDown", "Click"}},
        {"double click", {Down(1), Up(1), Arm("MouseDown"), Dbl()}, {"MouseDown", "Click", "MouseUp", "MouseDown"}},
        {"leaving while dragged", {Down(1), Arm("MouseLeave"), Drag(90, 10)}, {"MouseDown", "MouseLeave"}},
        {"pending messages of the access key", {Arm("DoEvents"), Access('g')}, {"DoEvents"}},
    };
    for (const Case& c : cases) {
        Rig rig;
        for (const Step& step : c.steps)
            step(rig);
        // The flags are not compared here: what matters is that no further event reaches the
        // handlers.
        EXPECT_THAT(rig.site.log, ElementsAreArray(c.events)) << c.name;
    }

    Rig rig;
    rig.site.unloadOn = "Click";
    Down(1)(rig);
    // Taken after the press, so that the redraws of the press do not count towards the release.
    const int redraws = rig.site.redraws;
    Up(1)(rig);
    EXPECT_EQ(rig.site.redraws, redraws + 1); // the release's own redraw, none after the handler
}

TEST(ButtonInput, SpaceCaptureIsLetGoBeforeClick) {
    // Starts as true, so the last check also fails when no Click is raised at all.
    bool heldDuringClick = true;
    // Notes the capture at the moment Click is raised. The log and the final flags cannot show
    // this, because the capture is gone at the end whether it was let go before the handler or
    // after it.
    struct Probe : FakeSite {
        // A pointer, because a local class cannot use the automatic variables of the function
        // around it.
        bool* held;
        bool RaiseClick() override {
            *held = capture;
            // Still handled by the fake site, whose answer goes back to the button.
            return FakeSite::RaiseClick();
        }
    };
    Probe site;
    site.held = &heldDuringClick;
    ButtonCore button(site);
    button.KeyDown(VK_SPACE, 0);
    // Makes sure there is a capture to let go of; otherwise the last check would hold without
    // proving anything.
    EXPECT_TRUE(site.capture);
    button.KeyUp(VK_SPACE, 0);
    EXPECT_FALSE(heldDuringClick); // a box the handler opens gets the mouse
}

TEST(ButtonInput, ResizeKeepsTheMinimumSize) {
    Rig rig;
    // Only the width is below the minimum of 220 twips: it is raised from 100, and the height of
    // 300 must stay as it is.
    rig.site.twipsWidth = 100, rig.site.twipsHeight = 300;
    rig.button.Resize();
    EXPECT_EQ(rig.site.twipsWidth, 220);
    EXPECT_EQ(rig.site.twipsHeight, 300);
    // The two sides of the limit: 219 is raised by one, 220 is left alone.
    rig.site.twipsWidth = 219, rig.site.twipsHeight = 220;
    rig.button.Resize();
    EXPECT_EQ(rig.site.twipsWidth, 220);
    EXPECT_EQ(rig.site.twipsHeight, 220);
}

TEST(ButtonInput, AmbientChangesTakeTheDefaultFlag) {
    Rig rig;
    rig.site.displayAsDefault = true;
    // A change of the font takes over the site's default flag but draws nothing, hence the 0
    // redraws below.
    rig.button.AmbientChanged(L"Font");
    EXPECT_TRUE(rig.button.Input().m_bIsDefault);
    EXPECT_EQ(rig.site.redraws, 0);
    rig.button.AmbientChanged(L"DisplayAsDefault");
    rig.button.AmbientChanged(L"BackColor");
    rig.button.AmbientChanged(L"backcolor"); // names compare exactly
    // One redraw for DisplayAsDefault and one for BackColor; the lower-case name adds none.
    EXPECT_EQ(rig.site.redraws, 2);
}

} // namespace
} // namespace tarvolin::controls

/*
 * Tests the timed tab's rules with plain values for the view, a clock that moves only when told
 * and a recorder for the shutdown calls. A test ticks a box and calls its click handler, sets the
 * pickers, applies with cmdTime_Click and then runs PowerActionTick while the clock advances. The
 * clock starts at 19:59:58.300, so three ticks a second apart fall in the seconds 58, 59 and
 * 20:00:00. The view, tab and clock keep their state through a whole test, so a second apply
 * starts from where the first one ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/power/power_fixture.h"

namespace tarvolin::test {

using namespace app;
namespace {

using Calls = std::vector<std::string>;

TEST_F(TimedTabTest, EachBoxEnablesItsControlsWhileTickedAndEveryChangeEnablesApply) {
    view.check1 = true;
    tab.Check1_Click();
    EXPECT_TRUE(view.powerControlsEnabled);
    EXPECT_TRUE(view.applyEnabled);

    tab.cmdTime_Click();
    view.check1 = false;
    tab.Check1_Click();
    EXPECT_FALSE(view.powerControlsEnabled);
    EXPECT_TRUE(view.applyEnabled) << "unticking is a change to apply too";

    tab.cmdTime_Click();
    view.check3 = true;
    tab.Check3_Click();
    EXPECT_TRUE(view.disconnectControlsEnabled);
    EXPECT_TRUE(view.applyEnabled);
    view.check3 = false;
    tab.Check3_Click();
    EXPECT_FALSE(view.disconnectControlsEnabled);
    EXPECT_FALSE(view.powerControlsEnabled) << "Check3 leaves the power action's controls alone";

    tab.cmdTime_Click();
    EXPECT_FALSE(view.applyEnabled);
    tab.DTPicker_Change();
    EXPECT_TRUE(view.applyEnabled);
}

TEST_F(TimedTabTest, ApplyTakesOverTheTickedTimesOnly) {
    const struct {
        const char* name;
        bool check1, check3;
        std::wstring powerActionAt, breakAt;
    } cases[] = {
        {"both", true, true, L"2026-12-31 23:05:09", L"2027-01-02 00:00:07"},
        {"only the power action", true, false, L"2026-12-31 23:05:09", L"old break"},
        {"only the disconnect", false, true, L"old power", L"2027-01-02 00:00:07"},
        {"neither", false, false, L"old power", L"old break"},
    };
    // a date picker's time and a time picker's date do not count
    view.picker1 = At(2026, 12, 31, 17, 44, 1);
    // Picker 1 gives 2026-12-31 and picker 2 gives 23:05:09, which together make the expected
    // 2026-12-31 23:05:09; 17:44:01 and 2003-04-05 vanish.
    view.picker2 = At(2003, 4, 5, 23, 5, 9);
    view.picker3 = At(2027, 1, 2, 9, 9, 9);
    view.picker4 = At(2026, 12, 15, 0, 0, 7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.powerActionAt = L"old power";
        view.breakAt = L"old break";
        view.check1 = c.check1;
        view.check3 = c.check3;
        // A change of a picker turns Apply on again, so that the last check of the case sees the
        // click turn it off.
        tab.DTPicker_Change();
        tab.cmdTime_Click();
        EXPECT_EQ(view.powerActionAt, c.powerActionAt);
        EXPECT_EQ(view.breakAt, c.breakAt);
        EXPECT_FALSE(view.applyEnabled);
    }
}

TEST_F(TimedTabTest, ATimeOneSecondAheadPowersOffAtTheTickInThatSecondOnly) {
    ApplyPowerAction(19, 59, 59); // the clock stands at 19:59:58.300
    tab.PowerActionTick();
    EXPECT_TRUE(power.calls.empty());

    clock.Advance(1000);
    tab.PowerActionTick();
    EXPECT_EQ(power.calls, (Calls{"privilege", PowerOffCall()}));

    clock.Advance(400); // a second tick in the same second
    TickEachSecond(5);
    EXPECT_EQ(Requests(), Calls{PowerOffCall()});
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(sink.shown.empty());
}

TEST_F(TimedTabTest, ASecondWithoutATickDoesNotPassTheActionBy) {
    ApplyPowerAction(20, 0, 0);
    tab.PowerActionTick();
    // From 19:59:58.300 this leads to 20:00:01.800, so no tick fell in the due second; the next
    // one must act all the same.
    clock.Advance(3500); // the thread was held across 20:00:00
    tab.PowerActionTick();
    EXPECT_EQ(Requests(), Calls{PowerOffCall()});
    TickEachSecond(3);
    EXPECT_EQ(Requests(), Calls{PowerOffCall()});
}

TEST_F(TimedTabTest, ATimeAlreadyPastNeverFallsDue) {
    ApplyPowerAction(19, 59, 57);
    TickEachSecond(10);
    // The ten ticks have brought the clock to 20:00:08.300; 08:00:00 is hours behind it and must
    // not be taken for the next morning.
    ApplyPowerAction(8, 0, 0);
    TickEachSecond(3);
    EXPECT_TRUE(power.calls.empty());
}

TEST_F(TimedTabTest, OnlyTheTwoActionNamesDoAnything) {
    const struct {
        std::wstring text;
        Calls requests;
    } cases[] = {
        {L"关机", {PowerOffCall()}}, {L"重启", {RebootCall()}}, {L"关机 ", {}}, {L" 重启", {}}, {L"", {}},
        {L"shutdown", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "text of " << c.text.size() << " characters");
        power.calls.clear();
        clock.now = At(2026, 12, 15, 19, 59, 58, 300);
        view.powerActionAt.clear();
        // A new tab for each text, as the one before may already have carried out its action for
        // this same second.
        TimedTab fresh(view, clock);
        view.comTime = c.text;
        view.check1 = true;
        view.picker1 = At(2026, 12, 15, 0, 0, 0);
        view.picker2 = At(2026, 12, 15, 19, 59, 59);
        fresh.cmdTime_Click();
        for (int i = 0; i < 3; ++i, clock.Advance(1000))
            fresh.PowerActionTick();
        EXPECT_EQ(Requests(), c.requests);
    }
}

TEST_F(TimedTabTest, UntickingStopsTheActionAndTickingAgainBringsTheStoredTimeBack) {
    ApplyPowerAction(20, 0, 0);
    view.check1 = false;
    tab.Check1_Click();
    tab.PowerActionTick();
    view.check1 = true; // ticked again before the time, without a new apply
    tab.Check1_Click();
    // The third of these ticks is at 20:00:00.300 and makes the one request.
    TickEachSecond(3);
    EXPECT_EQ(Requests(), Calls{PowerOffCall()});
}

TEST_F(TimedTabTest, AnActionUntickedAtItsTimeIsGoneWhenTickedAgainLater) {
    ApplyPowerAction(20, 0, 0);
    view.check1 = false;
    tab.Check1_Click();
    // The ticks at 58, 59, 20:00:00 and 20:00:01 pass with the box unticked, so the due second
    // goes by and the action lapses, unlike one that is ticked again in time.
    TickEachSecond(4);
    view.check1 = true;
    tab.Check1_Click();
    TickEachSecond(3);
    EXPECT_TRUE(power.calls.empty());
}

TEST_F(TimedTabTest, ApplyingTheDisconnectKeepsAnUntickedPowerActionIdle) {
    ApplyPowerAction(20, 0, 0);
    view.check1 = false;
    tab.Check1_Click();
    view.check3 = true;
    tab.Check3_Click();
    view.picker3 = At(2026, 12, 15, 0, 0, 0);
    view.picker4 = At(2026, 12, 15, 20, 0, 1);
    // Apply takes over only the disconnect's time while Check1 is unticked; the power action's
    // stored text stays, but the ticks through 20:00:00 must not act on it.
    tab.cmdTime_Click();
    EXPECT_EQ(view.breakAt, L"2026-12-15 20:00:01");
    EXPECT_EQ(view.powerActionAt, L"2026-12-15 20:00:00");
    TickEachSecond(5);
    EXPECT_TRUE(power.calls.empty());
}

TEST_F(TimedTabTest, ARefusedShutdownIsNotTriedAgainButANewTimeIs) {
    power.privilegeAnswer = false;
    power.exitAnswer = false;
    ApplyPowerAction(19, 59, 59);
    TickEachSecond(4);
    EXPECT_EQ(power.calls, (Calls{"privilege", PowerOffCall()})) << "asked once, though both were refused";
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(sink.shown.empty());

    view.comTime = L"重启";
    ApplyPowerAction(20, 0, 5); // the clock stands at 20:00:02.300
    // These ticks fall at seconds 2, 3, 4 and 5; the last one carries out the new action.
    TickEachSecond(4);
    EXPECT_EQ(Requests(), (Calls{PowerOffCall(), RebootCall()}));
}

TEST_F(TimedTabTest, ATimeOnAnotherDayWaitsForThatDay) {
    view.check1 = true;
    view.picker1 = At(2026, 12, 16, 0, 0, 0);
    // The date in the time picker is the clock's own day, so a tab that used it would act at
    // 19:59:59 today.
    view.picker2 = At(2026, 12, 15, 19, 59, 59);
    tab.cmdTime_Click();
    TickEachSecond(3);
    EXPECT_TRUE(power.calls.empty());
    clock.now = At(2026, 12, 16, 19, 59, 59, 10);
    tab.PowerActionTick();
    EXPECT_EQ(Requests(), Calls{PowerOffCall()});
}

} // namespace
} // namespace tarvolin::test

/*
 * Checks how a strip moves the controls of its tabs when the active tab, the count or the order of
 * the tabs changes. A control's Left carries its tab: it is the place on the page plus (active tab
 * - its tab) bands of 10000 twips, so a switch shifts the controls of every tab together and
 * brings one band into view. BandedStrip restores a strip and places fake controls by that
 * formula; the tests then change the strip and compare each Left with the formula again, along
 * with the logged events and the property notices.
 */
#include <gtest/gtest.h>

#include <optional>

#include "tests/tabstrip/fake_strip_site.h"

namespace tarvolin::test {
namespace {

constexpr double W = 10000; // the band width of every strip up to 10000 twips wide

// A restored strip whose stored layout holds each tab's controls in their bands.
struct BandedStrip {
    // The order of these three members matters: the strip is built on the site and the log on the
    // strip, and they are destroyed in reverse.
    FakeSite site;
    TabStrip strip{site};
    EventLog log{strip};

    struct Placed {
        FakeControl* control;
        double page; // Left on its tab's page
    };
    // In the order placed, which tests use as an index: with one control a tab, placed[4] belongs
    // to tab 4.
    std::vector<Placed> placed;

    // Restores the strip as a stored form would, so the active tab is already set before a control
    // is placed.
    BandedStrip(long count, long active) {
        strip.UserControl_ReadProperties(forms::PropertyBag{{L"tabcount", count}, {L"activetab", active}});
        strip.UserControl_Show();
        // Only the events are dropped. Notices stay, so a test that expects none without clearing
        // them also requires the restore to raise none.
        log.Clear();
    }

    // Stands the control where the present active tab puts its band: tab 3 at page place 300 with
    // tab 2 active gets 300 + (2 - 3) * 10000 = -9700. The pointer kept in placed needs the site
    // to leave earlier controls where they are in memory when it adds more.
    FakeControl& Place(long tab, double page) {
        FakeControl& control = site.Add(page + (strip.ActiveTab() - tab) * W);
        placed.push_back({&control, page});
        return control;
    }
    // Where a control of the tab stands with the active tab shown.
    double StandsAt(long tab, double page) const { return page + (strip.ActiveTab() - tab) * W; }
    // The band is half open: Left 0 is on the page, while Left 10000 is already the start of the
    // next band.
    bool OnPage(const FakeControl& control) const { return control.left >= 0 && control.left < W; }
};

TEST(TabSwitch, SettingTheActiveTabAgainDoesNothing) {
    BandedStrip s(4, 2);
    FakeControl& control = s.Place(2, 300);
    s.strip.SetActiveTab(2);
    EXPECT_TRUE(s.log.events.empty());
    EXPECT_TRUE(s.site.notices.empty());
    EXPECT_EQ(s.site.repaints, 0);
    EXPECT_EQ(control.left, 300);
}

TEST(TabSwitch, AnOutOfRangeTabSelectsTheFirst) {
    for (long value : {-1L, 4L, 99L}) {
        BandedStrip s(4, 2);
        // Starts at 180 + 2 * 10000 = 20180, so Left 180 below proves that the layout moved along
        // with the index.
        FakeControl& first = s.Place(0, 180);
        s.strip.SetActiveTab(value);
        EXPECT_EQ(s.strip.ActiveTab(), 0) << value;
        EXPECT_EQ(first.left, 180) << value;
        // BeforeTabSwitch carries the tab the value was resolved to, not the value passed;
        // TabSwitch carries the tab that was left.
        EXPECT_EQ(s.log.events, (std::vector<std::wstring>{L"BeforeTabSwitch(0)", L"TabSwitch(2)"})) << value;
    }
}

TEST(TabSwitch, ACancelChangesNothing) {
    BandedStrip s(4, 1);
    // Makes LastActiveTab 1, different from the active tab 2, so a refused switch that still wrote
    // it would show. It has to run before cancel is set, or it would be refused too.
    s.strip.SetActiveTab(2); // LastActiveTab 1
    s.log.cancel = true;
    s.log.Clear();
    s.site.notices.clear();
    FakeControl& control = s.Place(3, 300);
    const double before = control.left;

    s.strip.SetActiveTab(3);
    EXPECT_EQ(s.strip.ActiveTab(), 2);
    EXPECT_EQ(s.strip.LastActiveTab(), 1);
    EXPECT_EQ(control.left, before);
    EXPECT_EQ(s.log.events, std::vector<std::wstring>{L"BeforeTabSwitch(3)"});
    EXPECT_TRUE(s.site.notices.empty());
}

TEST(TabSwitch, AHandlerThatUnloadsTheWindowEndsTheSwitch) {
    BandedStrip s(3, 0);
    FakeControl& control = s.Place(1, 300);
    const double before = control.left;
    // The host dies inside the event, so the strip has to ask Alive again once the handlers
    // return. The control then stays at 300 - 10000 = -9700 and no TabSwitch follows.
    s.strip.BeforeTabSwitch.Connect([&](short, bool&) { s.site.alive = false; });
    s.strip.SetActiveTab(1);
    EXPECT_EQ(control.left, before);
    EXPECT_EQ(s.log.events, std::vector<std::wstring>{L"BeforeTabSwitch(1)"});
}

TEST(TabSwitch, FromTwoToFourMovesEveryControlByBands) {
    BandedStrip s(6, 2);
    for (long tab = 0; tab < 6; ++tab)
        s.Place(tab, 300 + tab);
    FakeControl& fourth = *s.placed[4].control;
    // Optional, so that a handler that was not run can be told from one that saw Left 0.
    std::optional<double> leftInBefore, leftInAfter;
    s.strip.BeforeTabSwitch.Connect([&](short, bool&) { leftInBefore = fourth.left; });
    s.strip.TabSwitch.Connect([&](short) { leftInAfter = fourth.left; });

    // Going up two tabs adds two bands to every Left: the control of tab 4 goes from -19696 to
    // 304, and that of tab 0 from 20300 to 40300.
    s.strip.SetActiveTab(4);
    EXPECT_EQ(s.strip.ActiveTab(), 4);
    EXPECT_EQ(s.strip.LastActiveTab(), 2);
    EXPECT_EQ(s.log.events, (std::vector<std::wstring>{L"BeforeTabSwitch(4)", L"TabSwitch(2)"}));
    EXPECT_EQ(leftInBefore, 304 - 2 * W); // handlers see the old layout first, then the new
    EXPECT_EQ(leftInAfter, 304);
    for (long tab = 0; tab < 6; ++tab)
        EXPECT_EQ(s.placed[tab].control->left, s.StandsAt(tab, 300 + tab)) << tab;
    EXPECT_EQ(s.site.notices, std::vector<std::wstring>{L"ActiveTab"});
    EXPECT_EQ(s.site.repaints, 1);
}

TEST(TabSwitch, AControlWithoutAUsableLeftIsPassedOver) {
    BandedStrip s(3, 0);
    // Placed ahead of the good control, so the good one arrives at 300 only if the walk goes on
    // after the failure.
    s.Place(1, 200).broken = true;
    FakeControl& second = s.Place(1, 300);
    s.strip.SetActiveTab(1);
    EXPECT_EQ(second.left, 300);
}

TEST(TabSwitch, TheMainWindowsStoredLayoutComesOntoTabZero) {
    FakeSite site;
    TabStrip strip(site);
    // With tab 5 stored as active, the controls stand as saved: 50180 is 180 plus five bands, and
    // 14005 is 4005 plus one band for tab 4. Showing tab 0 takes five bands off both, which leaves
    // 180 and -35995.
    strip.UserControl_ReadProperties(forms::PropertyBag{{L"tabcount", 6}, {L"activetab", 5}});
    FakeControl& label = site.Add(50180); // a tab-0 control at page place 180
    FakeControl& exit = site.Add(14005);  // ComExit of tab 4 at 4005
    EXPECT_TRUE(site.notices.empty());    // the restore moves nothing
    EXPECT_EQ(label.left, 50180);

    strip.SetActiveTab(0);
    EXPECT_EQ(label.left, 180);
    EXPECT_EQ(exit.left, 4005 - 4 * W);
}

TEST(TabSwitch, AnIndexBeyondSixteenBitsOverflowsBeforeAnythingChanges) {
    BandedStrip s(1, 0);
    // Makes 33000 a valid index, since one out of range would just select tab 0. What fails is
    // then its size: the switch events pass the tab as a short, which ends at 32767.
    s.strip.SetTabCount(40000);
    s.log.Clear();
    try {
        s.strip.SetActiveTab(33000);
        FAIL() << "no error";
    } catch (const forms::RuntimeError& error) {
        EXPECT_EQ(error.Number(), forms::kOverflow);
        EXPECT_EQ(error.Source(), L"TabStrip.ActiveTab");
    }
    // The overflow has to come before BeforeTabSwitch is raised and before the index is stored.
    EXPECT_EQ(s.strip.ActiveTab(), 0);
    EXPECT_TRUE(s.log.events.empty());
}

TEST(TabCount, ZeroOrLessFailsAndKeepsTheTabs) {
    // Zero and a negative count are refused with an error, not raised to one tab; the four tabs
    // stay and no notice goes out.
    for (long value : {0L, -1L}) {
        BandedStrip s(4, 0);
        try {
            s.strip.SetTabCount(value);
            FAIL() << "no error for " << value;
        } catch (const forms::RuntimeError& error) {
            EXPECT_EQ(error.Number(), forms::kInvalidPropertyValue);
            EXPECT_EQ(error.Description(), L"Invalid property value");
            EXPECT_EQ(error.Source(), L"TabStrip.TabCount");
        }
        EXPECT_EQ(s.strip.TabCount(), 4);
        EXPECT_TRUE(s.site.notices.empty());
    }
}

TEST(TabCount, GrowingAddsEnabledNumberedTabsAndKeepsTheOthers) {
    BandedStrip s(3, 0);
    s.strip.SetTabCaption(1, L"&Keep");
    s.strip.SetTabEnabled(1, false);
    // Drops the notices that the caption and enabled setters may have raised, so the one left at
    // the end is from the count.
    s.site.notices.clear();

    s.strip.SetTabCount(5);
    EXPECT_EQ(s.strip.TabCount(), 5);
    EXPECT_EQ(s.strip.TabCaption(0), L"Tab0"); // the restored default has no blank
    EXPECT_EQ(s.strip.TabCaption(1), L"&Keep");
    EXPECT_FALSE(s.strip.TabEnabled(1));
    EXPECT_EQ(s.strip.TabCaption(3), L"Tab 3");
    EXPECT_EQ(s.strip.TabCaption(4), L"Tab 4");
    EXPECT_TRUE(s.strip.TabEnabled(3));
    EXPECT_TRUE(s.strip.TabEnabled(4));
    // The key is the letter after the ampersand; the numbered captions have none and add nothing,
    // so the K of tab 1 stands alone.
    EXPECT_EQ(s.strip.AccessKeys(), L"K");
    EXPECT_EQ(s.site.notices, std::vector<std::wstring>{L"TabCount"});
}

TEST(TabCount, ShrinkingBelowTheActiveTabShowsTheLastOneWithoutEvents) {
    BandedStrip s(6, 1);
    s.strip.SetActiveTab(4); // LastActiveTab 1
    s.log.Clear();
    for (long tab = 0; tab < 6; ++tab)
        s.Place(tab, 500);

    // Tab 4 is gone, so the last remaining tab, 2, becomes active and the controls shift by two
    // bands: that of tab 2 from 20500 to 500, that of the dropped tab 5 from -9500 to -29500. The
    // dropped tabs' controls have to move too, or they would no longer stand in their own bands.
    s.strip.SetTabCount(3);
    EXPECT_EQ(s.strip.ActiveTab(), 2);
    // Still the tab left by the last real switch; the move from 4 to 2 is not recorded as one.
    EXPECT_EQ(s.strip.LastActiveTab(), 1);
    EXPECT_TRUE(s.log.events.empty());
    EXPECT_EQ(s.placed[2].control->left, 500);
    for (long tab = 0; tab < 6; ++tab)
        EXPECT_EQ(s.placed[tab].control->left, s.StandsAt(tab, 500)) << tab;
}

// Tabs 0 to 3, each with a control at page place 0 (the left edge) and one at 4000.
struct EditCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    long active;
    bool insert;                            // else remove
    long index;                             // the tab inserted after, or removed
    long nowActive;                         // the active tab afterwards
    std::vector<std::optional<long>> tabOf; // each former tab's new index; none once removed
    // Expected captions in tab order. Each needs its ampersand first, because the test takes the
    // access key from the second character.
    std::vector<std::wstring> captions;
};

// The parameterized tests run in the suite Cases/InsertAndRemove, which keeps them apart from the
// plain tests further down that use the same suite name without this fixture.
class InsertAndRemove : public testing::TestWithParam<EditCase> {};

TEST_P(InsertAndRemove, MovesControlsAndCaptionsTogetherWithoutSwitchEvents) {
    const EditCase& c = GetParam();
    BandedStrip s(4, c.active);
    const wchar_t* captions[] = {L"&Alpha", L"&Beta", L"&Gamma", L"&Delta"};
    for (long tab = 0; tab < 4; ++tab) {
        s.strip.SetTabCaption(tab, captions[tab]);
        s.Place(tab, 0);
        s.Place(tab, 4000);
    }
    // Only index 1 is disabled, to show below that the flag does not travel with the tab: after
    // RemoveFirst, Gamma stands at 1 and is the disabled one.
    s.strip.SetTabEnabled(1, false);
    s.log.cancel = true; // a handler that would cancel every switch changes nothing here
    s.log.Clear();

    if (c.insert)
        s.strip.InsertTab(c.index, L"&New");
    else
        s.strip.RemoveTab(c.index);

    EXPECT_EQ(s.strip.ActiveTab(), c.nowActive);
    // The event carries the index as passed, so an insert at the front reports -1.
    EXPECT_EQ(s.log.events,
              std::vector<std::wstring>{(c.insert ? L"TabInsert(" : L"TabRemove(") + std::to_wstring(c.index) + L")"});
    // Each suspension of drawing must have been matched by a resume by the time the call returns.
    EXPECT_EQ(s.site.suspended, 0);
    std::vector<std::wstring> now;
    for (long i = 0; i < s.strip.TabCount(); ++i)
        now.push_back(s.strip.TabCaption(i));
    EXPECT_EQ(now, c.captions);
    EXPECT_FALSE(s.strip.TabEnabled(1)); // the enabled flag stays with its index

    std::wstring keys;
    for (const auto& caption : c.captions)
        keys += caption[1];
    EXPECT_EQ(s.strip.AccessKeys(), keys);

    for (long tab = 0; tab < 4; ++tab) {
        for (int n = 0; n < 2; ++n) {
            // Two controls were placed for each tab, so tab 2 owns entries 4 and 5.
            const auto& [control, page] = s.placed[tab * 2 + n];
            // Kept controls follow the formula with their new tab and the new active tab. In
            // RemoveFirst both drop by one, so nothing moves; in InsertAfterActive, Gamma goes
            // from 2 to 3 while tab 1 stays active, so its controls move one band left. Those of
            // the removed tab must end at 10000 or beyond, to the right of the page.
            if (c.tabOf[tab])
                EXPECT_EQ(control->left, s.StandsAt(*c.tabOf[tab], page)) << "tab " << tab << " at " << page;
            else
                EXPECT_GE(control->left, W) << "removed tab " << tab << " at " << page;
        }
    }
}

// The active tab keeps its content where it can: a removal before it lowers the index from 2 to 1
// and an insert before it raises it from 2 to 3. Removing the active tab shows the tab that takes
// over its index, or the new last one when there is none, 3 to 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsertAndRemove,
    testing::Values(
        EditCase{"RemoveFirst", 2, false, 0, 1, {std::nullopt, 0, 1, 2}, {L"&Beta", L"&Gamma", L"&Delta"}},
        EditCase{"RemoveLast", 2, false, 3, 2, {0, 1, 2, std::nullopt}, {L"&Alpha", L"&Beta", L"&Gamma"}},
        EditCase{"RemoveActive", 2, false, 2, 2, {0, 1, std::nullopt, 2}, {L"&Alpha", L"&Beta", L"&Delta"}},
        EditCase{"RemoveActiveLast", 3, false, 3, 2, {0, 1, 2, std::nullopt}, {L"&Alpha", L"&Beta", L"&Gamma"}},
        EditCase{"InsertFirst", 2, true, -1, 3, {1, 2, 3, 4}, {L"&New", L"&Alpha", L"&Beta", L"&Gamma", L"&Delta"}},
        EditCase{
            "InsertAfterActive", 1, true, 1, 1, {0, 1, 3, 4}, {L"&Alpha", L"&Beta", L"&New", L"&Gamma", L"&Delta"}},
        EditCase{"InsertAfterLast", 0, true, 3, 0, {0, 1, 2, 3}, {L"&Alpha", L"&Beta", L"&Gamma", L"&Delta", L"&New"}}),
    [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

TEST(InsertAndRemove, RemovingTheOnlyTabDoesNothing) {
    BandedStrip s(1, 0);
    // A strip keeps at least one tab; the request is dropped without an error and without
    // TabRemove.
    s.strip.RemoveTab(0);
    EXPECT_EQ(s.strip.TabCount(), 1);
    EXPECT_TRUE(s.log.events.empty());
}

TEST(InsertAndRemove, ABadIndexFailsBeforeAnythingChanges) {
    BandedStrip s(3, 0);
    FakeControl& control = s.Place(1, 300);
    const double before = control.left;
    // Runs one call and expects the subscript error with the method's own name as source. A call
    // that does not throw is recorded without ending the test, so the remaining calls are still
    // tried.
    const auto expectError = [&](auto call, const wchar_t* source) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const forms::RuntimeError& error) {
            EXPECT_EQ(error.Number(), forms::kSubscriptOutOfRange);
            EXPECT_EQ(error.Source(), source);
        }
    };
    // With three tabs, InsertTab takes -1 to 2 and RemoveTab 0 to 2; the values here are the first
    // ones outside.
    expectError([&] { s.strip.InsertTab(3); }, L"TabStrip.InsertTab");
    expectError([&] { s.strip.InsertTab(-2); }, L"TabStrip.InsertTab");
    expectError([&] { s.strip.RemoveTab(3); }, L"TabStrip.RemoveTab");
    EXPECT_EQ(s.strip.TabCount(), 3);
    EXPECT_EQ(control.left, before);
    EXPECT_EQ(s.site.suspended, 0);
}

TEST(InsertAndRemove, ARemovedTabsControlsNeverComeBackOntoAPage) {
    BandedStrip s(4, 0);
    FakeControl& gone = s.Place(1, 0);
    // Places 0 and 9000 lie near the two ends of a band, so a shift that is off by part of a band
    // would also bring one of them into view.
    FakeControl& alsoGone = s.Place(1, 9000);
    // The count runs 3, 4, 3, 4, 5, 4. Inserts and removals on either side of the vacated place
    // shift the bands repeatedly, and the two controls must not be taken for those of a tab that
    // moves in.
    s.strip.RemoveTab(1);
    s.strip.InsertTab(-1);
    s.strip.RemoveTab(2);
    s.strip.InsertTab(0);
    s.strip.InsertTab(-1);
    s.strip.RemoveTab(0);
    for (long tab = 0; tab < s.strip.TabCount(); ++tab) {
        s.strip.SetActiveTab(tab);
        EXPECT_FALSE(s.OnPage(gone)) << tab;
        EXPECT_FALSE(s.OnPage(alsoGone)) << tab;
    }
}

// A shorter count drops tabs but not their controls, which stay in their bands; an insert moves every band
// above it, theirs too, so none of them comes onto the page of a tab of the new count.
TEST(InsertAndRemove, ADroppedTabsControlsStayOffThePagesAfterAnInsert) {
    struct Case {
        long active, after;
    };
    // Covers an insert at the front, after the last tab, and just before the active one, with
    // different tabs active.
    for (const Case c : {Case{0, -1}, Case{1, 0}, Case{3, 3}, Case{2, 1}}) {
        SCOPED_TRACE(testing::Message() << "tab " << c.active << " active, inserted after " << c.after);
        BandedStrip s(6, c.active);
        for (long tab = 0; tab < 6; ++tab)
            s.Place(tab, 500);
        s.strip.SetTabCount(4); // tabs 4 and 5 dropped
        s.strip.InsertTab(c.after, L"New");
        ASSERT_EQ(s.strip.TabCount(), 5);
        for (long tab = 0; tab < 5; ++tab) {
            s.strip.SetActiveTab(tab);
            for (long placed = 0; placed < 6; ++placed) {
                // After an insert behind tab 0, the control of tab 1 is on tab 2 and that of
                // dropped tab 4 on 5, just past the last of the five tabs.
                const long nowOn = placed > c.after ? placed + 1 : placed; // where its band went
                const bool shown = placed < 4 && nowOn == tab;
                EXPECT_EQ(s.OnPage(*s.placed[placed].control), shown) << "tab " << tab << ", control of tab " << placed;
            }
        }
        s.strip.SetTabCount(7); // grown again, the dropped tabs' controls are on their moved bands' pages
        // No case inserts after a tab above 3, so the bands of the dropped tabs 4 and 5 have moved
        // to 5 and 6 in each of them.
        s.strip.SetActiveTab(5);
        EXPECT_TRUE(s.OnPage(*s.placed[4].control));
        s.strip.SetActiveTab(6);
        EXPECT_TRUE(s.OnPage(*s.placed[5].control));
    }
}

TEST(AddControl, SwitchesToTheTabAndShowsTheControlWhereItIs) {
    BandedStrip s(3, 0);
    FakeControl control;
    control.left = 120;
    control.top = 40;
    // The four values are left, top, width and height, and -1 keeps what the control has. The last
    // one is the tab, which is shown first, so the unchanged Left of 120 lies on the page of tab
    // 1.
    s.strip.AddControl(control, -1, -1, -1, -1, 1);
    EXPECT_EQ(s.strip.ActiveTab(), 1);
    EXPECT_EQ(s.site.adopted, std::vector<ContainedControl*>{&control});
    EXPECT_TRUE(control.visible);
    EXPECT_EQ(control.left, 120);
    EXPECT_EQ(control.top, 40);

    // Without a tab the active one stays, and values other than -1 are applied.
    s.strip.AddControl(control, 300, 200, 900, 315);
    EXPECT_EQ(s.strip.ActiveTab(), 1);
    EXPECT_EQ(control.left, 300);
    EXPECT_EQ(control.height, 315);
}

TEST(BandWidth, FollowsTheStripOnlyWhenItIsWiderThanTenThousandTwips) {
    // Up to 10000 twips the band is 10000. Beyond that it is the width rounded half to even plus
    // 1000: 12000.5 gives 12000 + 1000, 12001.5 gives 12002 + 1000. The comparison uses the
    // unrounded width, so 10000.5 already counts as wider and gives 11000.
    const struct {
        double width;
        long band;
    } cases[] = {{5180, 10000}, {10000, 10000}, {10000.5, 11000}, {12000.5, 13000}, {12001.5, 13002}};
    for (const auto& c : cases) {
        FakeSite site;
        site.width = c.width;
        TabStrip strip(site);
        // Fixes the band width from the site's width at this moment. Control positions are
        // multiples of it, so a band that followed later resizes would no longer match them.
        strip.UserControl_InitProperties();
        EXPECT_EQ(strip.BandWidth(), c.band) << c.width;
        site.width = 20000; // a later resize keeps it
        strip.SetTabCount(4);
        EXPECT_EQ(strip.BandWidth(), c.band) << c.width;
    }
}

TEST(Terminate, LeavesTheTabZeroLayoutWithoutEventsInARunningProgram) {
    for (bool userMode : {true, false}) {
        BandedStrip s(3, 0);
        s.site.userMode = userMode;
        // Has to come before cancel is set. Tab 2 is then active, and the control of tab 0 placed
        // next starts at 20180.
        s.strip.SetActiveTab(2);
        FakeControl& first = s.Place(0, 180);
        s.log.cancel = true;
        s.log.Clear();
        s.strip.UserControl_Terminate();
        // In a running program the return to tab 0 asks no handler, so the cancel set above has no
        // say and the control comes back to 180.
        if (userMode) {
            EXPECT_EQ(s.strip.ActiveTab(), 0);
            EXPECT_EQ(first.left, 180);
            EXPECT_TRUE(s.log.events.empty());
        } else { // on a design surface it is a switch like any other, which a handler may cancel
            EXPECT_EQ(s.strip.ActiveTab(), 2);
            EXPECT_EQ(s.log.events, std::vector<std::wstring>{L"BeforeTabSwitch(0)"});
        }
    }
}

} // namespace
} // namespace tarvolin::test

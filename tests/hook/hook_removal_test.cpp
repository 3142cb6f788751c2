// Taking hooks off: in any order, from inside a callback, after the window has gone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "controls/common/hook_hub.h"
#include "tests/hook/hook_fixture.h"

namespace tarvolin::test {
namespace {

using controls::HookSide;
using controls::LiveHookHubs;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The journal of one message through the chain of the named owners, oldest first.
Journal ChainOf(const std::string& owners) {
    Journal calls;
    // Before-calls run from the newest owner to the oldest and after-calls the other way round:
    // "AC" gives C-b, A-b, proc, A-a, C-a.
    for (auto it = owners.rbegin(); it != owners.rend(); ++it)
        calls.push_back(std::string(1, *it) + "-b");
    calls.push_back("proc");
    for (char owner : owners)
        calls.push_back(std::string(1, owner) + "-a");
    return calls;
}

class HookRemoval : public ::testing::Test {
protected:
    void SetUp() override {
        // Taken before the first hook, so the tests compare with this count and need not assume
        // that it is zero.
        hubsBefore = LiveHookHubs();
        for (auto* owner : {&a, &b, &c}) {
            ASSERT_TRUE(owner->hooks.sc_Hook(window.get()));
            owner->hooks.sc_AddMsg(window.get(), kTestMessage, HookSide::Both);
        }
    }
    LRESULT Send() {
        journal.clear();
        return SendMessageW(window.get(), kTestMessage, 0, 0);
    }
    RecordingOwner& Owner(char name) { return name == 'A' ? a : name == 'B' ? b : c; }
    // Checks both the window and the hub count, then sends a message, because the right procedure
    // must also answer without an owner being called.
    void ExpectOwnProcedureBack() {
        EXPECT_EQ(window.CurrentProcedure(), TestWindow::OwnProcedure());
        EXPECT_EQ(LiveHookHubs(), hubsBefore);
        EXPECT_EQ(Send(), 1000);
        EXPECT_THAT(journal, ElementsAre("proc"));
    }

    std::size_t hubsBefore = 0;
    // The order of these members matters: the window and the owners keep references to the
    // journal, and the owners are given the notice. Destruction runs backwards, so the owners go
    // first, while the window, notice and journal still exist.
    Journal journal;
    TestWindow window{journal};
    FakeNotice notice;
    RecordingOwner a{"A", journal, controls::kReportingHookPolicy, &notice};
    RecordingOwner b{"B", journal, controls::kReportingHookPolicy, &notice};
    RecordingOwner c{"C", journal, controls::kReportingHookPolicy, &notice};
};

// Goes through all six orders of leaving. In the order "BAC", the first step leaves "AC", so the
// journal must read C-b, A-b, proc, A-a, C-a.
TEST_F(HookRemoval, InEveryOrderTheOthersKeepTheirMessagesUntilTheWindowHasItsOwnProcedureBack) {
    // The letters have to start sorted, because next_permutation stops after the last order in the
    // alphabet.
    std::string order = "ABC";
    do {
        for (auto* owner : {&a, &b, &c}) {
            // In the first round SetUp has already hooked the owners. A second hook would be
            // reported under this policy, and the test ends by expecting no reports.
            if (owner->hooks.Hooks(window.get())) continue;
            ASSERT_TRUE(owner->hooks.sc_Hook(window.get()));
            owner->hooks.sc_AddMsg(window.get(), kTestMessage, HookSide::Both);
        }
        std::string left = "ABC";
        for (char leaving : order) {
            Owner(leaving).hooks.sc_Unhook(window.get());
            left.erase(left.find(leaving), 1);
            EXPECT_EQ(Send(), 1000) << order;
            EXPECT_THAT(journal, ElementsAreArray(ChainOf(left))) << order << " without " << leaving;
        }
        ExpectOwnProcedureBack();
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_THAT(notice.reports, ElementsAre());
}

TEST_F(HookRemoval, FromInsideACallback) {
    struct Case {
        const char* what;
        char actor;
        bool onBefore;
        char removed;
        bool all; // sc_UnhookAll instead of sc_Unhook
        Journal calls;
    };
    // An owner taken off gets no further call in the running message, while the others keep
    // theirs. In the fourth row A removes C during A-a, so B-a still follows but C-a does not. The
    // last row does show C-a, because the journal line is written before the action runs.
    const Case cases[] = {
        {"self in its before-call", 'B', true, 'B', false, {"C-b", "B-b", "A-b", "proc", "A-a", "C-a"}},
        {"self by unhooking all", 'B', true, 'B', true, {"C-b", "B-b", "A-b", "proc", "A-a", "C-a"}},
        {"an older owner", 'C', true, 'A', false, {"C-b", "B-b", "proc", "B-a", "C-a"}},
        {"a newer owner in an after-call", 'A', false, 'C', false, {"C-b", "B-b", "A-b", "proc", "A-a", "B-a"}},
        {"self in its after-call", 'C', false, 'C', false, {"C-b", "B-b", "A-b", "proc", "A-a", "B-a", "C-a"}},
    };
    for (const Case& row : cases) {
        RecordingOwner& actor = Owner(row.actor);
        RecordingOwner& removed = Owner(row.removed);
        actor.action = [&](bool before, bool&, LRESULT&, UINT) {
            // The actor is called on both sides of the procedure; this lets the removal happen on
            // the side the row names.
            if (before != row.onBefore || !removed.hooks.Hooks(window.get())) return;
            if (row.all)
                removed.hooks.sc_UnhookAll();
            else
                removed.hooks.sc_Unhook(window.get());
        };
        EXPECT_EQ(Send(), 1000) << row.what;
        EXPECT_THAT(journal, ElementsAreArray(row.calls)) << row.what;
        // The action refers to variables of this round, and the next message has to run without
        // another removal.
        actor.action = nullptr;

        std::string left = "ABC";
        left.erase(left.find(row.removed), 1);
        Send();
        EXPECT_THAT(journal, ElementsAreArray(ChainOf(left))) << row.what;
        ASSERT_TRUE(removed.hooks.sc_Hook(window.get())) << row.what; // it may hook again at once
        removed.hooks.sc_AddMsg(window.get(), kTestMessage, HookSide::Both);
        // The owner hooked again may no longer stand in its old place. Taking all three off and
        // hooking them as A, B, C restores the order that the next row expects.
        a.hooks.sc_Unhook(window.get()), b.hooks.sc_Unhook(window.get()), c.hooks.sc_Unhook(window.get());
        ExpectOwnProcedureBack();
        for (auto* owner : {&a, &b, &c}) {
            ASSERT_TRUE(owner->hooks.sc_Hook(window.get()));
            owner->hooks.sc_AddMsg(window.get(), kTestMessage, HookSide::Both);
        }
    }
    EXPECT_THAT(notice.reports, ElementsAre());
}

TEST_F(HookRemoval, TheLastOwnerLeavingInsideAMessageGivesTheProcedureBackWhenTheMessageEnds) {
    a.hooks.sc_Unhook(window.get()), b.hooks.sc_Unhook(window.get());
    WNDPROC during = nullptr;
    // C is the last owner left. It leaves in its before-call, so the journal has the window's own
    // line but no C-a.
    c.action = [&](bool before, bool&, LRESULT&, UINT) {
        if (!before) return;
        c.hooks.sc_UnhookAll();
        during = window.CurrentProcedure();
    };
    EXPECT_EQ(Send(), 1000);
    EXPECT_THAT(journal, ElementsAre("C-b", "proc"));
    EXPECT_NE(during, TestWindow::OwnProcedure()); // the message was still on its way through the hub
    ExpectOwnProcedureBack();
}

TEST_F(HookRemoval, AfterTheWindowIsDestroyedRemovalReportsNothingAndLeavesNothing) {
    // Destroy clears the handle in the fixture, so a copy is needed for the calls that follow.
    HWND hwnd = window.get();
    window.Destroy();
    // The hub is gone with the window, before any owner has unhooked.
    EXPECT_EQ(LiveHookHubs(), hubsBefore);
    a.hooks.sc_UnhookAll();
    b.hooks.sc_Unhook(hwnd);
    c.hooks.sc_Unhook(hwnd);
    EXPECT_THAT(notice.reports, ElementsAre());
    EXPECT_FALSE(a.hooks.Started());
    EXPECT_FALSE(b.hooks.Hooks(hwnd));
    EXPECT_FALSE(c.hooks.Hooks(hwnd));
}

TEST_F(HookRemoval, AWindowDestroyedFromACallbackFinishesItsMessageAndThenLetsGo) {
    HWND hwnd = window.get();
    b.action = [&](bool before, bool&, LRESULT&, UINT) {
        // The window dies in the middle of the chain, after C-b and B-b. The remaining calls must
        // still run, so the hub's data has to last until the message is finished.
        if (before) DestroyWindow(hwnd);
    };
    // the window's procedure still answers, but its data went with the window, so it writes no line
    EXPECT_EQ(SendMessageW(hwnd, kTestMessage, 0, 0), 1000);
    EXPECT_THAT(journal, ElementsAre("C-b", "B-b", "A-b", "A-a", "B-a", "C-a"));
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(LiveHookHubs(), hubsBefore);
    b.hooks.sc_Unhook(hwnd);
    a.hooks.sc_UnhookAll();
    c.hooks.sc_Unhook(hwnd);
    EXPECT_THAT(notice.reports, ElementsAre());
    EXPECT_FALSE(b.hooks.Hooks(hwnd));
}

// A subclass of someone else's put in front of the hub: the hub cannot take itself out, so it passes
// every message on until the window goes.
TEST_F(HookRemoval, ASubclassInFrontOfTheHubKeepsTheWindowWorking) {
    static Journal* foreignJournal = &journal;
    // A lambda converts to a window procedure only without captures, so it reaches the procedure
    // behind it through a static.
    static WNDPROC behind = nullptr;
    behind = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        window.get(), GWLP_WNDPROC,
        reinterpret_cast<LONG_PTR>(+[](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == kTestMessage) foreignJournal->push_back("F");
            return CallWindowProcW(behind, hwnd, message, wParam, lParam);
        })));
    Send();
    EXPECT_THAT(journal, ElementsAre("F", "C-b", "B-b", "A-b", "proc", "A-a", "B-a", "C-a"));
    // F still calls the hub's procedure, so the hub must stay and pass messages on although it has
    // no owners left.
    a.hooks.sc_UnhookAll(), b.hooks.sc_UnhookAll(), c.hooks.sc_UnhookAll();
    EXPECT_EQ(Send(), 1000);
    EXPECT_THAT(journal, ElementsAre("F", "proc"));
    ASSERT_TRUE(b.hooks.sc_Hook(window.get())); // the waiting hub takes the new owner
    b.hooks.sc_AddMsg(window.get(), kTestMessage, HookSide::After);
    Send();
    EXPECT_THAT(journal, ElementsAre("F", "proc", "B-a"));
    b.hooks.sc_UnhookAll();
    // One hub more than at the start: F still stands in front of it, and the end of the window is
    // what releases it.
    EXPECT_EQ(LiveHookHubs(), hubsBefore + 1);
    window.Destroy();
    EXPECT_EQ(LiveHookHubs(), hubsBefore);
}

TEST_F(HookRemoval, AnOwnerGoingAwayTakesItsHooksWithIt) {
    Journal own;
    TestWindow second(own);
    {
        // D hooks two windows and unhooks neither; the end of this block must do it. The second
        // window had no other owner and gets its own procedure back, while the first keeps A, B
        // and C.
        RecordingOwner d("D", journal);
        ASSERT_TRUE(d.hooks.sc_Hook(window.get()));
        ASSERT_TRUE(d.hooks.sc_Hook(second.get()));
        d.hooks.sc_AddMsg(window.get(), kTestMessage, HookSide::Both);
    }
    EXPECT_EQ(second.CurrentProcedure(), TestWindow::OwnProcedure());
    Send();
    EXPECT_THAT(journal, ElementsAreArray(ChainOf("ABC")));
}

} // namespace
} // namespace tarvolin::test

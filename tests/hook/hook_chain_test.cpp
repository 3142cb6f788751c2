// Several owners on one window: who sees a message when, and what the message answers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>

#include "forms/error.h"
#include "tests/hook/hook_fixture.h"

namespace tarvolin::test {
namespace {

using controls::HookSide;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Three owners hooked on one window in the order A, B, C, all writing to one journal, so the order
// of its entries is the order of the calls. An entry names the owner, then b for a before-call or
// a for an after-call; "proc" is the window's own procedure. A trailing digit tells the other test
// messages from kTestMessage.
class HookChain : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto* owner : {&a, &b, &c}) {
            ASSERT_TRUE(owner->hooks.sc_Hook(window.get()));
            owner->hooks.sc_AddMsg(window.get(), kTestMessage, HookSide::Both);
        }
    }
    // A message sent within the same thread runs to its end before the call returns, so the
    // journal is complete right after it.
    LRESULT Send(UINT message = kTestMessage) { return SendMessageW(window.get(), message, 0, 0); }

    // Members are destroyed in reverse order: the owners go first, then the window they are hooked
    // on, and last the journal they all write to.
    Journal journal;
    TestWindow window{journal};
    RecordingOwner a{"A", journal}, b{"B", journal}, c{"C", journal};
};

TEST_F(HookChain, BeforeCallsRunNewestFirstAndAfterCallsOldestFirst) {
    // The window's procedure answers 1000 plus the message's number, so 1000 here and 1002 for
    // TestMessage(2).
    EXPECT_EQ(Send(), 1000);
    EXPECT_THAT(journal, ElementsAre("C-b", "B-b", "A-b", "proc", "A-a", "B-a", "C-a"));
}

TEST_F(HookChain, OrderHoldsUnderAFloodOfListedAndUnlistedMessages) {
    b.hooks.sc_AddMsg(window.get(), WM_MOUSEMOVE, HookSide::After);
    b.hooks.sc_AddMsg(window.get(), TestMessage(2), HookSide::Before);
    SetCursorPos(700, 500); // off the window, so that the system adds no mouse move of its own
    // Drains whatever is still queued, so that clearing the journal and the counter gives a true
    // zero.
    Pump();
    journal.clear();
    b.otherMessages = 0;
    Journal expected;
    // 300 rounds post 1200 messages, well within the 10,000 that Windows lets a queue hold by
    // default, so none is dropped.
    for (int i = 0; i < 300; ++i) {
        PostMessageW(window.get(), kTestMessage, 0, 0);
        PostMessageW(window.get(), TestMessage(1), 0, 0); // listed by nobody
        PostMessageW(window.get(), WM_MOUSEMOVE, 0, MAKELPARAM(i % 50, 10));
        PostMessageW(window.get(), TestMessage(2), 0, 0);
        // Ten entries a round: seven for the message listed by all, one for the unlisted message,
        // which only the window sees, and two for TestMessage(2). Mouse moves add none because
        // they are counted in otherMessages.
        expected.insert(expected.end(), {"C-b", "B-b", "A-b", "proc", "A-a", "B-a", "C-a", "proc1", "B-b2", "proc2"});
    }
    Pump();
    EXPECT_THAT(journal, ElementsAreArray(expected));
    EXPECT_EQ(b.otherMessages, 300); // every mouse move, after the window's procedure
    EXPECT_EQ(a.otherMessages + c.otherMessages, 0);
}

TEST_F(HookChain, AMessageSentFromACallbackRunsThroughTheWholeChain) {
    for (auto* owner : {&a, &b, &c})
        owner->hooks.sc_AddMsg(window.get(), TestMessage(2), HookSide::Both);
    // Reacts only to the before-call of TestMessage(2). The message it sends is a different one,
    // so the nesting stops at one level.
    b.action = [&](bool before, bool&, LRESULT&, UINT message) {
        if (before && message == TestMessage(2)) Send();
    };
    // The outer message keeps its own answer of 1002, although the nested one ended with 1000 in
    // the meantime.
    EXPECT_EQ(Send(TestMessage(2)), 1002);
    EXPECT_THAT(journal, ElementsAre("C-b2", "B-b2", "C-b", "B-b", "A-b", "proc", "A-a", "B-a", "C-a", "A-b2", "proc2",
                                     "A-a2", "B-a2", "C-a2"));
}

TEST_F(HookChain, AfterCallsSeeTheResultBelowThemAndMayChangeIt) {
    std::vector<LRESULT> seen;
    for (auto* owner : {&a, &b, &c})
        owner->action = [&](bool before, bool& handled, LRESULT& result, UINT) {
            // Before-calls start from a clean state, with nothing handled and a result of 0.
            if (before) {
                EXPECT_FALSE(handled);
                EXPECT_EQ(result, 0);
            } else {
                seen.push_back(result);
            }
        };
    // The capture copies the old action before the assignment replaces it, so B still records what
    // it sees and only then adds 5.
    b.action = [&, inner = b.action](bool before, bool& handled, LRESULT& result, UINT message) {
        inner(before, handled, result, message);
        if (!before) result += 5;
    };
    EXPECT_EQ(Send(), 1005);
    // After-calls run A, B, C. A and B see the procedure's 1000, and C sees B's 1005, which is
    // also what the sender gets.
    EXPECT_THAT(seen, ElementsAre(1000, 1000, 1005));
}

// Each entry on its own: a before-call that handles the message ends it there, but the newer owners, which
// passed the message down to it, still get their after-calls with its result.
TEST_F(HookChain, AHandledBeforeCallSkipsTheOlderOwnersAndTheWindowsProcedure) {
    struct Case {
        RecordingOwner* handler;
        std::vector<std::string> calls;
    };
    // The owner that handles the message gets no after-call itself. With B as the handler, A and
    // the procedure are skipped and only C, which is newer, is called again.
    for (const Case& row :
         {Case{&c, {"C-b"}}, Case{&b, {"C-b", "B-b", "C-a"}}, Case{&a, {"C-b", "B-b", "A-b", "B-a", "C-a"}}}) {
        journal.clear();
        row.handler->action = [](bool before, bool& handled, LRESULT& result, UINT) {
            if (before) handled = true, result = 77;
        };
        EXPECT_EQ(Send(), 77);
        EXPECT_THAT(journal, ElementsAreArray(row.calls));
        // Each row has a single handler, so this one is reset before the next row installs its
        // own.
        row.handler->action = nullptr;
    }
}

TEST_F(HookChain, AnExceptionInACallbackStaysThereAndTheMessageGoesOn) {
    using Throw = std::function<void()>;
    // The four kinds are the library's own error, a failed allocation, another standard exception
    // and a thrown int, which a handler for std::exception would not catch.
    const Throw throws[] = {[] { throw forms::RuntimeError(5, L"Invalid procedure call or argument"); },
                            [] { throw std::bad_alloc(); }, [] { throw std::runtime_error("boom"); }, [] { throw 42; }};
    for (const Throw& raise : throws) {
        for (bool onBefore : {true, false}) {
            journal.clear();
            b.action = [&](bool before, bool&, LRESULT& result, UINT) {
                if (before == onBefore) {
                    result = 9; // a result set before the failure counts as set
                    raise();
                }
            };
            // A before-call that throws does not count as handling the message, so the procedure
            // runs and its 1000 replaces the 9. After the procedure nothing overwrites the 9, and
            // it becomes the answer.
            EXPECT_EQ(Send(), onBefore ? 1000 : 9);
            EXPECT_THAT(journal, ElementsAre("C-b", "B-b", "A-b", "proc", "A-a", "B-a", "C-a"));
        }
    }
}

TEST_F(HookChain, AllMessagesThenOneMessageLeavesOnlyThatOne) {
    // A window and journal of its own keep the fixture's three owners out of the expected entries.
    Journal own;
    TestWindow other(own);
    RecordingOwner d("D", own);
    ASSERT_TRUE(d.hooks.sc_Hook(other.get()));
    d.hooks.sc_AddMsg(other.get(), controls::ALL_MESSAGES, HookSide::Before);
    SendMessageW(other.get(), TestMessage(3), 0, 0);
    SendMessageW(other.get(), WM_NULL, 0, 0);
    EXPECT_THAT(own, ElementsAre("D-b3", "proc3"));
    EXPECT_EQ(d.otherMessages, 1);

    own.clear();
    // Listing a single message replaces the earlier ALL_MESSAGES entry. TestMessage(3) now reaches
    // the procedure alone, and WM_NULL no longer raises the count.
    d.hooks.sc_AddMsg(other.get(), TestMessage(4), HookSide::Before);
    SendMessageW(other.get(), TestMessage(3), 0, 0);
    SendMessageW(other.get(), TestMessage(4), 0, 0);
    SendMessageW(other.get(), WM_NULL, 0, 0);
    EXPECT_THAT(own, ElementsAre("proc3", "D-b4", "proc4"));
    EXPECT_EQ(d.otherMessages, 1);
}

// Owners that join inside a callback see the messages after the one in progress.
TEST_F(HookChain, OwnersHookedFromACallbackJoinFromTheNextMessage) {
    // The vector moves only the pointers when it grows, so the hooked owners keep their addresses.
    std::vector<std::unique_ptr<RecordingOwner>> late;
    a.action = [&](bool before, bool&, LRESULT&, UINT) {
        // The second condition lets the owners join once only; without it every further message
        // would hook six more.
        if (!before || !late.empty()) return;
        for (int i = 0; i < 6; ++i) {
            late.push_back(std::make_unique<RecordingOwner>(std::string{'D', char('0' + i)}, journal));
            ASSERT_TRUE(late.back()->hooks.sc_Hook(window.get()));
            late.back()->hooks.sc_AddMsg(window.get(), kTestMessage, HookSide::Before);
        }
    };
    Send();
    EXPECT_THAT(journal, ElementsAre("C-b", "B-b", "A-b", "proc", "A-a", "B-a", "C-a"));
    journal.clear();
    Send();
    // The newcomers run newest first, ahead of C. They listed the before side alone, so the
    // after-calls stay the same.
    EXPECT_THAT(journal, ElementsAre("D5-b", "D4-b", "D3-b", "D2-b", "D1-b", "D0-b", "C-b", "B-b", "A-b", "proc", "A-a",
                                     "B-a", "C-a"));
}

} // namespace
} // namespace tarvolin::test

// What the hook's checks report, for the frame's reporting owner and for the silent ones.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "controls/common/hook_hub.h"
#include "tests/hook/hook_fixture.h"

namespace tarvolin::test {
namespace {

using controls::ALL_MESSAGES;
using controls::HookRegistry;
using controls::HookSide;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Has the "routine|text" form that FakeNotice stores. The routine is the inner zAddMsg, although
// the tests call sc_AddMsg.
constexpr wchar_t kOverflow[] = L"zAddMsg|Message table overflow. Either increase the value of Const MSG_ENTRIES or "
                                L"use ALL_MESSAGES instead of specific message values";

struct Scene {
    HookRegistry& hooks;
    HWND window;
    HWND other; // a window of this process the owner has not hooked
};

// The steps run under both policies, so an expectation inside them must hold for the reporting and
// the silent owner alike. The reports apply to the reporting owner and are compared in order and
// number.
struct Case {
    const char* what;
    std::function<void(Scene&)> steps;
    std::vector<std::wstring> reports;
};

// Lists the test messages from "from" to from + count - 1 in the before-table: (s, 40, 2) adds 40
// and 41.
void AddMessages(Scene& s, int from, int count) {
    for (int i = from; i < from + count; ++i)
        s.hooks.sc_AddMsg(s.window, TestMessage(i), HookSide::Before);
}

const Case kCases[] = {
    {"a handle that is no window",
     [](Scene& s) { EXPECT_FALSE(s.hooks.sc_Hook(reinterpret_cast<HWND>(INT_PTR{0x5A5A0}))); },
     {L"sc_Hook|Invalid window handle"}},
    {"another process's window",
     [](Scene& s) { EXPECT_FALSE(s.hooks.sc_Hook(GetDesktopWindow())); },
     {L"sc_Hook|Window handle belongs to another process"}},
    {"unhooking before any hook",
     [](Scene& s) { s.hooks.sc_Unhook(s.window); },
     {L"sc_Unhook|Window handle isn't subclassed"}},
    {"adding before any hook",
     [](Scene& s) { s.hooks.sc_AddMsg(s.window, WM_MOUSEMOVE, HookSide::After); },
     {L"zMap_hWnd|Subclassing hasn't been started"}},
    {"adding after a hook that failed its window checks",
     [](Scene& s) {
         // The failed hook leaves the registry unstarted, so the next call reports that and not an
         // unknown window.
         s.hooks.sc_Hook(nullptr);
         s.hooks.sc_DelMsg(s.window, WM_MOUSEMOVE, HookSide::After);
     },
     {L"sc_Hook|Invalid window handle", L"zMap_hWnd|Subclassing hasn't been started"}},
    {"adding after unhooking all",
     [](Scene& s) {
         s.hooks.sc_Hook(s.window);
         // Unhooking all puts the registry back to the unstarted state, with the same report as
         // before any hook.
         s.hooks.sc_UnhookAll();
         s.hooks.sc_AddMsg(s.window, WM_MOUSEMOVE, HookSide::After);
     },
     {L"zMap_hWnd|Subclassing hasn't been started"}},
    {"adding, deleting, unhooking for a window not hooked",
     [](Scene& s) {
         s.hooks.sc_Hook(s.window);
         s.hooks.sc_AddMsg(s.other, WM_MOUSEMOVE, HookSide::After);
         s.hooks.sc_DelMsg(s.other, WM_MOUSEMOVE, HookSide::After);
         // After a first hook the report comes from zMap_hWnd, not from sc_Unhook as in the row
         // for unhooking before any hook.
         s.hooks.sc_Unhook(s.other);
         // This one succeeds and reports nothing; the repeat below gives the fourth report. The
         // registry still counts as started after its only window has left, hence "isn't
         // subclassed".
         s.hooks.sc_Unhook(s.window);
         s.hooks.sc_Unhook(s.window);
     },
     {L"zMap_hWnd|Window handle isn't subclassed", L"zMap_hWnd|Window handle isn't subclassed",
      L"zMap_hWnd|Window handle isn't subclassed", L"zMap_hWnd|Window handle isn't subclassed"}},
    {"hooking a window twice",
     [](Scene& s) {
         EXPECT_TRUE(s.hooks.sc_Hook(s.window));
         // The result is left unchecked because it depends on the policy: the reporting owner is
         // refused, while the silent one gets a second entry.
         s.hooks.sc_Hook(s.window);
     },
     {L"sc_Hook|Window handle is already subclassed"}},
    {"deleting a message not listed, on each side",
     [](Scene& s) {
         s.hooks.sc_Hook(s.window);
         s.hooks.sc_AddMsg(s.window, WM_MOUSELEAVE, HookSide::Before);
         // Both sides are searched separately, so one call gives two reports for &H200. Of the two
         // deletions below, the first finds its message and the second gives the &H2A3 report.
         s.hooks.sc_DelMsg(s.window, WM_MOUSEMOVE, HookSide::Both);
         s.hooks.sc_DelMsg(s.window, WM_MOUSELEAVE, HookSide::Before);
         s.hooks.sc_DelMsg(s.window, WM_MOUSELEAVE, HookSide::Before);
     },
     {L"zDelMsg|Message &H200 not found in table", L"zDelMsg|Message &H200 not found in table",
      L"zDelMsg|Message &H2A3 not found in table"}},
    {"deleting one message from a table of all messages",
     [](Scene& s) {
         s.hooks.sc_Hook(s.window);
         s.hooks.sc_AddMsg(s.window, ALL_MESSAGES, HookSide::After);
         // A single message cannot be taken out of a table that stands for all messages.
         s.hooks.sc_DelMsg(s.window, 0xC0DE, HookSide::After);
         s.hooks.sc_DelMsg(s.window, ALL_MESSAGES, HookSide::Both); // empties silently
     },
     {L"zDelMsg|Message &HC0DE not found in table"}},
    {"the 33rd message, and one of the 32 again",
     [](Scene& s) {
         s.hooks.sc_Hook(s.window);
         // Messages 0 to 31 fill the before-table. Adding 0 again gives the first overflow report
         // and adding 32 the second.
         AddMessages(s, 0, 32);
         AddMessages(s, 0, 1); // already listed, but the table is full
         AddMessages(s, 32, 1);
         s.hooks.sc_AddMsg(s.window, TestMessage(40), HookSide::After); // the other table has room
     },
     {kOverflow, kOverflow}},
    {"a freed slot takes the next message",
     [](Scene& s) {
         s.hooks.sc_Hook(s.window);
         // 31 slots are in use. Message 40 takes the slot freed by 7, 41 takes the 32nd, and 42
         // finds no room.
         AddMessages(s, 0, 31);
         s.hooks.sc_DelMsg(s.window, TestMessage(7), HookSide::Before);
         AddMessages(s, 40, 2); // the freed slot, then the 32nd
         AddMessages(s, 42, 1);
     },
     {kOverflow}},
    {"a freed slot of a full table does not help",
     [](Scene& s) {
         s.hooks.sc_Hook(s.window);
         AddMessages(s, 0, 32);
         // Unlike the row above, all 32 slots were taken before the deletion. The table still
         // counts as full, so 40 is refused although 7 has gone.
         s.hooks.sc_DelMsg(s.window, TestMessage(7), HookSide::Before);
         AddMessages(s, 40, 1);
     },
     {kOverflow}},
    {"all messages, then a table of one",
     [](Scene& s) {
         s.hooks.sc_Hook(s.window);
         AddMessages(s, 0, 32);
         // This is accepted over a full table and replaces its entries. The next single message
         // starts a new list, so 0 to 31 fit again and 50 is the 33rd.
         s.hooks.sc_AddMsg(s.window, ALL_MESSAGES, HookSide::Before);
         AddMessages(s, 0, 32);
         AddMessages(s, 50, 1);
     },
     {kOverflow}},
};

class HookReports : public ::testing::Test {
protected:
    Journal journal;
    TestWindow window{journal}, other{journal};
    FakeNotice notice;
};

TEST_F(HookReports, TheFramesChecksReportUnderTheirRoutines) {
    for (const Case& row : kCases) {
        // Clears the reports of the row before, so that they are not counted for this one.
        notice = {};
        // A new owner for each row starts with an unstarted registry. Many rows leave the window
        // hooked, and the owner's end takes those hooks off, as the check after the loop confirms.
        RecordingOwner owner("A", journal, controls::kReportingHookPolicy, &notice);
        Scene scene{owner.hooks, window.get(), other.get()};
        row.steps(scene);
        EXPECT_THAT(notice.reports, ElementsAreArray(row.reports)) << row.what;
        EXPECT_THAT(notice.ownerTypes, Each(L"SkinFrame")) << row.what;
    }
    EXPECT_EQ(window.CurrentProcedure(), TestWindow::OwnProcedure());
}

TEST_F(HookReports, TheSilentOwnersReportNothing) {
    for (const Case& row : kCases) {
        // The notice is not cleared between rows, so a report from any of them would show at the
        // end.
        RecordingOwner owner("A", journal, controls::kSilentHookPolicy, &notice);
        Scene scene{owner.hooks, window.get(), other.get()};
        row.steps(scene);
    }
    EXPECT_THAT(notice.reports, ElementsAre());
    EXPECT_EQ(window.CurrentProcedure(), TestWindow::OwnProcedure());
}

TEST_F(HookReports, AFailedOperationChangesNothing) {
    RecordingOwner owner("A", journal, controls::kReportingHookPolicy, &notice);
    ASSERT_TRUE(owner.hooks.sc_Hook(window.get()));
    // The last round adds message 32, the 33rd, which is refused.
    for (int i = 0; i < 33; ++i)
        owner.hooks.sc_AddMsg(window.get(), TestMessage(i), HookSide::Before);
    EXPECT_FALSE(owner.hooks.sc_Hook(window.get()));
    // Message 31 is listed and brings A-b31. It comes once, so the refused second hook has added
    // no further entry; message 32 reaches the window's procedure alone.
    SendMessageW(window.get(), TestMessage(31), 0, 0);
    SendMessageW(window.get(), TestMessage(32), 0, 0);
    EXPECT_THAT(journal, ElementsAre("A-b31", "proc31", "proc32")); // one entry, without the 33rd message
    EXPECT_THAT(notice.reports, ElementsAre(kOverflow, L"sc_Hook|Window handle is already subclassed"));
}

// The silent owners take any number of messages, and a second hook of a window is a second entry.
TEST_F(HookReports, SilentOwnersHaveNoSlotLimitAndMayHookAWindowTwice) {
    RecordingOwner owner("A", journal, controls::kSilentHookPolicy, &notice);
    ASSERT_TRUE(owner.hooks.sc_Hook(window.get()));
    // Sixty messages go well past the 32 that a reporting owner may list on one side.
    for (int i = 0; i < 60; ++i)
        owner.hooks.sc_AddMsg(window.get(), TestMessage(i), HookSide::After);
    ASSERT_TRUE(owner.hooks.sc_Hook(window.get()));
    owner.hooks.sc_AddMsg(window.get(), TestMessage(59), HookSide::Before); // goes to the first entry
    // The first entry lists 59 on both sides. The second lists nothing, so it adds no line to the
    // journal.
    SendMessageW(window.get(), TestMessage(59), 0, 0);
    EXPECT_THAT(journal, ElementsAre("A-b59", "proc59", "A-a59"));
    // One unhook takes off one entry, so two are needed before the window has its own procedure
    // again.
    owner.hooks.sc_Unhook(window.get());
    owner.hooks.sc_Unhook(window.get());
    EXPECT_FALSE(owner.hooks.Hooks(window.get()));
    EXPECT_EQ(window.CurrentProcedure(), TestWindow::OwnProcedure());
}

TEST(HookNotice, TheSystemNoticeIsAWarningBoxNamedAfterOwnerAndRoutine) {
    struct NoOwner : controls::HookCallback {
        void zHook_Proc(bool, bool&, LRESULT&, HWND, UINT, WPARAM, LPARAM) override {}
    } callback;
    HookRegistry hooks(callback, L"SkinFrame", controls::kReportingHookPolicy);
    // Has to exist before the call below, because a message box holds up its caller until it is
    // closed. The title joins the owner type and the routine, and the text gains a full stop that
    // the plain report lacks.
    BoxCloser closer(L"Error in SkinFrame.zMap_hWnd");
    hooks.sc_AddMsg(GetDesktopWindow(), WM_MOUSEMOVE, HookSide::Both);
    ASSERT_TRUE(closer.seen().seen);
    EXPECT_EQ(closer.seen().text, L"Subclassing hasn't been started.");
    EXPECT_EQ(closer.seen().icon, LoadIconW(nullptr, IDI_WARNING));
    EXPECT_FALSE(closer.seen().cancelButton);
}

} // namespace
} // namespace tarvolin::test

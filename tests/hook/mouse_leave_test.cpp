#include <gtest/gtest.h>

#include "controls/common/mouse_leave.h"
#include "tests/hook/hook_fixture.h"
#include "tests/support/wait.h"

namespace tarvolin::test {
namespace {

using controls::HookSide;
using controls::IsFunctionExported;
using controls::LeaveTracking;

TEST(IsFunctionExported, AsksTheSystemsModules) {
    struct Case {
        const wchar_t* function;
        const wchar_t* module;
        bool exported;
    };
    // Module names work in either case and with or without the extension. Empty names and unknown
    // modules must give false.
    const Case cases[] = {
        {L"TrackMouseEvent", L"User32", true},
        {L"TrackMouseEvent", L"USER32.DLL", true},
        {L"_TrackMouseEvent", L"Comctl32", true},
        {L"trackmouseevent", L"User32", false}, // export names are matched exactly
        {L"NoSuchFunction", L"User32", false},
        {L"", L"User32", false},
        {L"TrackMouseEvent", L"NoSuchModule", false},
        {L"TrackMouseEvent", L"", false},
        {L"FCICreate", L"cabinet", true},
    };
    for (const Case& row : cases)
        EXPECT_EQ(IsFunctionExported(row.function, row.module), row.exported) << row.function << " " << row.module;
}

TEST(IsFunctionExported, AModuleLoadedForTheTestIsUnloadedAgain) {
    // If the module were loaded already, its unloading could not be seen. The last row above loads
    // it too, so a reference left behind there would also fail here when both tests run in one
    // process.
    ASSERT_EQ(GetModuleHandleW(L"cabinet"), nullptr);
    EXPECT_TRUE(IsFunctionExported(L"FCICreate", L"cabinet"));
    EXPECT_EQ(GetModuleHandleW(L"cabinet"), nullptr);
}

TEST(LeaveTracking, FindsTheSystemsLeaveTracking) {
    LeaveTracking tracking;
    tracking.Detect();
    EXPECT_TRUE(tracking.m_bCanTrackLeave);
    EXPECT_TRUE(tracking.m_bUser32Tracks);
    EXPECT_FALSE(tracking.m_bMouseInside);
}

// A stand-in for the system that counts what is asked of it.
class CountingSystem : public controls::LeaveSystem {
public:
    bool CursorOver(HWND) const override { return over; }
    bool Watches(HWND, bool) const override { return watching; }
    // Holds the request as the system would. Nothing here drops it again, so a test that wants it
    // lost or used up sets watching to false itself.
    void Ask(HWND, bool) const override {
        ++asked;
        watching = true;
    }
    bool over = true;
    // Ask is const in the interface, so what it changes has to be mutable.
    mutable bool watching = false;
    mutable int asked = 0;
};

// Sets the flag by hand instead of calling Detect, so the result does not depend on the machine.
// The tracking keeps a pointer, so the system must outlive it.
LeaveTracking Over(const CountingSystem& system) {
    LeaveTracking tracking;
    tracking.m_bCanTrackLeave = true;
    tracking.system = &system;
    return tracking;
}

const HWND kOwn = reinterpret_cast<HWND>(0x10); // the stand-in asks no window

TEST(LeaveTracking, AnEntryAsksOnceAndAgainOnlyForTheNextEntryOrARequestTheSystemLost) {
    CountingSystem system;
    LeaveTracking tracking = Over(system);
    EXPECT_TRUE(tracking.OnMouseMove(kOwn)) << "the first move is the entry";
    EXPECT_TRUE(tracking.m_bMouseInside);
    EXPECT_FALSE(tracking.OnMouseMove(kOwn));
    EXPECT_FALSE(tracking.OnMouseMove(kOwn));
    EXPECT_EQ(system.asked, 1) << "no more while the system holds the request";

    system.watching = false; // another window's request took it
    // Entry and request are separate: the mouse still counts as inside, so the answer is false,
    // yet the count of requests goes from 1 to 2.
    EXPECT_FALSE(tracking.OnMouseMove(kOwn)) << "no second entry";
    EXPECT_EQ(system.asked, 2) << "asked again: a notice is always to come while the mouse counts as inside";

    system.watching = false; // the notice is sent
    tracking.OnMouseLeave();
    EXPECT_FALSE(tracking.m_bMouseInside);
    EXPECT_TRUE(tracking.OnMouseMove(kOwn)) << "a new entry";
    EXPECT_EQ(system.asked, 3);
}

TEST(LeaveTracking, AMoveWithTheCursorElsewhereIsNoEntryAndAsksNothing) {
    CountingSystem system;
    LeaveTracking tracking = Over(system);
    system.over = false; // a captured move over another window, a child or a window in front
    EXPECT_FALSE(tracking.OnMouseMove(kOwn));
    EXPECT_FALSE(tracking.m_bMouseInside) << "no entry without a notice to come";
    // A direct request, without a move, has to look at the cursor as well.
    tracking.TrackMouseLeave(kOwn);
    EXPECT_EQ(system.asked, 0) << "nothing is asked for a window the cursor is not over";

    system.over = true;
    ASSERT_TRUE(tracking.OnMouseMove(kOwn));
    system.over = false;
    system.watching = false; // Wine's poll has sent the notice, still on its way
    EXPECT_FALSE(tracking.OnMouseMove(kOwn));
    EXPECT_TRUE(tracking.m_bMouseInside) << "inside until that notice comes";
    EXPECT_EQ(system.asked, 1);
}

TEST(LeaveTracking, WithoutTheSystemsTrackingNothingIsAsked) {
    CountingSystem system;
    LeaveTracking tracking = Over(system);
    tracking.m_bCanTrackLeave = false;
    tracking.OnMouseMove(kOwn);
    tracking.TrackMouseLeave(kOwn);
    EXPECT_EQ(system.asked, 0);
}

// What the system is tracking at this moment for the mouse: the window, or nullptr.
HWND TrackedWindow() {
    // With TME_QUERY the system fills in the structure instead of starting to track. Without
    // TME_LEAVE in the flags there is no leave request.
    TRACKMOUSEEVENT query{sizeof(TRACKMOUSEEVENT), TME_QUERY, nullptr, 0};
    TrackMouseEvent(&query);
    return (query.dwFlags & TME_LEAVE) ? query.hwndTrack : nullptr;
}

void StopTracking(HWND hwnd) {
    // TME_CANCEL drops the kind of request named beside it, here the leave request of this window.
    TRACKMOUSEEVENT cancel{sizeof(TRACKMOUSEEVENT), TME_CANCEL | TME_LEAVE, hwnd, 0};
    TrackMouseEvent(&cancel);
}

// A plain window at a place of the screen, or of its parent; shown without the activation.
class PlainWindow {
public:
    // The rectangle gives edges, while CreateWindowExW takes a size: {100, 100, 300, 250} becomes
    // 200 by 150. With a parent, left and top count from the parent's client area.
    explicit PlainWindow(RECT place, HWND parent = nullptr) {
        static const ATOM atom = [] {
            WNDCLASSW wc{};
            wc.lpfnWndProc = DefWindowProcW;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.lpszClassName = L"TarvolinLeaveTest";
            return RegisterClassW(&wc);
        }();
        hwnd_ = CreateWindowExW(0, MAKEINTATOM(atom), L"", parent ? WS_CHILD : WS_POPUP, place.left, place.top,
                                place.right - place.left, place.bottom - place.top, parent, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
        ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
    }
    ~PlainWindow() { DestroyWindow(hwnd_); }
    PlainWindow(const PlainWindow&) = delete;
    PlainWindow& operator=(const PlainWindow&) = delete;
    HWND get() const { return hwnd_; }

private:
    HWND hwnd_;
};

// An owner that does what every control does in its after-call.
class TrackingOwner : public controls::HookCallback {
public:
    // The hooks member is already built when this body runs. Messages reach the callback once they
    // are added, and the after side lets the window's procedure handle them first.
    explicit TrackingOwner(HWND own) : own_(own) {
        tracking.Detect();
        hooks.sc_Hook(own);
        hooks.sc_AddMsg(own, WM_MOUSEMOVE, HookSide::After);
        hooks.sc_AddMsg(own, WM_MOUSELEAVE, HookSide::After);
    }
    void zHook_Proc(bool, bool&, LRESULT&, HWND hwnd, UINT uMsg, WPARAM, LPARAM) override {
        // OnMouseMove returns true for an entry, which adds one; other moves add nothing.
        if (uMsg == WM_MOUSEMOVE && hwnd == own_) entries += tracking.OnMouseMove(hwnd);
        if (uMsg == WM_MOUSELEAVE) ++leaves, tracking.OnMouseLeave();
    }
    // The point in the message stays the same wherever the cursor is. The tests change the real
    // cursor position, and that decides whether a move counts as an entry.
    void Move() const { SendMessageW(own_, WM_MOUSEMOVE, 0, MAKELPARAM(20, 20)); }
    LeaveTracking tracking;
    int entries = 0;
    int leaves = 0;
    controls::HookRegistry hooks{*this, L"SkinButton", controls::kSilentHookPolicy};

private:
    HWND own_;
};

class LeaveRequests : public ::testing::TestWithParam<bool> {
protected:
    // Moves the cursor to a point outside the windows these tests place, so the next test does not
    // start with it over one.
    void TearDown() override { SetCursorPos(700, 500); }
};

TEST_P(LeaveRequests, AnEntryAsksTheSystemAndAsksAgainWhenTheSystemLostTheRequest) {
    Journal journal;
    TestWindow window(journal);
    // The test window covers 100 to 300 across and 100 to 250 down.
    SetCursorPos(150, 150); // inside the window
    TrackingOwner owner(window.get());
    // Set after the constructor has called Detect, which would otherwise choose the way.
    owner.tracking.m_bUser32Tracks = GetParam(); // false: through comctl32
    // Drops a request left from showing the window, so that the one found below comes from the
    // move.
    StopTracking(window.get());

    owner.Move();
    EXPECT_TRUE(owner.tracking.m_bMouseInside);
    EXPECT_EQ(TrackedWindow(), window.get());
    StopTracking(window.get()); // as another window's request takes it
    owner.Move();
    EXPECT_EQ(TrackedWindow(), window.get()) << "asked again, or no notice would come";
    EXPECT_EQ(owner.entries, 1);

    // Sent by hand, so the test need not wait for the system's own notice before trying a second
    // entry.
    SendMessageW(window.get(), WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(owner.tracking.m_bMouseInside);
    owner.Move();
    EXPECT_EQ(owner.entries, 2) << "a new entry";
    StopTracking(window.get());
}

// A captured move of the owner's window with the cursor over another window, or over a child of its own:
// no entry, and the notice asked before still comes.
TEST_P(LeaveRequests, ACapturedMoveElsewhereIsNoEntryAndLeavesTheNoticeToCome) {
    PlainWindow own({100, 100, 300, 250});
    // Placed from the parent's corner, it covers 110 to 160 on the screen both ways, so the point
    // 130, 130 lies over it.
    PlainWindow child({10, 10, 60, 60}, own.get());
    PlainWindow other({400, 100, 600, 250});
    TrackingOwner owner(own.get());
    owner.tracking.m_bUser32Tracks = GetParam();
    if (HWND tracked = TrackedWindow()) StopTracking(tracked);

    for (POINT elsewhere : {POINT{500, 150}, POINT{130, 130}}) { // the other window, the child
        SetCursorPos(elsewhere.x, elsewhere.y);
        owner.Move();
        EXPECT_FALSE(owner.tracking.m_bMouseInside) << elsewhere.x;
        EXPECT_EQ(TrackedWindow(), nullptr) << elsewhere.x;
    }

    // Inside the owner's window and clear of the child, so this move is an entry.
    SetCursorPos(250, 200);
    owner.Move();
    ASSERT_EQ(TrackedWindow(), own.get());
    SetCursorPos(500, 150);
    owner.Move();
    EXPECT_EQ(TrackedWindow(), own.get()) << "the request asked at the entry stands";
    // The system posts the notice to the queue, so messages have to be pumped until the owner has
    // counted it.
    EXPECT_TRUE(PumpUntil([&] { return owner.leaves == 1; })) << "and its notice comes";
    EXPECT_FALSE(owner.tracking.m_bMouseInside);
}

// Runs both tests twice: false goes through comctl32 and true through user32.
INSTANTIATE_TEST_SUITE_P(User32AndComctl32, LeaveRequests, ::testing::Bool());

} // namespace
} // namespace tarvolin::test

#include <gtest/gtest.h>

#include "controls/common/mouse_leave.h"
#include "tests/hook/hook_fixture.h"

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

// What the system is tracking at this moment for the mouse: the window, or nullptr.
HWND TrackedWindow() {
    TRACKMOUSEEVENT query{sizeof(TRACKMOUSEEVENT), TME_QUERY, nullptr, 0};
    TrackMouseEvent(&query);
    return (query.dwFlags & TME_LEAVE) ? query.hwndTrack : nullptr;
}

void StopTracking(HWND hwnd) {
    TRACKMOUSEEVENT cancel{sizeof(TRACKMOUSEEVENT), TME_CANCEL | TME_LEAVE, hwnd, 0};
    TrackMouseEvent(&cancel);
}

// An owner that does what every control does in its after-call.
class TrackingOwner : public controls::HookCallback {
public:
    explicit TrackingOwner(HWND own) : own_(own) {
        tracking.Detect();
        hooks.sc_Hook(own);
        hooks.sc_AddMsg(own, WM_MOUSEMOVE, HookSide::After);
        hooks.sc_AddMsg(own, WM_MOUSELEAVE, HookSide::After);
    }
    void zHook_Proc(bool, bool&, LRESULT&, HWND hwnd, UINT uMsg, WPARAM, LPARAM) override {
        if (uMsg == WM_MOUSEMOVE && hwnd == own_) tracking.OnMouseMove(hwnd);
        if (uMsg == WM_MOUSELEAVE) ++leaves, tracking.OnMouseLeave();
    }
    LeaveTracking tracking;
    int leaves = 0;
    controls::HookRegistry hooks{*this, L"SkinButton", controls::kSilentHookPolicy};

private:
    HWND own_;
};

class LeaveRequests : public ::testing::TestWithParam<bool> {};

TEST_P(LeaveRequests, OneRequestPerEntryOfTheMouse) {
    Journal journal;
    TestWindow window(journal);
    SetCursorPos(150, 150); // inside the window
    TrackingOwner owner(window.get());
    owner.tracking.m_bUser32Tracks = GetParam(); // false: through comctl32
    StopTracking(window.get());
    auto move = [&] { SendMessageW(window.get(), WM_MOUSEMOVE, 0, MAKELPARAM(20, 20)); };

    move();
    EXPECT_TRUE(owner.tracking.m_bMouseInside);
    EXPECT_EQ(TrackedWindow(), window.get());
    StopTracking(window.get());
    move(), move(), move();
    EXPECT_EQ(TrackedWindow(), nullptr) << "asked again before the mouse left";

    SendMessageW(window.get(), WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(owner.tracking.m_bMouseInside);
    move();
    EXPECT_EQ(TrackedWindow(), window.get()) << "a new entry asks again";
    StopTracking(window.get());
    SetCursorPos(700, 500);
}

INSTANTIATE_TEST_SUITE_P(User32AndComctl32, LeaveRequests, ::testing::Bool());

} // namespace
} // namespace tarvolin::test

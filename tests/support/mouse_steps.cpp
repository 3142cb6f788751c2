#include "tests/support/mouse_steps.h"

#include "tests/support/screen.h"
#include "tests/support/wait.h"

namespace tarvolin::test {

namespace {

// The mouse messages this thread has taken from its queue: of each kind, the point of the last one and
// how many came.
struct Taken {
    POINT at{};
    int count = 0;
};
Taken g_taken[WM_MOUSELAST - WM_MOUSEFIRST + 1];
HHOOK g_hook = nullptr;

LRESULT CALLBACK SeeTaken(int code, WPARAM removed, LPARAM lParam) {
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && removed == PM_REMOVE && msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST) {
        Taken& kind = g_taken[msg->message - WM_MOUSEFIRST];
        kind = {msg->pt, kind.count + 1};
    }
    return CallNextHookEx(nullptr, code, removed, lParam);
}

// Gives the input, then runs messages until a message of its kind at its point has been taken since.
template <class Give> bool Step(UINT message, POINT at, Give give) {
    const Taken& kind = g_taken[message - WM_MOUSEFIRST];
    const int before = kind.count;
    give(at);
    return PumpUntil([&] { return kind.count > before && kind.at.x == at.x && kind.at.y == at.y; });
}

} // namespace

MouseSteps::MouseSteps() {
    g_hook = SetWindowsHookExW(WH_GETMESSAGE, &SeeTaken, nullptr, GetCurrentThreadId());
}

MouseSteps::~MouseSteps() {
    UnhookWindowsHookEx(g_hook);
    g_hook = nullptr;
}

bool MouseSteps::MoveTo(POINT at) {
    return Step(WM_MOUSEMOVE, at, MoveMouseTo);
}

bool MouseSteps::Press(POINT at) {
    return Step(WM_LBUTTONDOWN, at, LeftDownAt);
}

bool MouseSteps::Release(POINT at) {
    return Step(WM_LBUTTONUP, at, LeftUpAt);
}

void MouseSteps::MoveAway(POINT at) {
    MoveMouseTo(at);
}

void LetTheLeaveWatchRun() {
    UINT hoverTime = 400;
    SystemParametersInfoW(SPI_GETMOUSEHOVERTIME, 0, &hoverTime, 0);
    TickCounter watch(hoverTime);
    watch.PumpTicks(2);
}

} // namespace tarvolin::test

#include "platform/open_when_clear.h"

#include <windows.h>

#include <deque>
#include <utility>

#include "platform/box_ends_drags.h"

namespace tarvolin::platform {

namespace {

constexpr UINT kTurn = WM_APP;
constexpr UINT_PTR kRetryTimer = 1;
constexpr UINT kRetryMs = 20;
// A loop that will not end keeps no box from the user for longer than this many looks.
constexpr int kPatience = 100;
constexpr int kPostedLooks = 3;

// Oldest first; the user-interface thread alone opens boxes.
std::deque<std::function<void()>>& Waiting() {
    static std::deque<std::function<void()>> waiting;
    return waiting;
}

int g_looks = 0;
// A waiting box is being opened from its turn: the first box asked for inside it (the box itself, through
// whatever shows it) opens at once, whatever a loop that would not end still does.
bool g_turn = false;

void OpenNext(HWND turn);

LRESULT CALLBACK TurnProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == kTurn || (msg == WM_TIMER && wParam == kRetryTimer)) {
        KillTimer(hwnd, kRetryTimer);
        OpenNext(hwnd);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// A posted message of a window of its own: the loop that takes it next runs it before any input (a press or a
// move that would start another drag), after the loop that is ending has taken its end.
HWND TurnWindow() {
    static const HWND window = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &TurnProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"TarvolinBoxTurn";
        RegisterClassW(&wc);
        return CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    }();
    return window;
}

void OpenNext(HWND turn) {
    auto& waiting = Waiting();
    if (waiting.empty()) return;
    // still beneath a menu or a loop (this turn came inside it, or the user began another): asked again to end,
    // it is looked at again from a message posted behind the end, which comes before any input; after a few such
    // looks, shortly, so a pump of the tick's own is not kept busy and a loop that ends late is not either
    if (!ClearForBox() && ++g_looks < kPatience) {
        if (g_looks <= kPostedLooks)
            PostMessageW(turn, kTurn, 0, 0);
        else
            SetTimer(turn, kRetryTimer, kRetryMs, nullptr);
        return;
    }
    g_looks = 0;
    const std::function<void()> open = std::move(waiting.front());
    waiting.pop_front();
    // the next opens over this one, as boxes opened together do
    if (!waiting.empty()) PostMessageW(turn, kTurn, 0, 0);
    g_turn = true;
    try {
        open();
    } catch (...) {
        // the box reports its own failures; none reaches the system's dispatch
    }
    g_turn = false;
}

} // namespace

bool OpenWhenClear(std::function<void()> open) {
    auto& waiting = Waiting();
    if (std::exchange(g_turn, false) || (waiting.empty() && ClearForBox())) {
        open();
        return true;
    }
    waiting.push_back(std::move(open));
    if (waiting.size() == 1) PostMessageW(TurnWindow(), kTurn, 0, 0);
    return false;
}

bool BoxesWaiting() {
    return !Waiting().empty();
}

} // namespace tarvolin::platform

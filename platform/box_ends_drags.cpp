#include "platform/box_ends_drags.h"

namespace tarvolin::platform {

namespace {

// The system's move and size loops give each message they take to the message filter with these codes
// (MSGF_MOVE, MSGF_SIZE): only a loop of theirs is ever seen here with them.
constexpr int kMoveFilter = 3, kSizeFilter = 4;

// While a loop interrupted by a box may still run beneath it; the user-interface thread alone opens boxes.
HHOOK g_filter = nullptr;

// Asks the interrupted loop to end. Posted to no window, it is nothing to any other loop that takes it first.
UINT EndMarker() {
    static const UINT marker = RegisterWindowMessageW(L"Tarvolin.EndInterruptedMoveLoop");
    return marker;
}

GUITHREADINFO ThreadInput() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetCurrentThreadId(), &info)) info.flags = 0;
    return info;
}

void PostEndMarker() {
    PostThreadMessageW(GetCurrentThreadId(), EndMarker(), 0, 0);
}

void Disarm() {
    UnhookWindowsHookEx(g_filter);
    g_filter = nullptr;
}

// What the loop ends at on its own: the button's release, Return or Esc.
bool EndsOnItsOwn(const MSG& msg) {
    return msg.message == WM_LBUTTONUP ||
           (msg.message == WM_KEYDOWN && (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE));
}

// The release the user made while the box was up, held for the window the box had disabled, and next in line.
bool ReleaseNext() {
    MSG next;
    return PeekMessageW(&next, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_NOREMOVE) && next.message == WM_LBUTTONUP;
}

// A loop that holds the mouse is a drag under way, even when the interrupted one still waits beneath it.
// One that has lost it moves the window with every pointer move and eats every key until the button
// comes up. It ends at the release of the drag if that comes next, or else at the marker, a move or a
// key it would have eaten, each turned into a release, so nothing the user meant for a window is lost;
// anything else it takes goes on as the loop would have it, the marker behind.
LRESULT CALLBACK EndLoopWithoutMouse(int code, WPARAM wParam, LPARAM lParam) {
    if ((code == kMoveFilter || code == kSizeFilter) && !(ThreadInput().flags & GUI_INMOVESIZE)) {
        MSG& msg = *reinterpret_cast<MSG*>(lParam);
        const bool eaten = msg.message == WM_MOUSEMOVE || (msg.message == WM_KEYDOWN && !EndsOnItsOwn(msg));
        if (EndsOnItsOwn(msg)) {
            Disarm();
        } else if (msg.message == EndMarker() && ReleaseNext()) {
            // nothing: the release ends it next
        } else if (msg.message == EndMarker() || eaten) {
            msg.message = WM_LBUTTONUP;
            Disarm();
        } else {
            PostEndMarker();
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

void EndDragsForBox(HWND box) {
    const GUITHREADINFO input = ThreadInput();
    if ((input.flags & GUI_INMOVESIZE) && !g_filter)
        g_filter = SetWindowsHookExW(WH_MSGFILTER, &EndLoopWithoutMouse, nullptr, GetCurrentThreadId());
    // A window kept behind the box holding the mouse would take the clicks meant for the box.
    HWND capture = GetCapture();
    if (capture && (!box || (capture != box && !IsChild(box, capture)))) ReleaseCapture();
}

void EndDragsAfterBox() {
    if (g_filter) PostEndMarker();
}

} // namespace tarvolin::platform

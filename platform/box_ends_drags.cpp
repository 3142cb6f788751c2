#include "platform/box_ends_drags.h"

#include <commctrl.h>

#include <string_view>
#include <vector>

namespace tarvolin::platform {

namespace {

// The system's move and size loops give each message they take to the message filter with these codes
// (MSGF_MOVE, MSGF_SIZE): only a loop of theirs is ever seen here with them.
constexpr int kMoveFilter = 3, kSizeFilter = 4;

// A move or size loop asked to end: the window it moves, and whether a box opened over it (it then takes no
// message until the box has closed).
struct InterruptedLoop {
    HWND window;
    bool boxOver;
};

// Innermost last. Each ends by itself: the end of one leaves the others to end in their own loops. The
// user-interface thread alone opens boxes.
std::vector<InterruptedLoop>& Loops() {
    static std::vector<InterruptedLoop> loops;
    return loops;
}

HHOOK g_filter = nullptr; // while a loop is listed

// Asks the interrupted loop to end. Posted to no window, it is nothing to any other loop that takes it first.
UINT EndMarker() {
    static const UINT marker = RegisterWindowMessageW(L"Tarvolin.EndInterruptedMoveLoop");
    return marker;
}

GUITHREADINFO ThreadInput() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetCurrentThreadId(), &info)) info = GUITHREADINFO{};
    return info;
}

bool InMoveOrSize(const GUITHREADINFO& input) {
    return (input.flags & GUI_INMOVESIZE) != 0;
}

// The window a running loop moves; it holds the mouse for it.
HWND MovedWindow(const GUITHREADINFO& input) {
    return input.hwndMoveSize ? input.hwndMoveSize : input.hwndCapture;
}

void PostEndMarker() {
    PostThreadMessageW(GetCurrentThreadId(), EndMarker(), 0, 0);
}

void InnermostEnded() {
    Loops().pop_back();
    if (Loops().empty() && g_filter) {
        UnhookWindowsHookEx(g_filter);
        g_filter = nullptr;
    }
}

// What the loop ends at on its own: the button's release, Return or Esc.
bool EndsOnItsOwn(const MSG& msg) {
    return msg.message == WM_LBUTTONUP ||
           (msg.message == WM_KEYDOWN && (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE));
}

// The release the user made meanwhile (held for a window a box had disabled), next in line.
bool ReleaseNext() {
    MSG next;
    return PeekMessageW(&next, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_NOREMOVE) && next.message == WM_LBUTTONUP;
}

// Only the innermost listed loop is ended here: the one that takes the message, when that is the loop moving
// its window or one that has lost the mouse to a box; a newer drag of another window, which holds the mouse,
// goes on. A loop left running moves the window with every pointer move and eats every key until the button
// comes up. It ends at the user's release if that comes next, or else at the marker, a move or a key it would
// have eaten, each turned into a release, so nothing the user meant for a window is lost; anything else it
// takes goes on as the loop would have it, a marker behind.
LRESULT CALLBACK EndLoop(int code, WPARAM wParam, LPARAM lParam) {
    if ((code == kMoveFilter || code == kSizeFilter) && !Loops().empty()) {
        const GUITHREADINFO input = ThreadInput();
        if (!InMoveOrSize(input) || MovedWindow(input) == Loops().back().window) {
            MSG& msg = *reinterpret_cast<MSG*>(lParam);
            const bool eaten = msg.message == WM_MOUSEMOVE || (msg.message == WM_KEYDOWN && !EndsOnItsOwn(msg));
            if (EndsOnItsOwn(msg)) {
                InnermostEnded();
            } else if (msg.message == EndMarker() && ReleaseNext()) {
                // nothing: the release ends it next
            } else if (msg.message == EndMarker() || eaten) {
                msg.message = WM_LBUTTONUP;
                InnermostEnded();
            } else {
                PostEndMarker();
            }
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The running loop of the window is to end; asked again, it is listed once.
void List(HWND window, bool boxOver) {
    auto& loops = Loops();
    if (loops.empty() || loops.back().window != window)
        loops.push_back({window, boxOver});
    else if (boxOver)
        loops.back().boxOver = true;
    if (!g_filter) g_filter = SetWindowsHookExW(WH_MSGFILTER, &EndLoop, nullptr, GetCurrentThreadId());
}

bool OfClass(HWND window, std::wstring_view name) {
    wchar_t className[32];
    const int length = GetClassNameW(window, className, 32);
    return length > 0 && std::wstring_view(className, static_cast<std::size_t>(length)) == name;
}

// Systems from Vista on hold a date picker's calendar in a drop-down window of its own, which this closes.
constexpr UINT kCloseMonthCal = DTM_FIRST + 13;

BOOL CALLBACK CloseCalendarOf(HWND window, LPARAM) {
    if (!OfClass(window, DATETIMEPICK_CLASSW)) return TRUE;
    const auto calendar = reinterpret_cast<HWND>(SendMessageW(window, DTM_GETMONTHCAL, 0, 0));
    if (!calendar || !IsWindowVisible(GetAncestor(calendar, GA_ROOT))) return TRUE;
    if (GetAncestor(calendar, GA_ROOT) != calendar)
        SendMessageW(window, kCloseMonthCal, 0, 0);
    else
        ShowWindow(calendar, SW_HIDE); // the calendar is a popup itself, which no one else closes under a box
    return TRUE;
}

BOOL CALLBACK CloseCalendarsIn(HWND window, LPARAM) {
    EnumChildWindows(window, &CloseCalendarOf, 0);
    return TRUE;
}

// A date picker's calendar dropped down stays open over its window while a box stands there, as a menu would.
void CloseCalendars() {
    EnumThreadWindows(GetCurrentThreadId(), &CloseCalendarsIn, 0);
}

} // namespace

bool ClearForBox() {
    CloseCalendars();
    const GUITHREADINFO input = ThreadInput();
    bool clear = true;
    if ((input.flags & GUI_INMENUMODE) || input.hwndMenuOwner) {
        EndMenu(); // the menu's loop ends at its next look, once the caller has returned to it
        clear = false;
    }
    // a loop asked to end that runs no more (ended some other way) leaves nothing armed for a later drag
    while (!InMoveOrSize(input) && !Loops().empty() && !Loops().back().boxOver)
        InnermostEnded();
    if (InMoveOrSize(input)) {
        // the loop ends at the marker, which it takes as soon as the caller has returned to it: the window stays
        // where the user left it, and the loop's own end lets go of the display's pointer
        List(MovedWindow(input), false);
        PostEndMarker();
        clear = false;
    }
    return clear;
}

void EndDragsForBox(HWND box) {
    const GUITHREADINFO input = ThreadInput();
    if (InMoveOrSize(input)) List(MovedWindow(input), true);
    // A window kept behind the box holding the mouse would take the clicks meant for the box.
    HWND capture = GetCapture();
    if (capture && (!box || (capture != box && !IsChild(box, capture)))) ReleaseCapture();
}

void EndDragsAfterBox() {
    if (!Loops().empty()) PostEndMarker();
}

} // namespace tarvolin::platform

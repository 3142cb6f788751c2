#include "platform/front_window.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/after_pending_messages.h"
#include "platform/display_keyboard.h"
#include "platform/keyboard_stand_in.h"
#include "platform/open_boxes.h"
#include "platform/open_when_clear.h"
#include "platform/shown_window.h"
#include "platform/window_holds.h"

namespace tarvolin::platform {

namespace {

bool TakesInput(HWND window) {
    return IsShown(window) && IsWindowEnabled(window);
}

bool OfThisThread(HWND window) {
    return window && GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
}

bool IsTopmost(HWND window) {
    return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

bool OfClass(HWND window, std::wstring_view name) {
    wchar_t className[32];
    const int length = GetClassNameW(window, className, 32);
    return length > 0 && std::wstring_view(className, static_cast<std::size_t>(length)) == name;
}

// A window the user works in: not a tip, a popup menu, one that never takes activation, or the keyboard's stand-in.
bool IsWorkWindow(HWND window) {
    return !(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_NOACTIVATE) && !OfClass(window, TOOLTIPS_CLASSW) &&
           !OfClass(window, L"#32768") && !IsKeyboardStandIn(window);
}

bool IsOpenBox(HWND window) {
    const std::vector<OpenBox*>& boxes = OpenBoxes();
    return std::any_of(boxes.begin(), boxes.end(), [&](const OpenBox* box) { return box->Window() == window; });
}

// Whether `window` is `other` or its owner, directly or through others.
bool OwnsOrIs(HWND window, HWND other) {
    for (HWND owned = other; owned; owned = GetWindow(owned, GW_OWNER))
        if (owned == window) return true;
    return false;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM found) {
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

// A window asked to be topmost of its own accord (its "always on top"), which keeps it whatever the window it
// stands in front of does.
constexpr wchar_t kTopmostOfItsOwn[] = L"Tarvolin.TopmostOfItsOwn";

// Moves that change no window's own accord: the system sends no WM_WINDOWPOSCHANGING for them.
constexpr UINT kPlaced = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOSENDCHANGING;

// The top-level windows of this thread, taken first: what is done to each may make or end windows.
std::vector<HWND> ThreadWindows() {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), &CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// The window into the topmost band or out of it, and what it owns after it. The system keeps an owned window
// over its owner, where it stands, when it is made not topmost, and places an owner after the windows it owns
// (made topmost first) when it is made topmost, where it may stay not topmost: the move is made while the window
// has no owner and owns none, and the owners come back after it.
// For its life, the window owns none (and, asked, has no owner): a move of it is its own. Wine places a window after
// the windows it owns at every move in the stacking order, SWP_NOOWNERZORDER or not.
class OwnersAside {
public:
    explicit OwnersAside(HWND window, bool ownerToo) {
        if (HWND owner = GetWindow(window, GW_OWNER); owner && ownerToo) owners_.emplace_back(window, owner);
        for (HWND owned : ThreadWindows())
            if (GetWindow(owned, GW_OWNER) == window) owners_.emplace_back(owned, window);
        for (const auto& [owned, owner] : owners_)
            SetWindowLongPtrW(owned, GWLP_HWNDPARENT, 0);
    }
    ~OwnersAside() {
        for (const auto& [owned, owner] : owners_)
            SetWindowLongPtrW(owned, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    }
    OwnersAside(const OwnersAside&) = delete;
    OwnersAside& operator=(const OwnersAside&) = delete;

private:
    std::vector<std::pair<HWND, HWND>> owners_;
};

void SetTopmost(HWND window, bool topmost) {
    static bool moving = false;
    if (moving) return;
    moving = true;
    {
        const OwnersAside alone(window, true);
        SetWindowPos(window, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, kPlaced);
    }
    moving = false;
    KeepInFront(window);
}

// A window standing in front of another is topmost exactly while that one is, unless it is topmost of its own
// accord.
void FollowTopmost(HWND window, HWND owner) {
    const bool topmost = GetPropW(window, kTopmostOfItsOwn) || IsTopmost(owner);
    if (IsTopmost(window) != topmost) SetTopmost(window, topmost);
}

void Raise(HWND window) {
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Over the window it stands in front of: in front of a topmost owner only as a topmost window itself.
void Raise(HWND window, HWND owner) {
    SetWindowPos(window, IsTopmost(owner) ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0, kPlaced);
}

// The windows in sight standing in front of this one, that the user works in.
std::vector<HWND> OwnedWorkWindows(HWND owner) {
    std::vector<HWND> owned;
    for (HWND window : ThreadWindows())
        if (GetWindow(window, GW_OWNER) == owner && IsShown(window) && IsWorkWindow(window)) owned.push_back(window);
    return owned;
}

// Whether `window` stands above `other` in the stacking order.
bool StandsAbove(HWND window, HWND other) {
    for (HWND over = GetWindow(other, GW_HWNDPREV); over; over = GetWindow(over, GW_HWNDPREV))
        if (over == window) return true;
    return false;
}

// The owner back under each window in front of it, those in front of them first. A topmost owner stays over one
// that is not (topmost of its own accord), as the system keeps it.
void OwnerUnderWhatItOwns(HWND owner) {
    for (HWND window : OwnedWorkWindows(owner)) {
        OwnerUnderWhatItOwns(window);
        if (IsTopmost(owner) && !IsTopmost(window)) continue;
        if (StandsAbove(owner, window)) SetWindowPos(owner, window, 0, 0, 0, 0, kPlaced);
    }
}

// A minimised window comes back to its place; one held disabled without activation, which it cannot take.
void Restore(HWND window) {
    if (IsIconic(window)) ShowWindow(window, IsWindowEnabled(window) ? SW_RESTORE : SW_SHOWNOACTIVATE);
}

// A window minimised as the window it stands in front of was, which comes back with that one.
constexpr wchar_t kMinimisedWithOwner[] = L"Tarvolin.MinimisedWithOwner";

// The window the chain of owners ends at (StandInFront makes no loop of owners).
HWND RootOwner(HWND window) {
    for (HWND owner = GetWindow(window, GW_OWNER); owner; owner = GetWindow(owner, GW_OWNER))
        window = owner;
    return window;
}

// Every window minimised that stands in front of the window's chain (a hand entry, a log window) and every box up
// that is minimised come back to their places, the one beneath first: what is brought back brings them.
void RestoreWhatStandsInFront(HWND window) {
    HWND root = RootOwner(window);
    const std::vector<HWND> windows = ThreadWindows();
    for (auto other = windows.rbegin(); other != windows.rend(); ++other)
        if (*other != window && IsWindowVisible(*other) && IsIconic(*other) && IsWorkWindow(*other) &&
            (OwnsOrIs(root, *other) || IsOpenBox(*other))) {
            RemovePropW(*other, kMinimisedWithOwner);
            Restore(*other);
        }
}

// The windows holding this one, each in front of the one before it.
std::vector<HWND> HoldersInFront(HWND window) {
    std::vector<HWND> holders;
    for (HWND holder = NewestHolder(window); holder; holder = NewestHolder(holder)) {
        if (holder == window || std::find(holders.begin(), holders.end(), holder) != holders.end()) break;
        holders.push_back(holder);
    }
    return holders;
}

// WindowInFront, but never the box that is closing.
HWND FrontOf(HWND asked, HWND leaving = nullptr) {
    HWND window = GetAncestor(asked, GA_ROOT);
    if (!window) return nullptr;
    if (HWND box = FrontOpenBox()) return box;
    const std::vector<HWND> holders = HoldersInFront(window);
    HWND front = holders.empty() ? window : holders.back();
    HWND popup = GetLastActivePopup(front);
    return popup != front && popup != leaving && TakesInput(popup) ? popup : front;
}

// The program's window highest in the stacking order that takes input.
HWND FrontWindowOfTheProgram(HWND leaving = nullptr) {
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT))
        if (window != leaving && OfThisThread(window) && TakesInput(window) && IsWorkWindow(window)) return window;
    return nullptr;
}

// Whether the user sees a window of the program, the boxes up left aside.
bool ProgramInSight() {
    for (HWND window : ThreadWindows())
        if (IsShown(window) && IsWorkWindow(window) && !IsOpenBox(window)) return true;
    return false;
}

// The window the system would activate for another program: its highest one that takes input.
HWND FrontOfAnotherProgram() {
    const DWORD self = GetCurrentProcessId();
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
        if (process != self && TakesInput(window) && !(exStyle & (WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE))) return window;
    }
    return nullptr;
}

// The window and each window it stands in front of (its owner, and theirs in turn), from the one beneath up.
std::vector<HWND> ChainBeneath(HWND window) {
    std::vector<HWND> chain;
    for (HWND shown = window; shown && std::find(chain.begin(), chain.end(), shown) == chain.end();
         shown = GetWindow(shown, GW_OWNER))
        if (IsShown(shown)) chain.insert(chain.begin(), shown);
    return chain;
}

// A window of the program goes on top of the display's windows for a moment, out of its band (KeepInFront
// leaves what it owns where it stands meanwhile).
bool g_raisingOnTheDisplay = false;

// The window on top of every window in sight, on the display too. Wine's X11 driver restacks a window on the
// display only for a move that leaves no window in sight above it in the system's order, and then to the top: a
// window placed under another (an owner after the windows it owns, where the system places it; any window under
// another program's topmost one, the tray's tip) stays where the display had it, under another program's window.
// So it goes on top of the topmost band owning none and with no owner (Wine keeps a window topmost whose owner
// was while it had one), and back into its band, where the display leaves it; a topmost one on top already first
// goes under the next one, a move to where a window stands being none.
void RaiseOnTheDisplay(HWND window) {
    const OwnersAside alone(window, true);
    const bool topmost = IsTopmost(window);
    if (topmost && GetWindow(window, GW_HWNDFIRST) == window) {
        HWND next = GetWindow(window, GW_HWNDNEXT);
        if (next && IsTopmost(next)) SetWindowPos(window, next, 0, 0, 0, 0, kPlaced);
    }
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kPlaced);
    if (!topmost) SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, kPlaced);
}

// What the window stands in front of comes forward with it on the display, in its order, over other programs.
void RaiseChainOnTheDisplay(HWND window) {
    if (std::exchange(g_raisingOnTheDisplay, true)) return;
    for (HWND shown : ChainBeneath(window))
        RaiseOnTheDisplay(shown);
    g_raisingOnTheDisplay = false;
}

// Another program's window in sight covers part of the window, over it in its band.
bool UnderAnotherProgram(HWND window) {
    const bool topmost = IsTopmost(window);
    RECT place{};
    GetWindowRect(window, &place);
    for (HWND above = GetWindow(window, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV)) {
        if (!topmost && IsTopmost(above)) return false; // the band of topmost windows begins
        if (!IsWindowVisible(above) || IsIconic(above)) continue;
        DWORD process = 0;
        GetWindowThreadProcessId(above, &process);
        RECT covers{}, common{};
        GetWindowRect(above, &covers);
        if (process != GetCurrentProcessId() && IntersectRect(&common, &place, &covers)) return true;
    }
    return false;
}

// Another program's window covers part of a window of the chain, over it in its band.
bool ChainUnderAnotherProgram(HWND window) {
    const std::vector<HWND> chain = ChainBeneath(window);
    return std::any_of(chain.begin(), chain.end(), &UnderAnotherProgram);
}

// The foreground to the window, and for one in sight the display's keyboard, which raises it on the display.
void TakeForegroundOnce(HWND window) {
    RaiseChainOnTheDisplay(window);
    SetForegroundWindow(window);
    if (!IsShown(window)) return; // the display's keyboard goes only to a window it shows
    AskForTheDisplayKeyboard(window);
    KeepInFrontOnTheDisplay(window); // the display raised it over what stands in front of it
}

// The display leaves a request for its keyboard unanswered when it holds a newer one, by its own clock: Wine stamps
// a request with the time of the message the thread handles, less the least delay with which the thread took the
// display's news so far, and another program asked just before (the shell, for a click on the tray icon; a second
// copy's box), or a box took the keyboard with it as it went. The window in front asks again from later messages,
// whose stamps are newer, until the user's input reaches the program: a key or button pressed since, which only
// a window of the program with the display's keyboard (or the pointer) can have had. It asks while it holds
// the foreground, raising its chain again when another program's window came over it, and takes that back only from
// the desktop (the display's late news of the shell's focus); never from another window the program or the user went
// to. One watch at a time; the latest says whom it keeps it for.
class KeyboardWatch {
public:
    // firstSight: the window takes the foreground as it first comes in sight (a box the system is making).
    static void Start(std::function<HWND()> front, bool firstSight = false) {
        KeyboardWatch& watch = Current();
        if (watch.timer_) KillTimer(nullptr, std::exchange(watch.timer_, 0));
        watch.front_ = std::move(front);
        watch.firstSight_ = firstSight;
        watch.step_ = 0;
        GetKeyboardState(watch.keys_);
        watch.inputQueuedAtStart_ = HIWORD(GetQueueStatus(QS_KEY | QS_MOUSEBUTTON)) != 0;
        watch.began_ = GetTickCount();
        ButtonPressedAnywhereSince(watch.began_); // forgets the press that asked for the window
        watch.Schedule();
    }

private:
    // After the take, each ask later than the one before (ms); a display much behind the program misses the first,
    // and a program that took its first news late on a loaded machine stamps its asks that much older.
    static constexpr UINT kAsks[] = {0, 15, 40, 80, 160, 320, 640, 1280, 2560, 5120};

    static KeyboardWatch& Current() {
        static KeyboardWatch watch;
        return watch;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        KeyboardWatch& watch = Current();
        if (id != watch.timer_) return;
        watch.timer_ = 0;
        try {
            if (watch.AskAgain()) watch.Schedule();
        } catch (...) {
            // nothing reaches the system's dispatch; the watch ends
        }
        if (!watch.timer_) watch.front_ = nullptr;
    }

    void Schedule() {
        if (step_ >= std::size(kAsks)) return;
        const UINT wait = kAsks[step_] - (step_ ? kAsks[step_ - 1] : 0);
        ++step_;
        timer_ = SetTimer(nullptr, 0, wait, &Tick);
    }

    // A key or button the thread took pressed since the watch began (each press flips a key's low bit).
    bool PressedSince(const BYTE (&now)[256]) const {
        for (int key = 1; key < 256; ++key)
            if (((now[key] ^ keys_[key]) & 0x01) || ((now[key] & ~keys_[key]) & 0x80)) return true;
        return false;
    }
    // A mouse button held, or pressed since the last look, on any program's window: the user went on, maybe to another
    // program, whose request for the display's keyboard an ask of the watch must not overtake. The system keeps one
    // "pressed since" mark for every program, and a look within some 50 ms of the one before may be answered from a
    // copy without taking the mark: a mark counts only when the last input came after the watch began.
    static bool ButtonPressedAnywhereSince(DWORD began) {
        bool held = false, marked = false;
        for (int button : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON, VK_XBUTTON1, VK_XBUTTON2}) {
            const SHORT state = GetAsyncKeyState(button);
            held |= (state & 0x8000) != 0;
            marked |= (state & 0x0001) != 0;
        }
        LASTINPUTINFO last{sizeof last, 0};
        return held || (marked && GetLastInputInfo(&last) && static_cast<LONG>(last.dwTime - began) > 0);
    }
    static bool AnyHeld(const BYTE (&now)[256]) {
        return std::any_of(std::begin(now) + 1, std::end(now), [](BYTE key) { return (key & 0x80) != 0; });
    }

    // False once the watch ends.
    bool AskAgain() {
        BYTE now[256] = {};
        GetKeyboardState(now);
        OwnersUnderWhatTheyOwn();
        if (std::exchange(inputQueuedAtStart_, false)) {
            // input queued as the watch began was made before the window came (a loaded program takes it late); it
            // comes to the thread before its first timer message: the watch looks for presses from here on
            std::copy(std::begin(now), std::end(now), std::begin(keys_));
        } else if (PressedSince(now)) {
            return false; // the user's input reached the program
        }
        if (ButtonPressedAnywhereSince(began_)) return false;
        HWND window = front_ ? front_() : nullptr;
        if (!TakesInput(window)) return true; // not in sight yet (a box the system is making)
        HWND foreground = GetForegroundWindow();
        if (std::exchange(firstSight_, false) && foreground != window && TakesItAtFirstSight(foreground)) {
            TakeForegroundOnce(window);
            return true;
        }
        if (foreground == window) {
            // a press held on it goes on undisturbed
            if (!AnyHeld(now)) {
                // another program's late news (its activation as a box of another process went, handled after the
                // take) may have raised it over the chain
                if (ChainUnderAnotherProgram(window)) {
                    RaiseChainOnTheDisplay(window);
                    // the user went to another program meanwhile: it stays over what was raised
                    if (HWND went = GetForegroundWindow(); went && went != window && !OfThisThread(went)) {
                        Raise(went);
                        return false;
                    }
                }
                AskForTheDisplayKeyboard(window);
                KeepInFrontOnTheDisplay(window);
            }
            return true;
        }
        if (foreground && foreground != GetDesktopWindow()) return false;
        TakeForegroundOnce(window);
        return true;
    }

    // A box coming takes the foreground from the desktop, from the program itself (the stand-in of a menu that
    // closed for it, a window gone), and from another program while the user sees nothing else of this one.
    static bool TakesItAtFirstSight(HWND foreground) {
        return !foreground || foreground == GetDesktopWindow() || OfThisThread(foreground) || !ProgramInSight();
    }

    std::function<HWND()> front_;
    bool firstSight_ = false;
    BYTE keys_[256] = {};
    std::size_t step_ = 0;
    UINT_PTR timer_ = 0;
    DWORD began_ = 0;
    bool inputQueuedAtStart_ = false;
};

// While boxes are up, a window shown or asked for waits behind them as behind a box of its own, a box over no
// window in sight stands in front of it (or of the box under it) from now on, and the newest box takes the
// foreground. False when no box is up.
bool BoxesInFront(HWND asked) {
    const std::vector<OpenBox*>& boxes = OpenBoxes();
    if (boxes.empty()) return false;
    HWND window = GetAncestor(asked, GA_ROOT); // a menu's owner may be a control of it
    // a box's own menu: it stands over what it stands over already
    HWND under = !IsOpenBox(window) && IsShown(window) ? window : nullptr;
    if (under) HoldBehindOpenBoxes(under);
    HWND front = nullptr;
    for (OpenBox* box : boxes) {
        HWND shown = box->Window();
        if (!IsShown(shown)) continue;
        // a box keeps the window in sight it was opened over
        if (under && !IsShown(GetWindow(shown, GW_OWNER))) {
            StandInFront(shown, under);
            box->SetCameFrom(under);
        }
        Raise(shown);
        under = front = shown;
    }
    if (front) {
        TakeForeground(front);
        KeyboardWatch::Start(&FrontOpenBox);
    }
    return true;
}

} // namespace

void StandInFront(HWND front, HWND behind) {
    if (!front || !behind || front == behind || !IsWindow(front) || !IsWindow(behind)) return;
    if (OwnsOrIs(front, behind)) return; // it stands in front of this one: no loop of owners
    if (!OwnsOrIs(behind, front)) SetWindowLongPtrW(front, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(behind));
    // a window that is not topmost stays under every one that is, its owner too
    FollowTopmost(front, GetWindow(front, GW_OWNER));
}

void AskedForTopmost(HWND window, bool topmost) {
    if (topmost)
        SetPropW(window, kTopmostOfItsOwn, reinterpret_cast<HANDLE>(1));
    else
        RemovePropW(window, kTopmostOfItsOwn);
    // a window standing in front of a topmost one stays topmost over it
    SetTopmost(window, topmost || IsTopmost(GetWindow(window, GW_OWNER)));
}

void KeepInFront(HWND moved) {
    if (g_raisingOnTheDisplay || !IsShown(moved)) return;
    for (HWND window : OwnedWorkWindows(moved)) {
        // the system changes no owned window with its owner's "always on top"
        FollowTopmost(window, moved);
        if (!StandsAbove(window, moved)) Raise(window, moved);
    }
}

void OwnersUnderWhatTheyOwn() {
    for (HWND window : ThreadWindows()) {
        HWND owner = GetWindow(window, GW_OWNER);
        if (IsShown(window) && IsWorkWindow(window) && !(owner && IsShown(owner))) OwnerUnderWhatItOwns(window);
    }
}

void KeepInFrontOnTheDisplay(HWND raised) {
    if (!IsShown(raised)) return;
    for (HWND window : OwnedWorkWindows(raised)) {
        // placed under it first: a window placed where it stands already is not placed again on the display
        SetWindowPos(window, raised, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        Raise(window, raised);
        KeepInFrontOnTheDisplay(window);
    }
    // and its popup menus open, topmost, from the one beneath to the one on top
    const std::vector<HWND> windows = ThreadWindows();
    for (auto menu = windows.rbegin(); menu != windows.rend(); ++menu)
        if (OfClass(*menu, L"#32768") && IsWindowVisible(*menu) && GetWindow(*menu, GW_OWNER) == raised) {
            SetWindowPos(*menu, raised, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            SetWindowPos(*menu, HWND_TOPMOST, 0, 0, 0, 0, kPlaced);
        }
}

void OwnedWindowsOutlive(HWND going) {
    if (!going) return;
    HWND owner = GetWindow(going, GW_OWNER);
    for (HWND window : ThreadWindows())
        if (GetWindow(window, GW_OWNER) == going && IsWindowVisible(window) && IsWorkWindow(window) &&
            !OfClass(window, L"#32770"))
            SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    // the system activates the window beneath as this one goes, and leaves it where it stood, maybe under another
    // program's window: it comes forward with its chain, as an activation brings a window forward on Windows
    AfterPendingMessages([] {
        HWND foreground = GetForegroundWindow();
        if (OfThisThread(foreground) && IsShown(foreground) && UnderAnotherProgram(foreground))
            RaiseChainOnTheDisplay(foreground);
    });
}

HWND WindowInFront(HWND window) {
    return FrontOf(window);
}

void BringForward(HWND asked) {
    HWND window = GetAncestor(asked, GA_ROOT);
    if (!window) return;
    if (IsWindowVisible(window)) {
        Restore(window);
        RestoreWhatStandsInFront(window);
        Raise(window);
        for (HWND holder : HoldersInFront(window)) {
            Restore(holder);
            Raise(holder);
        }
    }
    if (BoxesInFront(window)) return; // a box up stays in front of them all
    if (!IsShown(window)) return;
    TakeForeground(FrontOf(window));
    KeyboardWatch::Start([window] { return FrontOf(window); });
}

void ClickOnHeld(HWND held) {
    HWND window = GetAncestor(held, GA_ROOT);
    if (!window || IsWindowEnabled(window) || !IsWindowVisible(window)) return;
    BringForward(window);
}

void FollowOwnersMinimise(HWND owner, bool minimised) {
    for (HWND window : ThreadWindows()) {
        if (GetWindow(window, GW_OWNER) != owner || !IsWindowVisible(window) || !IsWorkWindow(window)) continue;
        if (minimised && !IsIconic(window)) {
            SetPropW(window, kMinimisedWithOwner, reinterpret_cast<HANDLE>(1));
            ShowWindow(window, SW_SHOWMINNOACTIVE);
        } else if (!minimised && RemovePropW(window, kMinimisedWithOwner) && IsIconic(window)) {
            ShowWindow(window, SW_SHOWNOACTIVATE);
        }
    }
}

void HandOnForeground(HWND holder) {
    HWND window = GetAncestor(holder, GA_ROOT);
    // the user went to another program (a click on it closed the menu), or the item to another window of this one
    if (!window || GetForegroundWindow() != window) return;
    if (BoxesInFront(window)) return; // a box up takes it back
    if (BoxesWaiting()) return;       // a box about to open takes it from here
    if (TakesInput(window) && !IsKeyboardStandIn(window)) return;
    HWND front = FrontOf(window);
    if (front == window || !TakesInput(front)) front = FrontWindowOfTheProgram();
    if (front) return TakeForeground(front);
    if (HWND other = FrontOfAnotherProgram()) {
        SetForegroundWindow(other);
        return;
    }
    if (IsKeyboardStandIn(window)) HideKeyboardStandIn(); // nothing takes it: the system leaves it to the desktop
}

void TakeForegroundForBoxes() {
    KeyboardWatch::Start(&FrontOpenBox, true);
}

void KeyboardAfterBox(HWND box, HWND cameFrom) {
    HWND foreground = GetForegroundWindow();
    bool left = false;
    if (box && foreground == box)
        left = true; // a modal form, still in sight
    else if (OfThisThread(foreground))
        left = !IsWindowEnabled(foreground); // given back to a window that is still held
    else
        left = !IsWindow(box); // a system box, gone: the system activated another program in its place
    HWND front = foreground;
    if (left) {
        front = FrontOpenBox();
        if (!front && cameFrom) front = FrontOf(cameFrom, box);
        if (!TakesInput(front) || front == box) front = FrontWindowOfTheProgram(box);
        if (front && front != foreground) TakeForeground(front);
    }
    // the box's window took the display's keyboard with it as it went (to the screen itself), after the request
    // of the window in front, as the display's clock goes: that window asks for it again (KeyboardWatch)
    if (front && OfThisThread(front)) KeyboardWatch::Start([front] { return front; });
}

void TakeForeground(HWND window) {
    if (!window) return;
    TakeForegroundOnce(window);
    if (IsShown(window)) KeyboardWatch::Start([window] { return window; });
}

} // namespace tarvolin::platform

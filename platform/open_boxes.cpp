#include "platform/open_boxes.h"

#include <algorithm>
#include <iterator>

#include "platform/box_ends_drags.h"
#include "platform/foreground.h"
#include "platform/shown_window.h"

namespace tarvolin::platform {

namespace {

// Oldest first; the user-interface thread alone opens boxes.
std::vector<OpenBox*>& Boxes() {
    static std::vector<OpenBox*> boxes;
    return boxes;
}

// A window of the program that stays disabled had the keyboard given back to it (the dialog manager activates
// a box's owner as the box ends): the box in front, or the window holding it, takes it instead.
void KeyboardLeavesAHeldWindow() {
    HWND foreground = GetForegroundWindow();
    if (!foreground || IsWindowEnabled(foreground) ||
        GetWindowThreadProcessId(foreground, nullptr) != GetCurrentThreadId())
        return;
    HWND front = FrontOpenBox();
    if (!front) front = HolderInFront(foreground);
    if (front) SetForegroundWindow(front);
}

} // namespace

HWND FrontOpenBox() {
    const auto& boxes = Boxes();
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box)
        if (IsShown((*box)->Window())) return (*box)->Window();
    return nullptr;
}

OpenBox::OpenBox(HWND window) : window_(window) {
    EndDragsForBox(window);
    Boxes().push_back(this);
}

OpenBox::~OpenBox() {
    EndDragsAfterBox();
    auto& boxes = Boxes();
    std::erase(boxes, this);
    if (!boxes.empty()) {
        // the box that closes last keeps them: the bottom one, as modal loops end from the top down
        auto& kept = boxes.front()->keptBehind_;
        std::move(keptBehind_.begin(), keptBehind_.end(), std::back_inserter(kept));
    }
    keptBehind_.clear();
    holds_.clear();
    // whatever enabled a window meanwhile, one that something still holds stays disabled
    KeepHeldWindowsDisabled();
    KeyboardLeavesAHeldWindow();
}

void OpenBox::Hold(HWND window) {
    if (window && window != window_) holds_.emplace_back(window);
}

bool BringOpenBoxesForward(HWND window) {
    const auto& boxes = Boxes();
    if (boxes.empty()) return false;
    window = GetAncestor(window, GA_ROOT); // a menu's owner may be a control of it
    // a box's own menu: it stands over what it stands over already
    const bool boxItself =
        std::any_of(boxes.begin(), boxes.end(), [&](const OpenBox* box) { return box->window_ == window; });
    HWND under = !boxItself && IsShown(window) ? window : nullptr;
    if (under && IsWindowEnabled(under)) {
        // shown after the boxes disabled the program's windows: it waits behind them like the others
        boxes.front()->keptBehind_.emplace_back(under);
    }
    HWND front = nullptr;
    for (const OpenBox* box : boxes) {
        HWND shown = box->window_;
        if (!IsShown(shown)) continue;
        // an owned window stays above its owner whatever raises the owner later
        if (under && !IsShown(GetWindow(shown, GW_OWNER)))
            SetWindowLongPtrW(shown, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(under));
        SetWindowPos(shown, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        under = front = shown;
    }
    if (front) {
        SetForegroundWindow(front);
        TakeForegroundAgainSoon(&FrontOpenBox);
    }
    return true;
}

} // namespace tarvolin::platform

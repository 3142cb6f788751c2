#include "platform/open_boxes.h"

#include <algorithm>

#include "platform/box_ends_drags.h"

namespace tarvolin::platform {

namespace {

// Oldest first; the user-interface thread alone opens boxes.
std::vector<OpenBox*>& Boxes() {
    static std::vector<OpenBox*> boxes;
    return boxes;
}

bool InSight(HWND window) {
    return window && IsWindow(window) && IsWindowVisible(window) && !IsIconic(window);
}

// The newest box in sight: the one in front.
HWND FrontBox() {
    const auto& boxes = Boxes();
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box)
        if (InSight((*box)->Window())) return (*box)->Window();
    return nullptr;
}

void TakeForeground(HWND box) {
    SetForegroundWindow(box);
    // the keyboard follows a change of focus to the box's own window (Wine's X11 driver moves the X focus only
    // then); its control takes the focus back
    HWND focus = GetFocus();
    SetFocus(nullptr);
    SetFocus(box);
    if (focus && IsChild(box, focus)) SetFocus(focus);
}

UINT_PTR g_takeAgain = 0;

void CALLBACK TakeForegroundAgain(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    g_takeAgain = 0;
    if (HWND box = FrontBox()) TakeForeground(box);
}

} // namespace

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
        kept.insert(kept.end(), keptBehind_.begin(), keptBehind_.end());
        return;
    }
    for (HWND window : keptBehind_)
        if (IsWindow(window)) EnableWindow(window, TRUE);
}

bool BringOpenBoxesForward(HWND window) {
    const auto& boxes = Boxes();
    if (boxes.empty()) return false;
    window = GetAncestor(window, GA_ROOT); // a menu's owner may be a control of it
    // a box's own menu or show: it stands over what it stands over already
    if (std::any_of(boxes.begin(), boxes.end(), [&](const OpenBox* box) { return box->window_ == window; }))
        return true;
    HWND under = InSight(window) ? window : nullptr;
    if (under && IsWindowEnabled(under)) {
        // shown after the boxes disabled the program's windows: it waits behind them like the others
        EnableWindow(under, FALSE);
        boxes.front()->keptBehind_.push_back(under);
    }
    HWND front = nullptr;
    for (const OpenBox* box : boxes) {
        HWND shown = box->window_;
        if (!InSight(shown)) continue;
        // an owned window stays above its owner whatever raises the owner later
        if (under && !InSight(GetWindow(shown, GW_OWNER)))
            SetWindowLongPtrW(shown, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(under));
        SetWindowPos(shown, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        under = front = shown;
    }
    if (front) {
        SetForegroundWindow(front);
        // The click that brought the window back (on the tray icon) gave the foreground to the shell, and under
        // Wine the news of it may still be on its way to this thread, to hand the foreground to the desktop
        // once it arrives: the box takes it again once the messages pending now have run.
        if (!g_takeAgain) g_takeAgain = SetTimer(nullptr, 0, 0, &TakeForegroundAgain);
    }
    return true;
}

} // namespace tarvolin::platform

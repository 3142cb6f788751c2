/*
 * Flattens the tree of controls into one list and searches it in a circle, starting from the
 * control that has the focus. The list is built anew at each call, so controls that were added,
 * hidden or disabled since need no bookkeeping.
 */
#include "forms/tab_order.h"

#include <vector>

#include "forms/control.h"
#include "forms/in_sight.h"

namespace tarvolin::forms {

namespace {

struct Entry {
    HWND window;
    bool stop;
};

void Walk(const ControlContainer& container, std::vector<Entry>& order) {
    for (const Control* control : container.ContainedControls()) {
        HWND window = control->hWnd();
        if (!window) continue;
        const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
        const bool reachable = (style & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE;
        const bool holdsControls = GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_CONTROLPARENT;
        // Windows that are no stop are listed too, because the focus may be in one of them and the
        // search has to start from its place.
        order.push_back({window, reachable && (style & WS_TABSTOP) && InSight(window)});
        const auto* inner = dynamic_cast<const ControlContainer*>(control);
        if (reachable && holdsControls && inner) Walk(*inner, order);
    }
}

} // namespace

HWND NextTabStop(const ControlContainer& root, HWND from, bool forward) {
    std::vector<Entry> order;
    Walk(root, order);
    const int count = static_cast<int>(order.size());
    // where the focus stands: the innermost control that is or holds it (a combo box holds its edit)
    int at = forward ? -1 : count;
    // The loop does not end at the first match: a container precedes its controls, so the last
    // match is the innermost.
    for (int i = 0; i < count; ++i)
        if (from && (order[i].window == from || IsChild(order[i].window, from))) at = i;
    const int step = forward ? 1 : -1;
    // With 4 entries, forward from 3 gives 4 % 4 = 0, and backward from 0 gives (-1 + 4) % 4 = 3.
    // The starting entry itself is tried last.
    for (int n = 1; n <= count; ++n) {
        const int i = ((at + step * n) % count + count) % count;
        if (order[i].stop) return order[i].window;
    }
    return nullptr;
}

} // namespace tarvolin::forms

#include "platform/open_boxes.h"

#include <algorithm>
#include <iterator>

#include "platform/box_ends_drags.h"
#include "platform/front_window.h"
#include "platform/shown_window.h"

namespace tarvolin::platform {

namespace {

// Oldest first; the user-interface thread alone opens boxes.
std::vector<OpenBox*>& Boxes() {
    static std::vector<OpenBox*> boxes;
    return boxes;
}

} // namespace

const std::vector<OpenBox*>& OpenBoxes() {
    return Boxes();
}

HWND FrontOpenBox() {
    const auto& boxes = Boxes();
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box)
        if (IsShown((*box)->Window())) return (*box)->Window();
    return nullptr;
}

OpenBox::OpenBox(HWND window, HWND cameFrom) : window_(window), cameFrom_(cameFrom) {
    EndDragsForBox(window);
    Boxes().push_back(this);
    TakeForegroundForBoxes();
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
    KeyboardAfterBox(window_, cameFrom_);
}

void OpenBox::Hold(HWND window) {
    if (window && window != window_) holds_.emplace_back(window);
}

void HoldBehindOpenBoxes(HWND window) {
    auto& boxes = Boxes();
    const bool isBox = std::any_of(boxes.begin(), boxes.end(), [&](const OpenBox* box) { return box->window_ == window; });
    if (boxes.empty() || isBox || !IsWindowEnabled(window)) return;
    boxes.front()->keptBehind_.emplace_back(window);
}

} // namespace tarvolin::platform

#pragma once

// One box of a kind at a time: SingleBox.

#include <utility>

#include "app/raised_flag.h"

namespace tarvolin::app {

// A message of one kind, shown in a box whose message loop runs the program's ticks: a tick that meets the
// same fault meanwhile opens no second box over it, since the one in sight tells it already.
class SingleBox {
public:
    // Runs show, the box's whole life, unless a box of this kind is up.
    template <class Show> void Open(Show&& show) {
        if (up_) return;
        const RaisedFlag up(up_);
        std::forward<Show>(show)();
    }

private:
    bool up_ = false;
};

} // namespace tarvolin::app

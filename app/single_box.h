#pragma once

// One box of a kind at a time: SingleBox.

#include <memory>
#include <utility>

#include "app/raised_flag.h"
#include "platform/open_when_clear.h"

namespace tarvolin::app {

// A message of one kind, shown in a box whose message loop runs the program's ticks: a tick that meets the
// same fault meanwhile opens no second box over it, since the one in sight tells it already. A box that waits
// for a menu or a drag to end (platform::OpenWhenClear) counts as up from the moment it was asked for.
class SingleBox {
public:
    SingleBox() = default;
    // The kind belongs to its holder: one made anew starts with no box, one assigned keeps its own.
    SingleBox(SingleBox&&) noexcept {}
    SingleBox& operator=(SingleBox&&) noexcept { return *this; }

    // Runs show, the box's whole life, unless a box of this kind is up or waits; show keeps what it needs, as it
    // may run after the caller has returned. It does not run once this SingleBox is gone.
    template <class Show> void Open(Show&& show) {
        if (*up_) return;
        *up_ = true;
        platform::OpenWhenClear([up = std::weak_ptr<bool>(up_), show = std::forward<Show>(show)]() mutable {
            const std::shared_ptr<bool> flag = up.lock();
            if (!flag) return;
            const RaisedFlag upWhileShown(*flag);
            show();
        });
    }

private:
    std::shared_ptr<bool> up_ = std::make_shared<bool>(false);
};

} // namespace tarvolin::app

#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace tarvolin::forms {

// A typed event. Handlers run in the order they were connected; arguments declared as references
// (Event<bool&>) let a handler answer back, as a cancel flag does.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Connection = std::size_t;

    // The connection is needed only by a listener that goes away before the event's owner.
    Connection Connect(Handler handler) {
        handlers_.push_back({++lastConnection_, std::move(handler)});
        return lastConnection_;
    }
    void Disconnect(Connection connection) {
        std::erase_if(handlers_, [connection](const Slot& slot) { return slot.connection == connection; });
    }
    void Clear() { handlers_.clear(); }
    bool Connected() const { return !handlers_.empty(); }

    // Raises on a copy of the list, so a handler may connect, disconnect or clear.
    void Raise(Args... args) const {
        if (handlers_.empty()) return;
        const std::vector<Slot> slots = handlers_;
        for (const Slot& slot : slots) slot.handler(args...);
    }

private:
    struct Slot {
        Connection connection;
        Handler handler;
    };
    std::vector<Slot> handlers_;
    Connection lastConnection_ = 0;
};

} // namespace tarvolin::forms

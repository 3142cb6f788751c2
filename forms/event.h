#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tarvolin::forms {

// A typed event. Handlers run in the order they were connected; arguments declared as references
// (Event<bool&>) let a handler answer back, as a cancel flag does.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Connect(Handler handler) { handlers_.push_back(std::move(handler)); }
    void Clear() { handlers_.clear(); }
    bool Connected() const { return !handlers_.empty(); }

    // Raises on a copy of the list, so a handler may connect more handlers or clear the event.
    void Raise(Args... args) const {
        if (handlers_.empty()) return;
        const std::vector<Handler> handlers = handlers_;
        for (const Handler& handler : handlers) handler(args...);
    }

private:
    std::vector<Handler> handlers_;
};

} // namespace tarvolin::forms

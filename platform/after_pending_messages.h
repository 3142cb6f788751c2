#pragma once

// AfterPendingMessages: work that waits for the messages the thread has pending now.

#include <functional>

namespace tarvolin::platform {

// Runs `work` once the messages pending for this thread now have run, from a message of its own (a timer's),
// which the program's loop or any loop of a box dispatches. `work` throws nothing: nothing crosses into the
// system's dispatch.
void AfterPendingMessages(std::function<void()> work);

} // namespace tarvolin::platform

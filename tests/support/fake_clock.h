#pragma once

// FakeClock: the local time as a test sets and moves it.

#include <windows.h>

#include <cstdint>

#include "platform/clock.h"
#include "tests/support/system_time.h"

namespace tarvolin::test {

// Stands still until a test moves it; made on a count of milliseconds (the simulated line's), it runs
// on with that count, so a dial or a hang-up that holds the thread moves it on too.
class FakeClock final : public platform::Clock {
public:
    FakeClock() = default;
    explicit FakeClock(const std::int64_t& followed) : followed_(&followed), followedAtSet_(followed) {}

    SYSTEMTIME LocalNow() override {
        if (!followed_) return now;
        return platform::TimeOfMilliseconds(platform::MillisecondsOf(now) + (*followed_ - followedAtSet_));
    }
    void Set(const SYSTEMTIME& time) {
        now = time;
        if (followed_) followedAtSet_ = *followed_;
    }
    void Advance(std::int64_t milliseconds) {
        now = platform::TimeOfMilliseconds(platform::MillisecondsOf(now) + milliseconds);
    }

    SYSTEMTIME now = At(2026, 12, 15, 19, 59, 58, 300);

private:
    const std::int64_t* followed_ = nullptr;
    std::int64_t followedAtSet_ = 0;
};

} // namespace tarvolin::test

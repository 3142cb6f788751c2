#pragma once

// FakeClock: the local time and the steady count as a test sets and moves them.

#include <windows.h>

#include <cstdint>

#include "platform/clock.h"
#include "tests/support/system_time.h"

namespace tarvolin::test {

// Stands still until a test moves it; made on a count of milliseconds (the simulated line's), it runs
// on with that count, so a dial or a hang-up that holds the thread moves it on too. Advance is time
// passing: both clocks move. Set, or a new `now`, is the user setting the wall clock: the steady count
// stays where it was.
class FakeClock final : public platform::Clock {
public:
    FakeClock() = default;
    explicit FakeClock(const std::int64_t& followed)
        : followed_(&followed), followedAtSet_(followed), followedAtStart_(followed) {}

    SYSTEMTIME LocalNow() override {
        if (!followed_) return now;
        return platform::TimeOfMilliseconds(platform::MillisecondsOf(now) + (*followed_ - followedAtSet_));
    }
    std::int64_t SteadyMilliseconds() override { return steady_ + (followed_ ? *followed_ - followedAtStart_ : 0); }
    void Set(const SYSTEMTIME& time) {
        now = time;
        if (followed_) followedAtSet_ = *followed_;
    }
    void Advance(std::int64_t milliseconds) {
        now = platform::TimeOfMilliseconds(platform::MillisecondsOf(now) + milliseconds);
        steady_ += milliseconds;
    }

    SYSTEMTIME now = At(2026, 12, 15, 19, 59, 58, 300);

private:
    const std::int64_t* followed_ = nullptr;
    std::int64_t followedAtSet_ = 0;
    std::int64_t followedAtStart_ = 0;
    // an arbitrary start: only differences of the count mean anything
    std::int64_t steady_ = 7'000'000;
};

} // namespace tarvolin::test

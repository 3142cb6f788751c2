#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "forms/intrinsic/timer.h"
#include "tests/forms_controls/host_window.h"

namespace tarvolin::forms {
namespace {

using test::PumpMessages;

TEST(Timer, TicksWhileEnabledWithAnInterval) {
    Timer timer;
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetInterval(20);
    PumpMessages(300);
    EXPECT_GE(ticks, 3);
}

TEST(Timer, StaysSilentWhenDisabledOrWithoutInterval) {
    struct Case {
        UINT interval;
        bool enabled;
    };
    for (Case c : {Case{0, true}, Case{20, false}}) {
        Timer timer;
        int ticks = 0;
        timer.OnTimer = [&] { ++ticks; };
        timer.SetInterval(c.interval);
        timer.SetEnabled(c.enabled);
        PumpMessages(150);
        EXPECT_EQ(ticks, 0) << "interval " << c.interval << " enabled " << c.enabled;
    }
}

TEST(Timer, KeepsTickingAfterAHandlerThrows) {
    Timer timer;
    int ticks = 0;
    timer.OnTimer = [&] {
        ++ticks;
        throw std::runtime_error("tick failed");
    };
    timer.SetInterval(20);
    PumpMessages(300);
    EXPECT_GE(ticks, 3);
}

TEST(Timer, AHandlerMayDestroyItsOwnTimer) {
    auto timer = std::make_unique<Timer>();
    int ticks = 0;
    timer->OnTimer = [&] {
        ++ticks;
        timer.reset();
    };
    timer->SetInterval(20);
    PumpMessages(200);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(timer, nullptr);
}

} // namespace
} // namespace tarvolin::forms

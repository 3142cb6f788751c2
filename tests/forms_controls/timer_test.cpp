/*
 * Checks when a Timer ticks and what its handler may do. Ticks arrive as messages, so a test must
 * pump them to see any, and each handler counts its calls.
 */
#include <stdexcept>

#include "forms/intrinsic/timer.h"
#include "tests/forms_controls/controls_test.h"
#include "tests/support/wait.h"

namespace tarvolin::forms {
namespace {

using TimerTest = ControlsTest;

TEST_F(TimerTest, TicksWhileEnabledWithAnInterval) {
    Timer& timer = Add<Timer>(L"Timer1", {});
    int ticks = 0;
    timer.TimerEvent.Connect([&] { ++ticks; });
    timer.SetInterval(20);
    // Waiting for three ticks shows that the timer repeats and doesn't stop after one.
    EXPECT_TRUE(test::PumpUntil([&] { return ticks >= 3; }));
}

TEST_F(TimerTest, StaysSilentWhenDisabledOrWithoutInterval) {
    struct Case {
        UINT interval;
        bool enabled;
    };
    // Each case lacks one of the two conditions: interval 0 though enabled, then 20 ms but
    // disabled.
    for (Case c : {Case{0, true}, Case{20, false}}) {
        Timer& timer = Add<Timer>(L"Timer1", {});
        int ticks = 0;
        timer.TimerEvent.Connect([&] { ++ticks; });
        timer.SetInterval(c.interval);
        timer.SetEnabled(c.enabled);
        test::TickCounter clock(20);
        ASSERT_TRUE(clock.PumpTicks(5)); // a timer of the same period has had its turns
        EXPECT_EQ(ticks, 0) << "interval " << c.interval << " enabled " << c.enabled;
        form.RemoveControl(timer);
    }
}

TEST_F(TimerTest, KeepsTickingAfterAHandlerThrows) {
    Timer& timer = Add<Timer>(L"Timer1", {});
    int ticks = 0;
    timer.TimerEvent.Connect([&] {
        // Counted before the throw, so failed ticks count too and reaching three shows that the
        // timer outlived them.
        ++ticks;
        throw std::runtime_error("tick failed");
    });
    timer.SetInterval(20);
    EXPECT_TRUE(test::PumpUntil([&] { return ticks >= 3; }));
}

TEST_F(TimerTest, AHandlerMayUnloadTheTimersForm) {
    Timer& timer = Add<Timer>(L"Timer1", {});
    int ticks = 0;
    timer.TimerEvent.Connect([&] {
        ++ticks;
        // The form is unloaded while its timer's event is still running; the count must then stay
        // at exactly 1.
        form.Unload();
    });
    timer.SetInterval(20);
    ASSERT_TRUE(test::PumpUntil([&] { return ticks > 0; }));
    test::TickCounter clock(20);
    ASSERT_TRUE(clock.PumpTicks(5)); // time for a tick that should not come
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(form.Loaded());
}

} // namespace
} // namespace tarvolin::forms

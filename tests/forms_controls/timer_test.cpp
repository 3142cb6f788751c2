#include <stdexcept>

#include "forms/intrinsic/timer.h"
#include "tests/forms_controls/controls_test.h"

namespace tarvolin::forms {
namespace {

using TimerTest = ControlsTest;

TEST_F(TimerTest, TicksWhileEnabledWithAnInterval) {
    Timer& timer = Add<Timer>(L"Timer1", {});
    int ticks = 0;
    timer.TimerEvent.Connect([&] { ++ticks; });
    timer.SetInterval(20);
    PumpMessages(300);
    EXPECT_GE(ticks, 3);
}

TEST_F(TimerTest, StaysSilentWhenDisabledOrWithoutInterval) {
    struct Case {
        UINT interval;
        bool enabled;
    };
    for (Case c : {Case{0, true}, Case{20, false}}) {
        Timer& timer = Add<Timer>(L"Timer1", {});
        int ticks = 0;
        timer.TimerEvent.Connect([&] { ++ticks; });
        timer.SetInterval(c.interval);
        timer.SetEnabled(c.enabled);
        PumpMessages(150);
        EXPECT_EQ(ticks, 0) << "interval " << c.interval << " enabled " << c.enabled;
        form.RemoveControl(timer);
    }
}

TEST_F(TimerTest, KeepsTickingAfterAHandlerThrows) {
    Timer& timer = Add<Timer>(L"Timer1", {});
    int ticks = 0;
    timer.TimerEvent.Connect([&] {
        ++ticks;
        throw std::runtime_error("tick failed");
    });
    timer.SetInterval(20);
    PumpMessages(300);
    EXPECT_GE(ticks, 3);
}

TEST_F(TimerTest, AHandlerMayUnloadTheTimersForm) {
    Timer& timer = Add<Timer>(L"Timer1", {});
    int ticks = 0;
    timer.TimerEvent.Connect([&] {
        ++ticks;
        form.Unload();
    });
    timer.SetInterval(20);
    PumpMessages(200);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(form.Loaded());
}

} // namespace
} // namespace tarvolin::forms

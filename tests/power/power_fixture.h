#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/power/timed_tab.h"
#include "app/power/timed_view.h"
#include "app/recording_message_boxes.h"
#include "platform/clock.h"
#include "platform/recording_message_sink.h"
#include "platform/recording_system_power.h"
#include "tests/support/fake_clock.h"

namespace tarvolin::test {

// The tab as plain values; the check boxes are set straight, their clicks called by the test.
class FakeTimedView final : public app::TimedView {
public:
    bool Check1Ticked() override { return check1; }
    bool Check3Ticked() override { return check3; }
    void SetPowerActionControlsEnabled(bool enabled) override { powerControlsEnabled = enabled; }
    void SetDisconnectControlsEnabled(bool enabled) override { disconnectControlsEnabled = enabled; }
    void SetApplyEnabled(bool enabled) override { applyEnabled = enabled; }
    SYSTEMTIME PowerActionDate() override { return picker1; }
    SYSTEMTIME PowerActionTime() override { return picker2; }
    SYSTEMTIME DisconnectDate() override { return picker3; }
    SYSTEMTIME DisconnectTime() override { return picker4; }
    std::wstring PowerActionName() override { return comTime; }
    std::wstring& PowerActionAt() override { return powerActionAt; }
    std::wstring& BreakAt() override { return breakAt; }

    bool check1 = false, check3 = false;
    // the stored states: ComTime and the pickers as stored, cmdTime disabled
    bool powerControlsEnabled = false, disconnectControlsEnabled = true, applyEnabled = false;
    SYSTEMTIME picker1{}, picker2{}, picker3{}, picker4{};
    std::wstring comTime = L"关机";
    std::wstring powerActionAt, breakAt;
};

inline std::string PowerOffCall() {
    return "exit " + std::to_string(EWX_POWEROFF);
}
inline std::string RebootCall() {
    return "exit " + std::to_string(EWX_REBOOT);
}

class TimedTabTest : public testing::Test {
protected:
    // Check1 ticked and the power action applied for the given time on the clock's day.
    void ApplyPowerAction(WORD hour, WORD minute, WORD second) {
        view.check1 = true;
        tab.Check1_Click();
        view.picker1 = At(clock.now.wYear, clock.now.wMonth, clock.now.wDay, 0, 0, 0);
        view.picker2 = At(2001, 1, 1, hour, minute, second);
        tab.cmdTime_Click();
    }
    // The 1 s tick's first step at the clock's time, then the clock a second on.
    void TickEachSecond(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            tab.PowerActionTick();
            clock.Advance(1000);
        }
    }
    // The shutdown requests made so far (the privilege is asked before each).
    std::vector<std::string> Requests() const {
        std::vector<std::string> requests;
        for (const std::string& call : power.calls)
            if (call != "privilege") requests.push_back(call);
        return requests;
    }

    FakeClock clock;
    FakeTimedView view;
    platform::RecordingSystemPower power;
    platform::ScopedSystemPower powerInPlace{power};
    platform::RecordingMessageSink sink;
    platform::ScopedMessageSink sinkInPlace{sink};
    app::RecordingMsgBox boxes;
    app::ScopedMsgBoxPresenter boxesInPlace{boxes};
    app::TimedTab tab{view, clock};
};

} // namespace tarvolin::test

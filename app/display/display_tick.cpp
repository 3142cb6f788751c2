#include "app/display/display_tick.h"

#include <exception>
#include <optional>

#include "app/duration_text.h"
#include "forms/format.h"

namespace tarvolin::app {

namespace {

constexpr int kIdle = 0, kReceiving = 1, kSending = 2, kBoth = 3;

// The chosen interface of a scan: the last element with a physical address, as the totals are taken.
std::optional<InterfaceCounters> ChosenInterface(const CInterfaces& all, const CIpHelper& helper) {
    const auto elements = all.NewEnum();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (!(*it)->AdapterAddress.empty())
            return InterfaceCounters{(*it)->InterfaceIndex, helper.BytesReceived(), helper.BytesSent()};
    return std::nullopt;
}

std::wstring SpeedText(double kb) {
    return forms::NumberText(kb);
}

} // namespace

void DisplayTick::Tick() {
    view_.RunDuePowerAction();
    if (view_.IsConnected()) {
        if (!UpdateNetSpeed()) return;
        ShowConnected();
    } else {
        ShowOffline();
    }
    view_.CountDropSecond();
    MoveClock();
}

bool DisplayTick::UpdateNetSpeed() {
    const unsigned measurement = ++measurements_;
    std::optional<InterfaceCounters> counters;
    try {
        const auto all = IpHelper.Interfaces();
        counters = ChosenInterface(*all, IpHelper);
    } catch (const std::exception&) {
        // a scan cut short keeps what its rows gave; the measurement goes on with none
    }
    const std::optional<TrafficReading> reading = meter_.Measure(counters, view_.OnlinePeriod());

    if (!view_.DoEvents()) return false;
    if (measurement != measurements_) return true; // a newer measurement ran meanwhile and showed its values
    if (reading) {
        downSpeedKB_ = reading->downSpeedKB;
        upSpeedKB_ = reading->upSpeedKB;
        view_.SetTrafficTotals(reading->receivedKB, reading->sentKB);
    } else {
        // no interface to measure: no speed, and the totals of the period stay as they were
        downSpeedKB_ = upSpeedKB_ = 0;
    }
    if (!view_.DoEvents()) return false;
    if (measurement != measurements_) return true;

    const bool received = reading && reading->receivedGrew;
    const bool sent = reading && reading->sentGrew;
    const int picture = received && sent ? kBoth : sent ? kSending : received ? kReceiving : kIdle;
    view_.TrayIconData().hIcon = view_.TrayPicture(picture);
    return true;
}

void DisplayTick::ShowConnected() {
    platform::NotifyIconRecord& record = view_.TrayIconData();
    // an empty balloon takes down one still showing, such as the start's
    platform::SetInfo(record, L"");
    platform::SetInfoTitle(record, L"");
    const std::wstring down = SpeedText(downSpeedKB_), up = SpeedText(upSpeedKB_);
    platform::SetTip(record, L"Tarvolin\r\n状态: 宽带已连接     \r\n下载: " + down + L" KB/S\r\n上传: " + up +
                                 L" KB/S\r\n时间: " + ModMain::FormatDuration(view_.OnlineElapsedSeconds()));
    view_.Tray().Modify(record);
    view_.SetStatusPanels(L"宽带┊已连接 " + ModMain::FormatDuration(view_.OnlineElapsedSeconds()),
                          L"下载: " + down + L" KB/S 上传: " + up + L" KB/S");
}

void DisplayTick::ShowOffline() {
    platform::NotifyIconRecord& record = view_.TrayIconData();
    platform::SetInfo(record, L"");
    platform::SetInfoTitle(record, L"");
    platform::SetTip(record, L"Tarvolin\r\n状态: 宽带未连接");
    view_.Tray().Modify(record);
    view_.SetStatusPanels(L"宽带┊未连接 ", L"");
}

void DisplayTick::MoveClock() {
    const SYSTEMTIME now = view_.LocalNow();
    view_.SetClockTexts(ClockTimeText(now), ClockSecondText(now));
    const double degrees[] = {HourHandDegrees(now), MinuteHandDegrees(now), SecondHandDegrees(now)};
    for (int hand = 0; hand < 3; ++hand)
        view_.SetClockHand(hand, TurnHand(view_.ClockHand(hand), degrees[hand]));
}

} // namespace tarvolin::app

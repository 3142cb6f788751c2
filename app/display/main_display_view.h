/*
 * Declares the DisplayView that DisplayTick uses on the real main window. It only holds references
 * to the objects that do the work, and the calls are forwarded to them in the source file.
 */
#pragma once

#include "app/display/display_view.h"

namespace tarvolin::platform {
class Clock;
}

namespace tarvolin::app {

// Names are enough here because only references are stored, which keeps the window's and session's
// headers out of this one.
class ForMain;
class ModConnect;
class OnlineSession;

// The main window's status bar, tray record and pictures, About clock and online periods.
class MainDisplayView final : public DisplayView {
public:
    MainDisplayView(ForMain& main, OnlineSession& online, ModConnect& connect, platform::Clock& clock)
        : main_(main), online_(online), connect_(connect), clock_(clock) {}

    void RunDuePowerAction() override;
    bool IsConnected() override;
    platform::NotifyIconRecord& TrayIconData() override;
    TrayIconKeeper& Tray() override;
    HICON TrayPicture(int index) override;
    void SetStatusPanels(const std::wstring& panel1, const std::wstring& panel2) override;
    double OnlineElapsedSeconds() override;
    std::int64_t OnlinePeriod() override;
    void SetTrafficTotals(double receivedKB, double sentKB) override;
    void CountDropSecond() override;
    // After false the caller must stop using the view, as DisplayTick::Tick does by returning at
    // once.
    bool DoEvents() override;
    SYSTEMTIME LocalNow() override;
    HandEnds ClockHand(int hand) override;
    void SetClockHand(int hand, const HandEnds& ends) override;
    void SetClockTexts(const std::wstring& time, const std::wstring& second) override;

private:
    // None of these is owned, so each must exist whenever a call reaches it.
    ForMain& main_;
    OnlineSession& online_;
    ModConnect& connect_;
    platform::Clock& clock_;
};

} // namespace tarvolin::app

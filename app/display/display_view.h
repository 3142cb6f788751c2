#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "app/display/clock_face.h"
#include "app/tray_icon_keeper.h"
#include "platform/tray_icon.h"

namespace tarvolin::app {

// The main window as the 1 s display tick sees it.
class DisplayView {
public:
    virtual ~DisplayView() = default;

    // The scheduled power-off or restart, when it is due.
    virtual void RunDuePowerAction() = 0;
    virtual bool IsConnected() = 0;

    virtual platform::NotifyIconRecord& TrayIconData() = 0;
    // What keeps the icon in the tray: the tick's modification goes through it.
    virtual TrayIconKeeper& Tray() = 0;
    // The handle of tray picture Image2(index): 0 idle, 1 receiving, 2 sending, 3 both, 4 not connected.
    virtual HICON TrayPicture(int index) = 0;
    virtual void SetStatusPanels(const std::wstring& panel1, const std::wstring& panel2) = 0;

    // The open online period: its length so far, and what tells it from another (its start).
    virtual double OnlineElapsedSeconds() = 0;
    virtual std::int64_t OnlinePeriod() = 0;
    // The totals a usage-log record carries.
    virtual void SetTrafficTotals(double receivedKB, double sentKB) = 0;
    virtual void CountDropSecond() = 0;

    // Runs pending messages; answers whether the main window is still there.
    virtual bool DoEvents() = 0;

    virtual SYSTEMTIME LocalNow() = 0;
    // The About tab's clock: hand 0 the hour, 1 the minute, 2 the second.
    virtual HandEnds ClockHand(int hand) = 0;
    virtual void SetClockHand(int hand, const HandEnds& ends) = 0;
    virtual void SetClockTexts(const std::wstring& time, const std::wstring& second) = 0;
};

} // namespace tarvolin::app

#pragma once

#include "app/counters/c_ip_helper.h"
#include "app/display/display_view.h"
#include "app/display/traffic_meter.h"

namespace tarvolin::app {

// Timer2, once a second from the main window's load to the end: the due power action, the speeds from
// the interface counters, the tray tip and the status bar, the re-dial's second, and the About tab's clock.
class DisplayTick {
public:
    explicit DisplayTick(DisplayView& view) : view_(view) {}
    DisplayTick(const DisplayTick&) = delete;
    DisplayTick& operator=(const DisplayTick&) = delete;

    void Tick();

    // The interface counters; the main window's load makes a new one.
    CIpHelper IpHelper;

    // The speeds of the last measurement, in KB per second.
    double DownSpeedKB() const { return downSpeedKB_; }
    double UpSpeedKB() const { return upSpeedKB_; }

private:
    // Answers false when the main window went away meanwhile.
    bool UpdateNetSpeed();
    void ShowConnected();
    void ShowOffline();
    void MoveClock();

    DisplayView& view_;
    TrafficMeter meter_;
    double downSpeedKB_ = 0;
    double upSpeedKB_ = 0;
    // counts measurements, so one that a tick inside this one's pending messages overtook is dropped
    unsigned measurements_ = 0;
};

} // namespace tarvolin::app

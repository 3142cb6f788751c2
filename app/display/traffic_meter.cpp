#include "app/display/traffic_meter.h"

#include <cmath>

namespace tarvolin::app {

double KilobytesOf(std::uint64_t bytes) {
    // bytes * 10 / 1024 is exact in a double up to 2^49 bytes, so a half is a true half
    return std::round(static_cast<double>(bytes) * 10.0 / 1024.0) / 10.0;
}

double RoundToTenths(double value) {
    return std::round(value * 10.0) / 10.0 + 0.0; // + 0.0 turns -0 into 0
}

bool TrafficMeter::Counter::Advance(DWORD value) {
    const std::uint64_t before = bytes.Value();
    return bytes.Extend(value) != before; // a counter that wrapped still grew
}

std::optional<TrafficReading> TrafficMeter::Measure(const std::optional<InterfaceCounters>& counters,
                                                    std::int64_t period) {
    if (!counters) return std::nullopt;
    TrafficReading reading;
    if (!started_ || counters->index != index_ || period != period_) {
        // nothing earlier of this interface in this period to compare with
        started_ = true;
        index_ = counters->index;
        period_ = period;
        received_ = {platform::WrappingCount(counters->received), KilobytesOf(counters->received)};
        sent_ = {platform::WrappingCount(counters->sent), KilobytesOf(counters->sent)};
        reading.receivedKB = received_.kb;
        reading.sentKB = sent_.kb;
        return reading;
    }
    reading.receivedGrew = received_.Advance(counters->received);
    reading.sentGrew = sent_.Advance(counters->sent);
    reading.receivedKB = KilobytesOf(received_.bytes.Value());
    reading.sentKB = KilobytesOf(sent_.bytes.Value());
    reading.downSpeedKB = RoundToTenths(reading.receivedKB - received_.kb);
    reading.upSpeedKB = RoundToTenths(reading.sentKB - sent_.kb);
    received_.kb = reading.receivedKB;
    sent_.kb = reading.sentKB;
    return reading;
}

} // namespace tarvolin::app

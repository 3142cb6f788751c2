/*
 * Checks how TrafficMeter turns raw interface byte counters into rounded kilobyte totals, speeds
 * and growth flags. The main test feeds each case's samples in order to one meter and compares
 * only the last reading, so the earlier samples just build up the state that the meter carries
 * between calls. The remaining tests cover a lone scan without an interface and the rounding
 * helpers by themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "app/display/traffic_meter.h"

namespace tarvolin::test {

using namespace app;
namespace {

struct Sample {
    // Empty for a scan that found no interface. Between two samples it leaves the base alone: 10
    // KB, empty, 20 KB still gives a speed of 10.
    std::optional<InterfaceCounters> counters;
    std::int64_t period = 1;
};

struct Expected {
    // A kilobyte is 1024 bytes, rounded to tenths: 5000 bytes are 4.88, so 4.9.
    double receivedKB, sentKB, down, up;
    // Kept apart from the speeds because rounding can hide movement: 100 to 103 bytes reads 0.1
    // both times, speed 0, yet sentGrew is true.
    bool receivedGrew, sentGrew;
};

InterfaceCounters On(DWORD index, DWORD received, DWORD sent) {
    return {index, received, sent};
}

TEST(TrafficMeter, TotalsAndSpeedsWithinOneSeries) {
    const struct {
        const char* name;
        std::vector<Sample> samples; // the last one is checked
        // The wrap case by numbers: 0xFFFFFC00 bytes are 4194303 KB, and 0x400 after the wrap is
        // 4194304 + 1 = 4194305 KB, hence a speed of 2.
        Expected expected;
    } cases[] = {
        {"the first measurement shows no speed, only the totals",
         {{On(3, 1024000, 2048)}},
         {1000, 2, 0, 0, false, false}},
        {"1,024,000 to 1,025,536 bytes", {{On(3, 1024000, 0)}, {On(3, 1025536, 0)}}, {1001.5, 0, 1.5, 0, true, false}},
        {"nothing moved", {{On(3, 5000, 6000)}, {On(3, 5000, 6000)}}, {4.9, 5.9, 0, 0, false, false}},
        {"40 bytes received: too few for a tenth, yet activity",
         {{On(3, 0, 0)}, {On(3, 40, 0)}},
         {0, 0, 0, 0, true, false}},
        {"a few bytes sent", {{On(3, 0, 100)}, {On(3, 0, 103)}}, {0, 0.1, 0, 0, false, true}},
        {"a counter that passes 4 GB wraps into the totals",
         {{On(3, 0xFFFFFC00u, 0)}, {On(3, 0x00000400u, 0)}},
         {4194305, 0, 2, 0, true, false}},
        {"another period starts a new series: no negative speed",
         {{On(3, 900000, 90000), 1}, {On(3, 2048, 1024), 2}},
         {2, 1, 0, 0, false, false}},
        {"another interface starts a new series", {{On(3, 900000, 0)}, {On(4, 1024, 0)}}, {1, 0, 0, 0, false, false}},
        {"a scan without the interface does not break the series",
         {{On(3, 10240, 0)}, {std::nullopt}, {On(3, 20480, 0)}},
         {20, 0, 10, 0, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh meter for each case, or the previous case's last sample would become the base of
        // this one.
        TrafficMeter meter;
        std::optional<TrafficReading> reading;
        for (const Sample& sample : c.samples)
            reading = meter.Measure(sample.counters, sample.period);
        // Stops here on an empty reading, which the lines below would dereference.
        ASSERT_TRUE(reading);
        EXPECT_DOUBLE_EQ(reading->receivedKB, c.expected.receivedKB);
        EXPECT_DOUBLE_EQ(reading->sentKB, c.expected.sentKB);
        EXPECT_DOUBLE_EQ(reading->downSpeedKB, c.expected.down);
        EXPECT_DOUBLE_EQ(reading->upSpeedKB, c.expected.up);
        EXPECT_EQ(reading->receivedGrew, c.expected.receivedGrew);
        EXPECT_EQ(reading->sentGrew, c.expected.sentGrew);
    }
}

TEST(TrafficMeter, NoInterfaceGivesNothing) {
    TrafficMeter meter;
    EXPECT_FALSE(meter.Measure(std::nullopt, 1));
}

TEST(TrafficMeter, TenthsRoundHalvesAwayFromZero) {
    // 2.5 tenths become 3; rounding halves to even would give 0.2.
    EXPECT_DOUBLE_EQ(KilobytesOf(256), 0.3);  // 0.25
    EXPECT_DOUBLE_EQ(KilobytesOf(1280), 1.3); // 1.25
    EXPECT_DOUBLE_EQ(KilobytesOf(768), 0.8);  // 0.75
    EXPECT_DOUBLE_EQ(KilobytesOf(0xFFFFFFFFu), 4194304.0);
    EXPECT_DOUBLE_EQ(RoundToTenths(1001.5 - 1000.0), 1.5);
    EXPECT_DOUBLE_EQ(RoundToTenths(0.3 - 0.1), 0.2);
    // Minus zero compares equal to zero, so only the sign bit can tell that the minus is gone.
    EXPECT_FALSE(std::signbit(RoundToTenths(-0.04)));
}

} // namespace
} // namespace tarvolin::test

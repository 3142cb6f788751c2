#include "tests/online/online_fixture.h"

#include "platform/wrapping_count.h"

namespace tarvolin::test {
namespace {

using app::DisconnectFrom;

TEST(WrappingCount, RunsOnPastEachWrapOfTheThirtyTwoBits) {
    constexpr std::uint64_t kWrap = std::uint64_t{1} << 32;
    const struct {
        DWORD ticks;
        std::uint64_t extended;
    } readings[] = {
        {5, 5},
        {0xFFFFFF00u, 0xFFFFFF00},
        {0xFFFFFFFFu, 0xFFFFFFFF},
        {0x00000100u, kWrap + 0x100}, // 512 ms later, across the wrap
        {0x00000100u, kWrap + 0x100},
        {0x80000000u, kWrap + 0x80000000},
        {0x00000010u, 2 * kWrap + 0x10},
    };
    platform::WrappingCount count;
    for (const auto& reading : readings)
        EXPECT_EQ(count.Extend(reading.ticks), reading.extended) << std::hex << reading.ticks;
}

// The clock set back 40 minutes or an hour, or forward by hours or a day, while online: the period keeps
// the length it really had, in the record and while it runs; its StartTime stays the local time it began at.
TEST(PeriodLength, TheWallClockSetWhileOnlineLeavesThePeriodItsTrueLength) {
    constexpr std::int64_t kMinute = 60000, kHour = 60 * kMinute;
    const std::int64_t shifts[] = {-40 * kMinute, -kHour, 3 * kHour, 24 * kHour};
    for (std::int64_t shift : shifts) {
        SCOPED_TRACE(shift);
        OnlineRig rig;
        rig.session.Connect();
        rig.RunFor(60000);
        rig.clock.Set(platform::TimeOfMilliseconds(platform::MillisecondsOf(rig.clock.LocalNow()) + shift));
        rig.RunFor(30000);
        EXPECT_DOUBLE_EQ(rig.session.OnlineElapsedSeconds(), 90.0);
        rig.session.Disconnect(DisconnectFrom::Window);

        const std::vector<app::UsageRecord> records = rig.Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].StartTime, L"2009-9-6 14:03:05");
        EXPECT_EQ(records[0].OnTime, L"00:01:30");
        EXPECT_DOUBLE_EQ(records[0].Data, 90.0);
    }
}

} // namespace
} // namespace tarvolin::test

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "app/display/display_tick.h"
#include "platform/interface_table_double.h"
#include "platform/recording_message_sink.h"
#include "platform/recording_tray_icon.h"

namespace tarvolin::test {

using namespace app;
namespace {

using platform::IfRow;

const std::vector<BYTE> kPppMac{0x00, 0x53, 0x45, 0x00, 0x00, 0x00};

// Makes a distinct handle for each picture, 0x103 for index 3. It names no real icon; the tests
// only compare it.
HICON PictureHandle(int index) {
    return reinterpret_cast<HICON>(static_cast<INT_PTR>(0x100 + index));
}

// The main window as the tick sees it, with a record of what it was told.
class FakeDisplayView final : public DisplayView {
public:
    bool connected = false;
    // 3661 seconds are 1 hour, 1 minute and 1 second, shown as 01:01:01.
    double elapsed = 3661;
    // Another number here tells the tick that a new online period has begun.
    std::int64_t period = 1;
    SYSTEMTIME now{2009, 9, 0, 6, 9, 5, 7, 0};
    platform::NotifyIconRecord record = platform::NewNotifyIconRecord();
    TrayIconKeeper keeper;
    std::wstring panel1 = L"unset", panel2 = L"unset";
    // Totals cannot be negative, so -1 left in place means that the tick did not set them.
    double receivedKB = -1, sentKB = -1;
    int dropSeconds = 0;
    // Only some of the calls are noted here: those whose order a test compares.
    std::vector<std::string> steps;
    std::function<bool()> onDoEvents; // answers whether the window survived
    HandEnds hands[3] = {{630, 630, 630, 360}, {630, 630, 975, 645}, {630, 630, 630, 1020}};
    std::wstring clockTime = L"Time", clockSecond = L"0";

    void RunDuePowerAction() override { steps.push_back("power"); }
    bool IsConnected() override {
        steps.push_back("connected?");
        return connected;
    }
    // Hands out a reference, so what the tick writes stays in the record for the next tick, as the
    // picture does while offline.
    platform::NotifyIconRecord& TrayIconData() override { return record; }
    TrayIconKeeper& Tray() override { return keeper; }
    HICON TrayPicture(int index) override { return PictureHandle(index); }
    void SetStatusPanels(const std::wstring& one, const std::wstring& two) override {
        panel1 = one;
        panel2 = two;
    }
    double OnlineElapsedSeconds() override { return elapsed; }
    std::int64_t OnlinePeriod() override { return period; }
    void SetTrafficTotals(double received, double sent) override {
        receivedKB = received;
        sentKB = sent;
    }
    void CountDropSecond() override {
        steps.push_back("count");
        ++dropSeconds;
    }
    // Without a hook, no messages run and the window counts as still there.
    bool DoEvents() override { return onDoEvents ? onDoEvents() : true; }
    SYSTEMTIME LocalNow() override { return now; }
    HandEnds ClockHand(int hand) override { return hands[hand]; }
    void SetClockHand(int hand, const HandEnds& ends) override { hands[hand] = ends; }
    void SetClockTexts(const std::wstring& time, const std::wstring& second) override {
        steps.push_back("clock");
        clockTime = time;
        clockSecond = second;
    }
};

class DisplayTickTest : public ::testing::Test {
protected:
    // Puts the loopback row first and the line second, so the totals come from the WAN row.
    void Line(DWORD received, DWORD sent) {
        table.rows = {platform::LoopbackRow(), IfRow("WAN", kPppMac, received, sent, 7)};
    }
    // Needs at least one recorded call; back() on an empty list is undefined.
    const platform::RecordingTrayIcon::Call& LastCall() { return tray.calls.back(); }

    platform::InterfaceTableDouble table;
    platform::ScopedInterfaceTable tableInPlace{table};
    platform::RecordingTrayIcon tray;
    platform::ScopedTrayIcon trayInPlace{tray};
    platform::RecordingMessageSink sink;
    platform::ScopedMessageSink sinkInPlace{sink};
    // The view is declared before the tick because the tick is built on it.
    FakeDisplayView view;
    DisplayTick tick{view};
};

TEST_F(DisplayTickTest, OfflineTellsTheStateOnlyAndKeepsTheMonitorsPicture) {
    // Picture 4 is set beforehand, so finding it again afterwards shows that an offline tick
    // leaves the icon alone.
    view.record.hIcon = PictureHandle(4);
    platform::SetInfo(view.record, L"Tarvolin v3.0.0906");
    platform::SetInfoTitle(view.record, L"欢迎使用");
    tick.Tick();

    ASSERT_EQ(tray.calls.size(), 1u);
    EXPECT_EQ(LastCall().message, platform::kNimModify);
    EXPECT_EQ(LastCall().Tip(), L"Tarvolin\r\n状态: 宽带未连接");
    EXPECT_EQ(LastCall().Info(), L"") << "the start balloon is taken down at the first tick";
    EXPECT_EQ(LastCall().InfoTitle(), L"");
    EXPECT_EQ(LastCall().record.hIcon, PictureHandle(4));
    EXPECT_EQ(view.panel1, L"宽带┊未连接 ");
    EXPECT_EQ(view.panel2, L"");
    EXPECT_EQ(view.receivedKB, -1) << "offline, the totals are left alone";
    EXPECT_EQ(table.calls, 0) << "no scan while offline";
    EXPECT_EQ(view.steps, (std::vector<std::string>{"power", "connected?", "count", "clock"}));
}

TEST_F(DisplayTickTest, ConnectedShowsSpeedsAndTimeInTheTipAndTheBar) {
    view.connected = true;
    platform::SetInfo(view.record, L"宽带连接已在打开本软件前运行...");
    Line(1024000, 4096);
    // The first tick has nothing to compare with, so the speeds are 0 although 1024000 bytes are
    // on the counter. The totals are right at once: 1024000 / 1024 = 1000 and 4096 / 1024 = 4.
    tick.Tick();
    EXPECT_EQ(LastCall().Tip(), L"Tarvolin\r\n状态: 宽带已连接     \r\n下载: 0 KB/S\r\n上传: 0 KB/S\r\n时间: 01:01:01");
    EXPECT_EQ(LastCall().Info(), L"");
    EXPECT_EQ(LastCall().record.hIcon, PictureHandle(0));
    EXPECT_EQ(view.panel1, L"宽带┊已连接 01:01:01");
    EXPECT_EQ(view.panel2, L"下载: 0 KB/S 上传: 0 KB/S");
    EXPECT_EQ(view.receivedKB, 1000);
    EXPECT_EQ(view.sentKB, 4);

    // 1536 more bytes are 1.5 KB. 12697 / 1024 is 12.3994 and shows as 12.4; the sent total, 16793
    // / 1024 = 16.3994, is likewise rounded to 16.4.
    Line(1025536, 4096 + 12697);
    view.elapsed = 3662;
    tick.Tick();
    EXPECT_EQ(LastCall().Tip(),
              L"Tarvolin\r\n状态: 宽带已连接     \r\n下载: 1.5 KB/S\r\n上传: 12.4 KB/S\r\n时间: 01:01:02");
    EXPECT_EQ(view.panel2, L"下载: 1.5 KB/S 上传: 12.4 KB/S");
    EXPECT_EQ(view.receivedKB, 1001.5);
    EXPECT_EQ(view.sentKB, 16.4);
    EXPECT_EQ(LastCall().record.hIcon, PictureHandle(3));
    EXPECT_EQ(view.dropSeconds, 2) << "online or not, every tick counts a second";
}

TEST_F(DisplayTickTest, ThePictureFollowsWhichWayBytesMoved) {
    const struct {
        DWORD received, sent;
        int picture;
    } cases[] = {{0, 0, 0}, {40, 0, 1}, {0, 3, 2}, {40, 3, 3}};
    view.connected = true;
    for (const auto& c : cases) {
        // Each case first ticks at 5000 to set its own starting point, so only the second tick,
        // measured against it, is checked: 40 received and none sent give picture 1.
        Line(5000, 5000);
        tick.Tick();
        Line(5000 + c.received, 5000 + c.sent);
        tick.Tick();
        EXPECT_EQ(LastCall().record.hIcon, PictureHandle(c.picture)) << c.received << " / " << c.sent;
    }
}

TEST_F(DisplayTickTest, ANewPeriodStartsWithoutANegativeSpeed) {
    view.connected = true;
    Line(9000000, 900000);
    tick.Tick();
    // 102400 bytes more than at the last tick make the speed of 100 KB.
    Line(9102400, 900000);
    tick.Tick();
    ASSERT_EQ(tick.DownSpeedKB(), 100);

    view.period = 2; // dropped and dialled again: the counters start afresh
    // The counters are now far below the last reading, and a plain difference would be negative.
    // The new period makes this a first measurement: speed 0, and totals of 2 and 1 from the new
    // counters.
    Line(2048, 1024);
    tick.Tick();
    EXPECT_EQ(tick.DownSpeedKB(), 0);
    EXPECT_EQ(tick.UpSpeedKB(), 0);
    EXPECT_EQ(view.receivedKB, 2);
    EXPECT_EQ(view.sentKB, 1);
}

TEST_F(DisplayTickTest, AMissingInterfaceKeepsThePeriodsTotals) {
    view.connected = true;
    Line(1024000, 2048);
    tick.Tick();
    // With only the loopback row left, a scan gives totals of 0. They must not replace the 1000
    // and 2 already reached; only the speeds and the picture drop to nothing.
    table.rows = {platform::LoopbackRow()};
    tick.Tick();
    EXPECT_EQ(view.receivedKB, 1000) << "a record written now still carries the traffic";
    EXPECT_EQ(view.sentKB, 2);
    EXPECT_NE(LastCall().Tip().find(L"下载: 0 KB/S\r\n上传: 0 KB/S"), std::wstring::npos);
    EXPECT_EQ(LastCall().record.hIcon, PictureHandle(0));
}

TEST_F(DisplayTickTest, ASystemWithoutTheTableIsToldAtEachConnectedTick) {
    view.connected = true;
    table.notSupported = true;
    tick.Tick();
    tick.Tick();
    EXPECT_EQ(sink.shown.size(), 2u);
    EXPECT_EQ(tray.calls.size(), 2u) << "the tick goes on after the box";
    EXPECT_EQ(view.dropSeconds, 2);
}

TEST_F(DisplayTickTest, AnOverflowingDurationLeavesTheTimeEmpty) {
    view.connected = true;
    // 3e9 seconds lie above 2147483647, the largest signed 32-bit number.
    view.elapsed = 3e9;
    Line(0, 0);
    tick.Tick();
    const std::wstring tip = LastCall().Tip();
    // The label itself is four characters long, so this shows that no time follows it.
    EXPECT_EQ(tip.substr(tip.size() - 4), L"时间: ");
    EXPECT_EQ(view.panel1, L"宽带┊已连接 ");
    ASSERT_FALSE(sink.shown.empty());
    EXPECT_EQ(sink.shown[0].text, L"上网时间过长,导致数据溢出!");
}

TEST_F(DisplayTickTest, AWindowGoneWhileMessagesRanEndsTheTick) {
    view.connected = true;
    Line(1024, 1024);
    // False means that the window is gone. The tick must then stop at once, before it sets totals,
    // calls the tray or counts the second.
    view.onDoEvents = [] { return false; };
    tick.Tick();
    EXPECT_TRUE(tray.calls.empty());
    EXPECT_EQ(view.dropSeconds, 0);
    EXPECT_EQ(view.receivedKB, -1);
}

TEST_F(DisplayTickTest, ATickInsideTheMeasurementsMessagesIsNotOverwritten) {
    view.connected = true;
    Line(1024, 0);
    tick.Tick();
    Line(2048, 0);
    // The inner tick runs this hook again, and the flag stops it from starting a third.
    bool nested = false;
    view.onDoEvents = [&] {
        if (!nested) {
            nested = true;
            Line(4096, 0); // a second later, inside the first's pending messages
            tick.Tick();
        }
        return true;
    };
    tick.Tick();
    // The outer tick measured 2048 bytes and goes on after the inner one has stored 4096. Writing
    // its own total then would put 2 over the newer 4.
    EXPECT_EQ(view.receivedKB, 4) << "the newer measurement's totals stand";
    // The inner speed is (4096 - 2048) / 1024 = 2, so the outer tick had noted its reading before
    // it let messages run; measured from 1024 it would be 3.
    EXPECT_EQ(tick.DownSpeedKB(), 2);
}

TEST_F(DisplayTickTest, TheClockShowsTheTimeAndMovesItsHands) {
    view.now = SYSTEMTIME{2009, 9, 0, 6, 15, 40, 0, 0};
    tick.Tick();
    EXPECT_EQ(view.clockTime, L"15:40");
    EXPECT_EQ(view.clockSecond, L"00");
    EXPECT_NEAR(view.hands[0].X2, 900, 0.5);
    EXPECT_LT(view.hands[1].X2, 630 - 250); // 40 minutes: towards 8 o'clock
    EXPECT_GT(view.hands[1].Y2, 630 + 150);
    EXPECT_LT(view.hands[2].Y2, 630 - 380); // 0 seconds: straight up
}

} // namespace
} // namespace tarvolin::test

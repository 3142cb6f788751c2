/*
 * Runs the display tick through the real ForMain and its controls, in place of a fake view.
 * Timer1_Timer lets the window notice a connection and open an online period; Timer2_Timer then
 * updates the panels, the tray tip, the clock and the session's totals. The rig supplies the
 * connection list, the clock, the interface table and the tray recorder.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "forms/intrinsic/image.h"
#include "forms/intrinsic/label.h"
#include "forms/intrinsic/line.h"
#include "forms/ready/status_bar.h"
#include "tests/support/main_window_rig.h"

namespace tarvolin::test {

using namespace app;
namespace {

class MainWindowTick : public MainWindowRig {
protected:
    // The fixed time goes in after the rig's own set-up and before a test opens the window: 6
    // September 2009, 9:05:07.
    void SetUp() override {
        MainWindowRig::SetUp();
        clock.now = SYSTEMTIME{2009, 9, 0, 6, 9, 5, 7, 0};
    }
    ForMain& Open() {
        ras.AddEntry(L"宽带连接");
        MainWindowRig::Open();
        // Drops the tray calls made while the window opened, so a test counts only those of its
        // own ticks.
        tray.calls.clear();
        return Main();
    }
    HICON Picture(int index) const { return Main().Get<forms::Image>(L"Image2", index).PictureIcon(); }
    std::wstring Panel(int panel) const { return Main().Get<forms::StatusBar>(L"StatusBar1").PanelText(panel); }
    void Line(DWORD received, DWORD sent) {
        table.rows = {platform::LoopbackRow(),
                      platform::IfRow("WAN (PPP)", {0, 0x53, 0x45, 0, 0, 0}, received, sent, 9)};
    }
};

// Before the first tick the panel is empty and the label still reads Time, so the later values
// must come from Timer2_Timer.
TEST_F(MainWindowTick, OfflineTheBarTheTipAndTheClock) {
    ForMain& main = Open();
    EXPECT_EQ(Panel(1), L"");
    EXPECT_EQ(main.Get<forms::Label>(L"lblTime").Caption(), L"Time");

    main.Timer2_Timer();
    EXPECT_EQ(Panel(1), L"宽带┊未连接 ");
    EXPECT_EQ(Panel(2), L"");
    ASSERT_EQ(tray.calls.size(), 1u);
    EXPECT_EQ(tray.calls[0].message, platform::kNimModify);
    EXPECT_EQ(tray.calls[0].record.hWnd, main.hWnd());
    EXPECT_EQ(tray.calls[0].Tip(), L"Tarvolin\r\n状态: 宽带未连接");
    EXPECT_EQ(tray.calls[0].Info(), L"");
    EXPECT_EQ(tray.calls[0].record.hIcon, Picture(4));
    EXPECT_EQ(main.Online().DropSeconds(), 1);

    EXPECT_EQ(main.Get<forms::Label>(L"lblTime").Caption(), L"9:05");
    EXPECT_EQ(main.Get<forms::Label>(L"lblSecond").Caption(), L"07");
    const auto& hour = main.Get<forms::Line>(L"Line1");
    EXPECT_NEAR(hour.X2(), 630 - 270, 0.5); // 9 o'clock
    EXPECT_NEAR(hour.Y2(), 630, 2.0);
    EXPECT_EQ(hour.X1(), 630);
    EXPECT_EQ(hour.Y1(), 630);
}

TEST_F(MainWindowTick, ConnectedTheTotalsReachTheSessionAndThePictureShowsTraffic) {
    ForMain& main = Open();
    ras.Connect(L"宽带连接");
    main.Timer1_Timer(); // the monitor opens the outside period
    ASSERT_TRUE(main.Online().Book().OnlineOpen());

    // The first tick only sets the starting point; the second finds 1536 more bytes received and
    // none sent, hence 1.5 KB/S down and picture 1.
    Line(1024000, 2048);
    main.Timer2_Timer();
    Line(1025536, 2048);
    // One second moves both the time online, to 00:00:01, and the clock's seconds, from 07 to 08.
    clock.Advance(1000);
    main.Timer2_Timer();

    EXPECT_EQ(main.Online().ReceivedKB, 1001.5);
    EXPECT_EQ(main.Online().SentKB, 2);
    EXPECT_EQ(Panel(1), L"宽带┊已连接 00:00:01");
    EXPECT_EQ(Panel(2), L"下载: 1.5 KB/S 上传: 0 KB/S");
    EXPECT_EQ(tray.calls.back().Tip(),
              L"Tarvolin\r\n状态: 宽带已连接     \r\n下载: 1.5 KB/S\r\n上传: 0 KB/S\r\n时间: 00:00:01");
    EXPECT_EQ(tray.calls.back().record.hIcon, Picture(1));
    EXPECT_EQ(main.TrayIconData.hIcon, Picture(1));
    EXPECT_EQ(main.Get<forms::Label>(L"lblSecond").Caption(), L"08");
}

// The clock set back an hour, then forward a day, while online: the bar and the tip show the time really
// spent online, never a negative one or a day's worth.
TEST_F(MainWindowTick, TheConnectedTimeIsTheTrueOneWhenTheClockIsSet) {
    ForMain& main = Open();
    ras.Connect(L"宽带连接");
    main.Timer1_Timer();
    const struct {
        std::int64_t passes, shift;
        const wchar_t* shown;
    } steps[] = {{65000, -3600000, L"00:01:05"}, {10000, 86400000, L"00:01:15"}};
    // The passes add up, 65 seconds and then 10 more giving 00:01:15, while the shifts must leave
    // no trace.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shift);
        clock.Advance(step.passes);
        // Advance lets time really pass; Set only changes what the clock shows, by the shift in
        // milliseconds.
        clock.Set(platform::TimeOfMilliseconds(platform::MillisecondsOf(clock.LocalNow()) + step.shift));
        main.Timer2_Timer();
        EXPECT_EQ(Panel(1), std::wstring(L"宽带┊已连接 ") + step.shown);
        EXPECT_TRUE(tray.calls.back().Tip().ends_with(std::wstring(L"\r\n时间: ") + step.shown))
            << tray.calls.back().Tip();
    }
}

} // namespace
} // namespace tarvolin::test

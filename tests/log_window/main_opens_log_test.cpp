#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

#include "app/windows/main_window.h"
#include "app/windows/tray_menu.h"
#include "app/windows/log_window.h"
#include "app/remote_access_layer.h"
#include "app/recording_message_boxes.h"
#include "app/usagelog/log_writer.h"
#include "controls/panel/titled_panel.h"
#include "forms/ready/status_bar.h"
#include "platform/clock.h"
#include "platform/recording_message_sink.h"
#include "platform/recording_startup_values.h"
#include "platform/recording_tray_icon.h"
#include "platform/remote_access_double.h"
#include "tests/main_window/dialer_windows.h"
#include "tests/usagelog/log_fixture.h"

namespace tarvolin::app::test {
namespace {

constexpr wchar_t kPassword[] = L"口令";

class MainOpensLog : public DialerWindows {
protected:
    static void SetUpTestSuite() {
        DialerWindows::SetUpTestSuite();
        controls::RegisterTitledPanel();
    }
    void SetUp() override {
        DialerWindows::SetUp();
        ASSERT_EQ(LogDatabase::Create(path_, kPassword), LogError::None);
        LogOpened opened = writer.Log().Open();
        ASSERT_TRUE(opened.Database);
        ASSERT_EQ(opened.Database->Append({0, L"2009-3-5 10:00:00", L"01:00:00", L"", L"", L"", 3600}), LogError::None);
    }

    testing::TempFolder folder_;
    std::wstring path_ = folder_.File(L"NetLogs.dll");
    platform::RemoteAccessDouble ras;
    ModConnect connect{ras, ras.Pause()};
    UsageLogWriter writer{testing::LogWithPassword(path_, kPassword)};
    platform::SystemClock clock;
    platform::RecordingMessageSink sink;
    platform::ScopedMessageSink sinkInPlace{sink};
    platform::RecordingTrayIcon tray;
    platform::ScopedTrayIcon trayInPlace{tray};
    RecordingMsgBox boxes;
    ScopedMsgBoxPresenter boxesInPlace{boxes};
    platform::RecordingStartupValues startup;
    platform::ScopedStartupValues startupInPlace{startup};
};

TEST_F(MainOpensLog, BothWaysShowTheLogAndDisableTheMainWindowUntilItCloses) {
    ForMain main(connect, writer, clock);
    main.Show();
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "ComTimeData" : "MenuTime");
        if (way == 0)
            Click(main.Get<controls::SkinButton>(L"ComTimeData"));
        else
            main.Menu().MenuTime.Click.Raise();
        ForName& log = main.LogWindow();
        ASSERT_TRUE(log.Visible());
        EXPECT_FALSE(main.Enabled());
        EXPECT_EQ(log.Caption(), L"宽带使用时间");
        EXPECT_EQ(log.Get<forms::StatusBar>(L"StatusBar1").PanelText(1), L"次数:  1 次");
        EXPECT_EQ(log.Icon(), main.Icon());
        Click(log.Get<controls::SkinButton>(L"cmdExit"));
        EXPECT_FALSE(log.Loaded());
        EXPECT_TRUE(main.Enabled());
    }
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
} // namespace tarvolin::app::test

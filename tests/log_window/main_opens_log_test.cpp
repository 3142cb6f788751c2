/*
 * Tests how the main window opens the usage log, by its button and by its tray menu, and how
 * closing the log gives the main window back. The set-up hands the rig a writer for a log in a
 * temporary folder and stores one record before a test makes the main window, so the count in the
 * status bar shows that the log window reads that same file.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "app/windows/tray_menu.h"
#include "app/windows/log_window.h"
#include "controls/panel/titled_panel.h"
#include "forms/ready/status_bar.h"
#include "tests/support/main_window_rig.h"
#include "tests/usagelog/log_fixture.h"

namespace tarvolin::test {

using namespace app;
namespace {

constexpr wchar_t kPassword[] = L"口令";

class MainOpensLog : public MainWindowRig {
protected:
    static void SetUpTestSuite() {
        MainWindowRig::SetUpTestSuite();
        controls::RegisterTitledPanel();
    }
    void SetUp() override {
        MainWindowRig::SetUp();
        // The writer is replaced before any test calls Make. It only names the log at this point;
        // the file is created on the next line.
        writer = UsageLogWriter(LogWithPassword(path_, kPassword));
        ASSERT_EQ(LogDatabase::Create(path_, kPassword), LogError::None);
        LogOpened opened = writer.Log().Open();
        ASSERT_TRUE(opened.Database);
        ASSERT_EQ(opened.Database->Append({0, L"2009-3-5 10:00:00", L"01:00:00", L"", L"", L"", 3600}), LogError::None);
    }

    TempFolder folder_;
    std::wstring path_ = folder_.File(L"NetLogs.dll");
};

TEST_F(MainOpensLog, BothWaysShowTheLogAndDisableTheMainWindowUntilItCloses) {
    ForMain& main = Make();
    main.Show();
    // Both ways use the same main window, so the second round also shows that the log can be
    // opened again after it was closed.
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "ComTimeData" : "MenuTime");
        if (way == 0)
            Click(main.Get<controls::SkinButton>(L"ComTimeData"));
        else
            main.Menu().MenuTime.Click.Raise();
        ForName& log = main.LogWindow();
        // The test stops here if the log is not shown, since the clicks below need it.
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

TEST_F(MainOpensLog, TheLogWindowsFrameCloseEnablesTheMainWindowAgain) {
    ForMain& main = Make();
    main.Show();
    Click(main.Get<controls::SkinButton>(L"ComTimeData"));
    ForName& log = main.LogWindow();
    ASSERT_FALSE(main.Enabled());
    // Closing by the frame goes past the exit button, so the main window must be enabled again on
    // this path too.
    ClickFrameClose(log);
    EXPECT_FALSE(log.Loaded());
    EXPECT_TRUE(main.Enabled());
    EXPECT_TRUE(main.Visible());
}

} // namespace
} // namespace tarvolin::test

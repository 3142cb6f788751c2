#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "forms/settings.h"
#include "tests/e2e/dialer_process.h"

namespace tarvolin::e2e {
namespace {

const std::wstring kMainCaption = L"Tarvolin v3.0.0906";

// Each start sees the settings of a first start: no connect on open.
class Startup : public ::testing::Test {
protected:
    void SetUp() override { forms::DeleteSetting(L"Tarvolin", L"Other"); }
};

TEST_F(Startup, WithoutAUsableNetLogsShowsOnlyTheErrorAndEnds) {
    const struct {
        const wchar_t* name;
        bool made;
        DWORD attributes;
    } cases[] = {
        {L"missing", false, 0},
        {L"hidden", true, FILE_ATTRIBUTE_HIDDEN},
        {L"system", true, FILE_ATTRIBUTE_SYSTEM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name);
        RunFolder folder(c.name);
        if (c.made) folder.PutNetLogs(c.attributes);
        DialerProcess dialer(folder.Exe());
        ASSERT_TRUE(dialer.Started());

        HWND box = dialer.WaitForWindow(L"错误提示", true);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(ShowsText(box, L"丢失系统数据文件(NetLogs.dll),请重新更新程序."));
        RECT area{}, placed{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
        GetWindowRect(box, &placed);
        // no window of the dialer to stand over: the middle of the work area
        EXPECT_NEAR((placed.left + placed.right) / 2.0, (area.left + area.right) / 2.0, 1);
        EXPECT_NEAR((placed.top + placed.bottom) / 2.0, (area.top + area.bottom) / 2.0, 1);
        for (HWND window : dialer.Windows())
            EXPECT_NE(TitleOf(window), kMainCaption);

        PostMessageW(box, WM_CLOSE, 0, 0);
        EXPECT_EQ(dialer.Wait(20000), 0);
    }
}

TEST_F(Startup, ShowsTheMainWindowWithItsTrayIconAndHidesToTheTray) {
    ASSERT_FALSE(TrayHoldsIcon(GetDesktopWindow())); // the check tells a missing icon
    RunFolder folder(L"normal");
    folder.PutNetLogs();
    DialerProcess dialer(folder.Exe());
    HWND main = dialer.WaitForWindow(kMainCaption);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) && TrayHoldsIcon(main); }));

    PostMessageW(main, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(main); }));
    EXPECT_TRUE(dialer.Running());
    EXPECT_TRUE(TrayHoldsIcon(main));

    // the tray icon's left button: its callback is the window's mouse move, the mouse message as X
    PostMessageW(main, WM_MOUSEMOVE, 0, MAKELPARAM(WM_LBUTTONUP, 0));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));
}

TEST_F(Startup, ASecondCopySaysSoThenTheFirstComesToTheFrontEvenFromTheTray) {
    for (const bool inTray : {false, true}) {
        SCOPED_TRACE(inTray ? "hidden in the tray" : "shown");
        RunFolder folder(inTray ? L"twice-tray" : L"twice");
        folder.PutNetLogs();
        DialerProcess first(folder.Exe());
        HWND main = first.WaitForWindow(kMainCaption);
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) && TrayHoldsIcon(main); }));
        if (inTray) {
            SetWindowPos(main, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            PostMessageW(main, WM_CLOSE, 0, 0);
            ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(main); }));
        }

        DialerProcess second(folder.Exe());
        HWND box = second.WaitForWindow(kMainCaption, true);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(ShowsText(box, L"软件已在运行..."));
        EXPECT_EQ(IsWindowVisible(main) != FALSE, !inTray) << "the message comes first";

        PostMessageW(box, WM_CLOSE, 0, 0);
        EXPECT_EQ(second.Wait(20000), 0);
        EXPECT_TRUE(first.Running());
        // the second copy waits until the first has come forward, but only so long: wait for that, not a moment
        EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(main) && GetForegroundWindow() == main; }));
        if (inTray) {
            RECT placed{};
            GetWindowRect(main, &placed);
            // back as the tray icon's left button brings it: centred on the screen
            EXPECT_NEAR((placed.left + placed.right) / 2.0, GetSystemMetrics(SM_CXSCREEN) / 2.0, 1);
            EXPECT_NEAR((placed.top + placed.bottom) / 2.0, GetSystemMetrics(SM_CYSCREEN) / 2.0, 1);
        }
    }
}

TEST_F(Startup, AnIconTheShellLostComesBackWhenTheShellSaysItsTaskbarIsNew) {
    RunFolder folder(L"taskbar");
    folder.PutNetLogs();
    DialerProcess dialer(folder.Exe());
    HWND main = dialer.WaitForWindow(kMainCaption);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return TrayHoldsIcon(main); }));

    // a shell that started again has an empty tray
    ASSERT_TRUE(DeleteTrayIcon(main));
    ASSERT_FALSE(TrayHoldsIcon(main));
    PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return TrayHoldsIcon(main); }));
}

} // namespace
} // namespace tarvolin::e2e

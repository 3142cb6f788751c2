#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "forms/intrinsic/image.h"
#include "tests/support/main_window_rig.h"

namespace tarvolin::test {

using namespace app;
namespace {

// Shell_NotifyIconA's messages as published.
constexpr DWORD kAdd = 0, kModify = 1;

class TrayIconKept : public MainWindowRig {
protected:
    std::vector<DWORD> Messages() const {
        std::vector<DWORD> messages;
        for (const auto& call : tray.calls)
            messages.push_back(call.message);
        return messages;
    }
    // The record of the offline window's icon, as the shell has to be given it again.
    void ExpectOfflineIcon(const platform::RecordingTrayIcon::Call& call) const {
        EXPECT_EQ(call.record.hWnd, Main().hWnd());
        EXPECT_EQ(call.record.uID, 1u);
        EXPECT_EQ(call.record.uFlags, 23u);
        EXPECT_EQ(call.record.uCallbackMessage, 512u);
        EXPECT_EQ(call.record.hIcon, Main().Get<forms::Image>(L"Image2", 4).PictureIcon());
        EXPECT_EQ(call.Tip(), L"Tarvolin\r\n状态: 宽带未连接");
        EXPECT_EQ(call.Info(), L""); // the start balloon went at the first tick
    }
};

TEST_F(TrayIconKept, AnIconTheShellDidNotTakeAtTheLoadIsAddedAtTheTickUntilItIs) {
    const struct {
        const char* name;
        bool busy; // it takes the add but answers too late
        std::vector<DWORD> takingTick;
    } cases[] = {
        {"the shell comes up", false, {kAdd}},
        {"the shell comes up too busy to answer in time", true, {kAdd, kModify}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tray.calls.clear();
        tray.held.clear();
        tray.shellUp = false; // a start with Windows before the shell
        tray.addsTimeOut = false;
        ForMain& main = Open();
        EXPECT_EQ(Messages(), (std::vector<DWORD>{kAdd, kModify}));
        tray.calls.clear();
        main.Timer2_Timer();
        EXPECT_EQ(Messages(), (std::vector<DWORD>{kAdd, kModify})) << "not up yet: tried again";

        tray.shellUp = true;
        tray.addsTimeOut = c.busy;
        tray.calls.clear();
        main.Timer2_Timer();
        ASSERT_EQ(Messages(), c.takingTick);
        ExpectOfflineIcon(tray.calls[0]);
        EXPECT_EQ(tray.held.size(), 1u);

        tray.calls.clear();
        main.Timer2_Timer();
        EXPECT_EQ(Messages(), (std::vector<DWORD>{kModify})) << "in the tray: only modified from now on";
    }
}

TEST_F(TrayIconKept, TheShellsNewTaskbarGetsTheIconAgainAsItIsNow) {
    ForMain& main = Open();
    main.Timer2_Timer();
    const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");

    tray.held.clear(); // the shell started again, with an empty tray
    tray.calls.clear();
    SendMessageW(main.hWnd(), taskbarCreated, 0, 0);
    ASSERT_EQ(Messages(), (std::vector<DWORD>{kAdd}));
    ExpectOfflineIcon(tray.calls[0]);

    // the message from elsewhere, while the shell holds the icon: still one icon, modified from then on
    tray.calls.clear();
    SendMessageW(main.hWnd(), taskbarCreated, 0, 0);
    EXPECT_EQ(Messages(), (std::vector<DWORD>{kAdd, kModify}));
    EXPECT_EQ(tray.held.size(), 1u);
    tray.calls.clear();
    main.Timer2_Timer();
    EXPECT_EQ(Messages(), (std::vector<DWORD>{kModify}));
}

} // namespace
} // namespace tarvolin::test

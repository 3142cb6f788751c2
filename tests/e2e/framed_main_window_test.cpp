// The main window in its skinned frame, driven as the user drives it: clicks at the caption buttons'
// pixel centres through the input queue, the display's own clicks where another program takes part, the bar
// read from the screen.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "forms/settings.h"
#include "tests/e2e/dialer_process.h"
#include "tests/support/display_input.h"
#include "tests/support/screen.h"

namespace tarvolin::e2e {
namespace {

const std::wstring kMainCaption = L"Tarvolin v3.0.0906";
constexpr COLORREF kDark = 0x606060, kWashed = 0x898989; // the house pair's dark colour, and washed out
constexpr int kBarPointX = 100, kBarPointY = 20;         // a point of the bar between icon and caption
// Caption buttons are 18 px squares from the right edge, 21 apart, in a 31 px bar: Close's centre is
// 15 px in from the right, 17 px down.
constexpr int kButtonCentreY = 17;
int ButtonCentreX(HWND window, int index) {
    RECT r;
    GetWindowRect(window, &r);
    return (r.right - r.left) - 15 - 21 * index;
}

void ClickButton(HWND window, int index) {
    test::ClickAt(test::OnScreen(window, ButtonCentreX(window, index), kButtonCentreY));
}

COLORREF BarPixel(HWND window) {
    return test::ScreenPixel(test::OnScreen(window, kBarPointX, kBarPointY));
}

// A window of the test's own, as another program's, clear of the main window's bar.
HWND AnotherWindow() {
    return CreateWindowExW(0, L"STATIC", L"另一程序", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                           GetSystemMetrics(SM_CXSCREEN) - 260, GetSystemMetrics(SM_CYSCREEN) - 200, 200, 100, nullptr,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

class FramedMainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        forms::DeleteSetting(L"Tarvolin", L"Other");
        folder_.PutNetLogs();
        dialer_ = std::make_unique<DialerProcess>(folder_.Exe());
        main_ = dialer_->WaitForWindow(kMainCaption);
        ASSERT_NE(main_, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main_) && TrayHoldsIcon(main_); }));
    }

    RunFolder folder_{L"framed"};
    std::unique_ptr<DialerProcess> dialer_;
    HWND main_ = nullptr;
};

TEST_F(FramedMainWindow, IsABorderlessPopupWhoseCloseHidesToTheTrayAndWhoseBarStillWashes) {
    const LONG style = GetWindowLongW(main_, GWL_STYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME));
    ClickButton(main_, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(main_); }));
    EXPECT_TRUE(dialer_->Running());
    EXPECT_TRUE(TrayHoldsIcon(main_));

    // the tray icon's left button: its callback is the window's mouse move, the mouse message as X
    PostMessageW(main_, WM_MOUSEMOVE, 0, MAKELPARAM(WM_LBUTTONUP, 0));
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main_) != FALSE; }));
    // the window takes the foreground and the display's keyboard as it comes back, and the user's key reaches it;
    // the user clicks another program, then the window's own bar
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == main_ && test::DisplayFocusOn(main_); }));
    ASSERT_TRUE(test::DisplayKey("Shift_L"));
    HWND other = AnotherWindow();
    ASSERT_NE(other, nullptr);
    RECT otherPlace{};
    GetWindowRect(other, &otherPlace);
    ASSERT_TRUE(test::DisplayClick({otherPlace.left + 60, otherPlace.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 2}));
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == other && BarPixel(main_) == kWashed; }))
        << std::hex << BarPixel(main_);
    ASSERT_TRUE(test::DisplayClick(test::OnScreen(main_, kBarPointX, kBarPointY)));
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == main_ && BarPixel(main_) == kDark; }))
        << std::hex << BarPixel(main_);
    DestroyWindow(other);
}

TEST_F(FramedMainWindow, MinimiseHidesItAndMaximizeFillsTheWorkAreaUntilRestore) {
    RECT normal, area;
    GetWindowRect(main_, &normal);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    const auto placedAt = [&](const RECT& expected) {
        RECT r;
        GetWindowRect(main_, &r);
        return EqualRect(&r, &expected) != FALSE;
    };

    ClickButton(main_, 1);
    EXPECT_TRUE(WaitUntil([&] { return placedAt(area); }));
    ClickButton(main_, 1); // now Restore
    EXPECT_TRUE(WaitUntil([&] { return placedAt(normal); }));

    ClickButton(main_, 2);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(main_); }));
    EXPECT_TRUE(dialer_->Running());
}

} // namespace
} // namespace tarvolin::e2e

// The dialer's skinned frame as the user meets it with the display's own mouse (tests/support/display_input.h):
// the pointer over the title bar after a menu closed on the desktop, a date picker's calendar open when a box
// comes, and the title bar of the main window brought back from the tray while another window holds it.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/settings.h"
#include "tests/e2e/dialer_process.h"
#include "tests/support/display_input.h"
#include "tests/support/screen.h"
#include "tools/rasline/state_file.h"

namespace tarvolin::e2e {
namespace {

const std::wstring kMainCaption = L"Tarvolin v3.0.0906";
constexpr COLORREF kBlack = 0x000000, kWhite = 0xFFFFFF;
// The house look's bar: 31 pixels high, the caption buttons 18-pixel squares from 8 down, Close 24 in from the
// right edge; the icon's 16-pixel square at (9, 9), the caption from 31 on.
constexpr int kBarHeight = 31, kButtonTop = 8, kIconLeft = 9, kIconTop = 9, kIconSize = 16, kCaptionLeft = 31;

RECT PlaceOf(HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    return place;
}

POINT Offset(POINT at, int dx, int dy) {
    return {at.x + dx, at.y + dy};
}

class FrameOnTheDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        forms::DeleteSetting(L"Tarvolin", L"Other"); // no connect on open
        ASSERT_TRUE(CopyFileW(test::BesideTest(L"rasline\\rasapi32.dll").c_str(),
                              (folder_.Path() + L"\\rasapi32.dll").c_str(), FALSE));
        ASSERT_EQ(test::RunToEnd(test::BesideTest(L"MakeNetLogs.exe"), L"\"" + folder_.Path() + L"\""), 0);
        statePath_ = folder_.Path() + L"\\rasline.ini";
        ASSERT_TRUE(rasline::WriteState(statePath_, "[line]\n[entry 宽带连接]\ndevice-type=PPPoE\n"));
        SetEnvironmentVariableW(L"TARVOLIN_RASLINE", statePath_.c_str());
        dialer_ = std::make_unique<DialerProcess>(folder_.Exe());
        main_ = dialer_->WaitForWindow(kMainCaption, true);
        ASSERT_NE(main_, nullptr);
    }
    void TearDown() override {
        test::DisplayRelease(); // a button left held by a failed step
        dialer_.reset();
        SetEnvironmentVariableW(L"TARVOLIN_RASLINE", nullptr);
    }

    HWND ShownMenu() const {
        for (HWND window : dialer_->Windows())
            if (ClassOf(window) == L"#32768" && IsWindowVisible(window)) return window;
        return nullptr;
    }
    POINT TrayIcon() const {
        const std::optional<POINT> icon = TrayIconOnScreen();
        EXPECT_TRUE(icon) << "the dialer's icon, alone in the tray";
        return icon.value_or(POINT{});
    }
    int Width(HWND window) const {
        RECT client{};
        GetClientRect(window, &client);
        return client.right;
    }
    // The main window in front with the keyboard, by a click on its title bar.
    void ClickTheTitleBar() {
        ASSERT_TRUE(test::DisplayClick(test::OnScreen(main_, 160, 20)));
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == main_; }));
    }
    void MinimiseToTheTray() {
        ASSERT_TRUE(test::DisplayClick(test::OnScreen(main_, Width(main_) - 15 - 2 * 21, kButtonTop + 9)));
        ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(main_); })) << "in the tray";
    }
    // The monitor's "ERROR": the connection list cannot be read for as long as it takes the box to show.
    HWND ErrorBox() {
        EXPECT_TRUE(
            rasline::ChangeState(statePath_, [](platform::LineState& state) { state.enumConnectionsError = 610; }));
        HWND box = dialer_->WaitForWindow(L"Tarvolin", true);
        EXPECT_TRUE(
            rasline::ChangeState(statePath_, [](platform::LineState& state) { state.enumConnectionsError = 0; }));
        return box;
    }
    void AnswerWithAClick(HWND box) {
        HWND ok = GetDlgItem(box, IDOK);
        ASSERT_NE(ok, nullptr);
        ASSERT_TRUE(test::DisplayClick(test::CentreOf(ok)));
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); })) << "answered";
    }

    RunFolder folder_{L"frame"};
    std::wstring statePath_;
    std::unique_ptr<DialerProcess> dialer_;
    HWND main_ = nullptr;
};

// A menu closed by a click on the empty desktop, whose release the display gives to no window of the program, so
// that the system goes on reporting the left button down: the pointer then moved across the title bar with no
// button drags nothing, and the display's pointer stays free. A real drag afterwards moves the window.
TEST_F(FrameOnTheDisplay, APointerMovedOverTheTitleBarAfterAMenuClosedOnTheDesktopDragsNothing) {
    enum class Menu { TitleBar, Icon, Tray };
    const POINT desktop{GetSystemMetrics(SM_CXSCREEN) - 20, GetSystemMetrics(SM_CYSCREEN) - 20};
    for (Menu menu : {Menu::TitleBar, Menu::Icon, Menu::Tray}) {
        SCOPED_TRACE(menu == Menu::TitleBar ? "the frame's menu, by a right click on the title bar"
                     : menu == Menu::Icon   ? "the frame's menu, by a click on its icon"
                                            : "the tray menu");
        ClickTheTitleBar();
        const RECT before = PlaceOf(main_);
        const POINT origin = test::OnScreen(main_, 0, 0);
        switch (menu) {
        case Menu::TitleBar: ASSERT_TRUE(test::DisplayClick(Offset(origin, 200, 12), 3)); break;
        case Menu::Icon: ASSERT_TRUE(test::DisplayClick(Offset(origin, kIconLeft + 4, 15))); break;
        case Menu::Tray: ASSERT_TRUE(test::DisplayClick(TrayIcon(), 3)); break;
        }
        ASSERT_TRUE(WaitUntil([&] { return ShownMenu() != nullptr; })) << "the menu";
        // the press closes the menu, which lets go of the pointer; the release comes after, to the desktop
        ASSERT_TRUE(test::DisplayMoveTo(desktop));
        ASSERT_TRUE(test::DisplayPressAt(desktop));
        ASSERT_TRUE(WaitUntil([&] { return ShownMenu() == nullptr && test::DisplayPointerFree(); })) << "closed";
        ASSERT_TRUE(test::DisplayRelease());

        // across the bar with no button, on to Close, whose hover look shows that the frame took the moves
        for (int x : {60, 110, 160, 210})
            ASSERT_TRUE(test::DisplayMoveTo(Offset(origin, x, 10 + x / 30)));
        const int close = Width(main_) - 24;
        ASSERT_TRUE(test::DisplayMoveTo(Offset(origin, close + 9, kButtonTop + 9)));
        EXPECT_TRUE(WaitUntil([&] {
            return test::ScreenPixel(Offset(origin, close, kButtonTop + 9)) == kBlack &&
                   test::ScreenPixel(Offset(origin, close + 9, kButtonTop)) == kBlack;
        })) << "Close hovered";
        EXPECT_FALSE(MovingOrSizing(main_)) << "no move runs";
        const RECT after = PlaceOf(main_);
        EXPECT_TRUE(EqualRect(&after, &before)) << "the window stays: " << after.left << "," << after.top << " for "
                                                << before.left << "," << before.top;
        EXPECT_TRUE(test::DisplayPointerFree()) << "the display's pointer is free";

        // a drag by the user moves it
        const POINT grab = Offset(origin, 100, 12);
        ASSERT_TRUE(test::DisplayMoveTo(grab));
        ASSERT_TRUE(test::DisplayPressAt(grab));
        ASSERT_TRUE(test::DisplayMoveTo(Offset(grab, 20, 5)));
        EXPECT_TRUE(WaitUntil([&] { return MovingOrSizing(main_); })) << "the system's move runs";
        ASSERT_TRUE(test::DisplayMoveTo(Offset(grab, 40, 30)));
        EXPECT_TRUE(WaitUntil([&] {
            const RECT now = PlaceOf(main_);
            return now.left > before.left && now.top > before.top;
        })) << "the window follows the drag";
        ASSERT_TRUE(test::DisplayRelease());
        EXPECT_TRUE(WaitUntil([&] { return !MovingOrSizing(main_) && test::DisplayPointerFree(); }))
            << "the move ends with the release";
    }
}

// A date picker's calendar dropped down on the "定时操作" page when the monitor's "ERROR" comes: the calendar is
// gone as the box shows, stays gone after it, and drops down again at the next click.
TEST_F(FrameOnTheDisplay, ADatePickersCalendarOpenWhenABoxComesClosesBeforeTheBoxShows) {
    ClickTheTitleBar();
    ASSERT_TRUE(test::DisplayClick(test::OnScreen(main_, 157, 44))); // the "定时操作" tab
    const RECT shown = PlaceOf(main_);
    HWND picker = nullptr; // the page's first date picker (the time pickers step with arrows)
    ASSERT_TRUE(WaitUntil([&] {
        for (HWND child : Descendants(main_)) {
            RECT r{};
            GetWindowRect(child, &r);
            if (ClassOf(child) == DATETIMEPICK_CLASSW && !(GetWindowLongW(child, GWL_STYLE) & DTS_UPDOWN) &&
                r.left > shown.left && r.right < shown.right && r.top > shown.top && r.bottom < shown.bottom &&
                IsWindowVisible(child) && (!picker || r.top < PlaceOf(picker).top))
                picker = child;
        }
        return picker != nullptr;
    })) << "the page in sight";
    const auto calendarShown = [picker] {
        const auto calendar = reinterpret_cast<HWND>(SendMessageW(picker, DTM_GETMONTHCAL, 0, 0));
        return calendar && IsWindowVisible(GetAncestor(calendar, GA_ROOT));
    };
    RECT face{};
    GetClientRect(picker, &face);
    const POINT dropButton = test::OnScreen(picker, face.right - 8, face.bottom / 2);
    ASSERT_TRUE(test::DisplayClick(dropButton));
    ASSERT_TRUE(WaitUntil(calendarShown)) << "the calendar dropped down";

    HWND box = ErrorBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(calendarShown()) << "closed as the box shows";
    AnswerWithAClick(box);
    EXPECT_TRUE(HoldsFor(300, [&] { return !calendarShown(); })) << "and stays closed";

    ASSERT_TRUE(test::DisplayClick(dropButton));
    EXPECT_TRUE(WaitUntil(calendarShown)) << "the next click drops it down again";
}

// The main window minimised to the tray, and held there by the log window opened from the tray menu or by the
// monitor's "ERROR": brought back by the tray icon, behind the window that holds it, it shows its icon and its
// caption on the screen.
TEST_F(FrameOnTheDisplay, TheMainWindowBroughtBackWhileAnotherWindowHoldsItShowsItsWholeTitleBar) {
    const auto barDrawnWhole = [&] {
        const POINT origin = test::OnScreen(main_, 0, 0);
        const std::vector<COLORREF> icon = test::ScreenPixels(
            {origin.x + kIconLeft, origin.y + kIconTop, origin.x + kIconLeft + kIconSize, origin.y + kIconTop + kIconSize});
        const bool iconDrawn = !icon.empty() && std::any_of(icon.begin(), icon.end(), [&](COLORREF c) { return c != icon.front(); });
        const std::vector<COLORREF> caption = test::ScreenPixels(
            {origin.x + kCaptionLeft, origin.y + 9, origin.x + Width(main_) - 24 - 3 * 21, origin.y + kBarHeight});
        return iconDrawn && std::count(caption.begin(), caption.end(), kWhite) > 20;
    };
    enum class Holder { LogWindow, Box };
    for (Holder holder : {Holder::LogWindow, Holder::Box}) {
        SCOPED_TRACE(holder == Holder::LogWindow ? "the log window" : "\"ERROR\"");
        ClickTheTitleBar();
        ASSERT_TRUE(WaitUntil(barDrawnWhole)) << "drawn whole at first";
        MinimiseToTheTray();
        HWND held = nullptr;
        if (holder == Holder::LogWindow) {
            // "时间统计", the tray menu's, opens the log window; it stands clear of the tray and of the main window's
            // place in the middle of the screen
            PostMessageW(main_, WM_MOUSEMOVE, 0, MAKELPARAM(WM_RBUTTONUP, 0)); // the tray icon's right button
            ASSERT_TRUE(WaitUntil([&] { return ShownMenu() != nullptr; }));
            test::TypeKey('T');
            held = dialer_->WaitForWindow(L"宽带使用时间", true);
            ASSERT_NE(held, nullptr);
            constexpr POINT kClear{300, 50};
            SetWindowPos(held, nullptr, kClear.x, kClear.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            ASSERT_TRUE(WaitUntil([&] { return PlaceOf(held).left == kClear.x && PlaceOf(held).top == kClear.y; }));
        } else {
            held = ErrorBox();
            ASSERT_NE(held, nullptr);
        }
        ASSERT_TRUE(test::DisplayClick(TrayIcon()));
        ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main_) != FALSE; })) << "back from the tray";
        EXPECT_FALSE(IsWindowEnabled(main_)) << "held";
        const RECT bar = PlaceOf(main_), over = PlaceOf(held);
        const RECT barOnly{bar.left, bar.top, bar.right, bar.top + kBarHeight};
        RECT both{};
        ASSERT_FALSE(IntersectRect(&both, &barOnly, &over)) << "nothing stands over the bar";
        EXPECT_TRUE(WaitUntil(barDrawnWhole)) << "its icon and caption on the screen";

        if (holder == Holder::LogWindow) {
            PostMessageW(held, WM_CLOSE, 0, 0);
            ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(held); }));
        } else {
            AnswerWithAClick(held);
        }
        ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(main_) != FALSE; }));
    }
}

} // namespace
} // namespace tarvolin::e2e

// The main window's tab strip as its table stores it: TabTheme 2's colours, and no focus rectangle.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <vector>

#include "controls/tabstrip/tab_strip_control.h"
#include "forms/intrinsic/combo_box.h"
#include "forms/intrinsic/frame.h"
#include "tests/support/main_window_rig.h"
#include "tests/support/message_pump.h"
#include "tests/support/pixels.h"
#include "tests/support/screen.h"

namespace tarvolin::test {

using namespace app;
namespace {

using controls::TabStripControl;

// Checks the colours of the tab strip by reading pixels from its surface DC and, where it meets
// Frame1, from the screen too. Shown opens the window and runs its messages before a test reads
// anything. Expected colours come from GetSysColor and so follow the desktop's colours, except for
// the page's fixed grey. Captions are judged by their darkest pixel, with lightness as the plain
// sum of the channels, from 0 for black to 765 for white. The focus test instead compares whole
// pictures of the surface.
int Lightness(COLORREF c) {
    return GetRValue(c) + GetGValue(c) + GetBValue(c);
}

// The darkest pixel inside a rectangle of a DC.
COLORREF DarkestIn(HDC dc, const RECT& r) {
    // Starts from white, which is also the result for an empty rectangle. Smoothed text blends
    // into its background, so the darkest pixel comes nearest to the true text colour: a 6D6D6D
    // pixel (327) wins over a C8C8C8 blend (600).
    COLORREF darkest = 0xFFFFFF;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (Lightness(PixelOf(dc, x, y)) < Lightness(darkest)) darkest = PixelOf(dc, x, y);
    return darkest;
}

class MainWindowStrip : public MainWindowRig {
protected:
    TabStripControl& Shown() {
        ForMain& main = Open();
        main.Show();
        Pump();
        return main.Get<TabStripControl>(L"TabStrip1");
    }
    static std::vector<COLORREF> Surface(const TabStripControl& control) {
        return PixelsOf(control.SurfaceDC(), static_cast<int>(control.ScaleWidth()),
                        static_cast<int>(control.ScaleHeight()));
    }
    // Sends the messages straight to the strip in its client coordinates, so both are handled
    // before this returns and the caller can check the active tab without pumping.
    static void ClickTab(const TabStripControl& control, long tab) {
        const RECT r = control.Strip().Tabs()[static_cast<std::size_t>(tab)].TabRect;
        const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        SendMessageW(control.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(control.hWnd(), WM_LBUTTONUP, 0, at);
    }
};

TEST_F(MainWindowStrip, TheTabRowRunsIntoFrame1InItsColour) {
    TabStripControl& control = Shown();
    const HWND frame1 = Main().Get<forms::Frame>(L"Frame1").hWnd();
    const COLORREF light = GetSysColor(COLOR_3DLIGHT);
    RECT place;
    GetWindowRect(frame1, &place);
    // Two points turn both corners of the rectangle into the strip's client coordinates, the ones
    // TabRect uses.
    MapWindowPoints(HWND_DESKTOP, control.hWnd(), reinterpret_cast<POINT*>(&place), 2);
    // from the separator of the last captioned tab to Frame1, the blank tab and the strip behind it
    const RECT lastCaptioned = control.Strip().Tabs()[4].TabRect;
    // Without a gap between the two, the loop below would run over no pixels and pass.
    ASSERT_LT(lastCaptioned.right, place.left);
    for (int y = 0; y < 20; ++y)
        for (int x = lastCaptioned.right; x < place.left; ++x)
            ASSERT_EQ(PixelOf(control.SurfaceDC(), x, y), light) << x << "," << y;
    // and so the user sees them, side by side
    for (int y : {2, 10, 18}) {
        const POINT beside = OnScreen(control.hWnd(), place.left - 1, y);
        const POINT inside = OnScreen(control.hWnd(), place.left + 2, y);
        EXPECT_EQ(ScreenPixel(beside), light) << y;
        EXPECT_EQ(ScreenPixel(inside), light) << y;
    }
}

TEST_F(MainWindowStrip, InactiveCaptionsAreGreyTextAndThePageHasTheHighlightBorder) {
    TabStripControl& control = Shown();
    const auto& tabs = control.Strip().Tabs();
    const HDC dc = control.SurfaceDC();
    const auto caption = [&](long tab) {
        const RECT t = tabs[static_cast<std::size_t>(tab)].TabRect;
        return RECT{t.left + 2, t.top + 2, t.right - 1, t.bottom}; // inside the separator and the borders
    };
    ASSERT_EQ(control.Strip().ActiveTab(), 0);
    // Stops at tab 4, the last with a caption; in a blank tab the darkest pixel would be
    // background, not text.
    for (long tab = 1; tab <= 4; ++tab)
        EXPECT_EQ(DarkestIn(dc, caption(tab)), GetSysColor(COLOR_GRAYTEXT)) << "tab " << tab;
    EXPECT_EQ(DarkestIn(dc, caption(0)), GetSysColor(COLOR_BTNTEXT)) << "the active tab";

    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    const int SW = static_cast<int>(control.ScaleWidth()), SH = static_cast<int>(control.ScaleHeight());
    for (int y = 21; y < SH; ++y) {
        ASSERT_EQ(PixelOf(dc, 0, y), highlight) << "left, row " << y;
        ASSERT_EQ(PixelOf(dc, SW - 1, y), highlight) << "right, row " << y;
    }
    for (int x = 0; x < SW; ++x) {
        ASSERT_EQ(PixelOf(dc, x, SH - 1), highlight) << "bottom, column " << x;
        // The top border is looked for only to the right of tab 0, the active tab, and not beneath
        // it.
        if (x >= tabs[0].TabRect.right) {
            ASSERT_EQ(PixelOf(dc, x, 21), highlight) << "top, column " << x;
        }
    }
    EXPECT_EQ(PixelOf(dc, SW / 2, SH / 2), 0x00F4F4F4u) << "the page";
}

// The strip with the focus pictured as the strip without it: the window's first stop is the strip, so the
// pictures without it are taken while "连接" has the focus.
TEST_F(MainWindowStrip, NoFocusRectangleAfterAClickOnATabAnArrowKeyOrTheTabKey) {
    TabStripControl& control = Shown();
    controls::TabStrip& strip = control.Strip();
    ASSERT_EQ(GetFocus(), control.hWnd());
    Main().Get<controls::SkinButton>(L"ComConnect").SetFocus();
    ASSERT_NE(GetFocus(), control.hWnd());
    // Tab 1 is pictured first, so the strip ends up back on tab 0 and the click on tab 1 below is
    // a real change.
    strip.SetActiveTab(1);
    const std::vector<COLORREF> second = Surface(control);
    strip.SetActiveTab(0);
    const std::vector<COLORREF> first = Surface(control);
    ASSERT_NE(GetFocus(), control.hWnd()) << "the pictures of the strip without the focus";

    ClickTab(control, 1);
    ASSERT_EQ(GetFocus(), control.hWnd());
    ASSERT_EQ(strip.ActiveTab(), 1);
    // Compared inside EXPECT_TRUE, which keeps the pixel values out of a failure message.
    EXPECT_TRUE(Surface(control) == second) << "the clicked tab";
    SendMessageW(control.hWnd(), WM_KEYDOWN, VK_LEFT, 0);
    SendMessageW(control.hWnd(), WM_KEYUP, VK_LEFT, 0);
    ASSERT_EQ(strip.ActiveTab(), 0);
    EXPECT_TRUE(Surface(control) == first) << "the tab the arrow chose";

    // Starts from the page's first stop, so one step backwards lands on the strip; tab 0 is still
    // active, hence the comparison with its picture.
    Main().Get<forms::ComboBox>(L"ComName1").SetFocus();
    Main().FocusNextControl(false);
    ASSERT_EQ(GetFocus(), control.hWnd());
    EXPECT_TRUE(Surface(control) == first) << "the strip reached by Shift+Tab";
}

} // namespace
} // namespace tarvolin::test

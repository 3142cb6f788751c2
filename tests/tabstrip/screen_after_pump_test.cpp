// What a change of the strip brings to the screen once the message queue has run: no forced redraw,
// so a strip that draws its surface but never asks for a paint shows the old picture.
#include <gtest/gtest.h>

#include <windows.h>

#include <sstream>
#include <string>

#include "platform/handles.h"
#include "tests/support/pixels.h"
#include "tests/support/wait.h"
#include "tests/tabstrip/strip_window.h"

namespace tarvolin::test {
namespace {

// The pixels of the strip's rows 0 to rows - 1 where the screen and the surface differ, as text.
std::string ScreenDiffersFromSurface(const StripWindow& w, int rows) {
    RECT client{};
    GetClientRect(w.window(), &client);
    POINT origin{0, 0};
    ClientToScreen(w.window(), &origin);
    MemoryBitmap screen(client.right, rows);
    {
        platform::WindowDC desktop(nullptr);
        BitBlt(screen.dc(), 0, 0, client.right, rows, desktop.get(), origin.x, origin.y, SRCCOPY);
    }
    std::ostringstream differ;
    int count = 0;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < client.right; ++x)
            if (screen.Pixel(x, y) != w.Surface(x, y) && count++ < 3)
                differ << "(" << x << ", " << y << ") ";
    if (count) differ << count << " pixels";
    return differ.str();
}

std::string Row(const StripWindow& w, int rows) {
    std::string all;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < 345; ++x)
            all += std::to_string(w.Surface(x, y)) + ",";
    return all;
}

TEST(StripScreenAfterPump, ASwitchAndAColourChangeReachTheScreen) {
    SetCursorPos(0, 0); // no hover mark of the pointer
    StripWindow w;
    Pump();
    const int rows = w.strip().Tabs()[0].TabRect.bottom + 2; // the tab row and the page's top edge
    ASSERT_EQ(ScreenDiffersFromSurface(w, rows), "") << "shown";

    const std::string shown = Row(w, rows);
    w.Key(VK_RIGHT);
    ASSERT_EQ(w.strip().ActiveTab(), 1);
    Pump();
    ASSERT_NE(Row(w, rows), shown) << "the switch drew the row";
    EXPECT_EQ(ScreenDiffersFromSurface(w, rows), "") << "after the switch";

    const std::string switched = Row(w, rows);
    w.strip().SetInActiveTabBackStartColor(0x0000C0);
    Pump();
    ASSERT_NE(Row(w, rows), switched) << "the colour drew the row";
    EXPECT_EQ(ScreenDiffersFromSurface(w, rows), "") << "after the colour";
}

TEST(StripScreenAfterPump, TheHoverMarkComesAndGoesOnTheScreen) {
    SetCursorPos(0, 0);
    StripWindow w;
    w.strip().SetTabTheme(1);
    Pump();
    const int rows = w.strip().Tabs()[0].TabRect.bottom + 2;
    const std::string clean = Row(w, rows);
    const RECT tab = w.strip().Tabs()[3].TabRect;
    POINT over{(tab.left + tab.right) / 2, 10}, cursor = over;
    ClientToScreen(w.window(), &cursor);
    SetCursorPos(cursor.x, cursor.y); // the poll keeps the mark while the pointer is on the tab
    w.Send(WM_MOUSEMOVE, 0, MAKELPARAM(over.x, over.y));
    Pump();
    ASSERT_NE(Row(w, rows), clean) << "the mark drawn";
    EXPECT_EQ(ScreenDiffersFromSurface(w, rows), "") << "with the mark";

    SetCursorPos(0, 0);
    ASSERT_TRUE(PumpUntil([&] { return Row(w, rows) == clean; })) << "the poll takes the mark away";
    Pump();
    EXPECT_EQ(ScreenDiffersFromSurface(w, rows), "") << "without it";
}

} // namespace
} // namespace tarvolin::test

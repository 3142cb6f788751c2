// The button's states on the screen once the message queue has run, with no forced redraw: the
// surface a state draws must also be painted.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <sstream>
#include <string>

#include "controls/button/skin_button.h"
#include "forms/form.h"
#include "platform/handles.h"
#include "forms/window_definition.h"
#include "tests/support/pixels.h"
#include "tests/support/wait.h"

namespace tarvolin::controls {
namespace {

constexpr OleColor kHostBack = 0xD8E9EC;

// One house-look button, 75 x 25 pixels at (10, 10).
const forms::WindowDefinition& OneButton() {
    static const forms::WindowDefinition table{
        .caption = L"Host",
        .rect = {0, 0, 3000, 1500},
        .backColor = kHostBack,
        .controls = {{L"SkinButton",
                      L"ComGo",
                      -1,
                      L"",
                      {150, 150, 1125, 375},
                      forms::PropertyBag{{L"buttonstyle", 5}, {L"backcolor", 0x606060u}, {L"caption", L"连接"}}}}};
    return table;
}

void Pump() {
    test::PumpUntil([] { return true; });
}

// Where the screen and the surface differ inside the button's border, as text.
std::string ScreenDiffersFromSurface(const SkinButton& button) {
    POINT origin{0, 0};
    ClientToScreen(button.hWnd(), &origin);
    test::MemoryBitmap screen(75, 25);
    {
        platform::WindowDC desktop(nullptr);
        BitBlt(screen.dc(), 0, 0, 75, 25, desktop.get(), origin.x, origin.y, SRCCOPY);
    }
    std::ostringstream differ;
    int count = 0;
    for (int y = 1; y < 22; ++y) // inside the rounded corners and the shadow
        for (int x = 1; x < 71; ++x)
            if (screen.Pixel(x, y) != test::PixelOf(button.SurfaceDC(), x, y) && count++ < 3)
                differ << "(" << x << ", " << y << ") ";
    if (count) differ << count << " pixels";
    return differ.str();
}

TEST(ButtonOnScreen, EachStateReachesTheScreenAfterThePump) {
    RegisterSkinButton();
    SetCursorPos(0, 0);
    forms::Form form(L"Host", OneButton());
    form.Show();
    Pump();
    auto& go = form.Get<SkinButton>(L"ComGo");
    ASSERT_EQ(ScreenDiffersFromSurface(go), "") << "shown";

    POINT at{20, 12};
    ClientToScreen(go.hWnd(), &at);
    SetCursorPos(at.x, at.y); // the button asks the system what is under the pointer
    SendMessageW(go.hWnd(), WM_MOUSEMOVE, 0, MAKELPARAM(20, 12));
    ASSERT_EQ(go.Input().ButtonState, 1);
    Pump();
    EXPECT_EQ(ScreenDiffersFromSurface(go), "") << "hot";

    const COLORREF corner = test::PixelOf(go.SurfaceDC(), 1, 1);
    SendMessageW(go.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 12));
    ASSERT_EQ(go.Input().ButtonState, 2);
    ASSERT_NE(test::PixelOf(go.SurfaceDC(), 1, 1), corner) << "the face moved onto the shadow";
    Pump();
    EXPECT_EQ(ScreenDiffersFromSurface(go), "") << "pressed";

    SendMessageW(go.hWnd(), WM_LBUTTONUP, 0, MAKELPARAM(20, 12));
    Pump();
    EXPECT_EQ(ScreenDiffersFromSurface(go), "") << "released";
    SetCursorPos(0, 0);
    form.Unload();
}

} // namespace
} // namespace tarvolin::controls

#include "tests/support/house_buttons.h"

#include <cstdio>
#include <string>
#include <vector>

#include "forms/user_control.h"
#include "tests/support/message_pump.h"
#include "tests/support/mouse_steps.h"
#include "tests/support/pixels.h"
#include "tests/support/screen.h"
#include "tests/support/wait.h"

namespace tarvolin::test {

namespace {

SIZE SizeOf(const controls::SkinButton& button) {
    return {button.GetSurface().Width(), button.GetSurface().Height()};
}

// Where the button stands in its container's client area.
std::string Hex(COLORREF colour) {
    char text[16];
    std::snprintf(text, sizeof text, "%06lX", static_cast<unsigned long>(colour));
    return text;
}

POINT PlaceInContainer(const controls::SkinButton& button) {
    RECT place{};
    GetWindowRect(button.hWnd(), &place);
    MapWindowPoints(HWND_DESKTOP, GetParent(button.hWnd()), reinterpret_cast<POINT*>(&place), 2);
    return {place.left, place.top};
}

// A corner of the screen over no window of this thread, for the pointer to leave to.
POINT AwayFromThisThread() {
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    const POINT corners[] = {{width - 1, height - 1}, {0, height - 1}, {width - 1, 0}, {0, 0}};
    for (const POINT at : corners) {
        const HWND under = WindowFromPoint(at);
        if (!under || GetWindowThreadProcessId(under, nullptr) != GetCurrentThreadId()) return at;
    }
    return corners[0];
}

} // namespace

std::vector<POINT> PixelsLeftToTheContainer(int width, int height, int state) {
    const int W = width, H = height;
    std::vector<POINT> left;
    if (state == 2) {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < 3; ++x)
                left.push_back({x, y});
        for (int y = 0; y < 3; ++y)
            for (int x = 3; x < W; ++x)
                left.push_back({x, y});
        return left;
    }
    for (int y = 0; y < H; ++y)
        left.push_back({W - 1, y});
    for (int x = 0; x < W - 1; ++x)
        left.push_back({x, H - 1});
    for (int y = 0; y <= 3; ++y)
        for (int x = W - 4; x <= W - 2; ++x)
            left.push_back({x, y});
    for (int y = H - 4; y <= H - 2; ++y)
        for (int x = 0; x <= 3; ++x)
            left.push_back({x, y});
    return left;
}

::testing::AssertionResult ShowsWhatItStandsOn(const controls::SkinButton& button) {
    const auto* container = dynamic_cast<const forms::UserControl*>(button.Container());
    if (!container) return ::testing::AssertionFailure() << "the button stands on no drawn control";
    const SIZE size = SizeOf(button);
    const POINT at = PlaceInContainer(button);
    const int state = button.Input().ButtonState;
    for (const POINT p : PixelsLeftToTheContainer(size.cx, size.cy, state)) {
        const COLORREF own = PixelOf(button.SurfaceDC(), p.x, p.y);
        const COLORREF under = PixelOf(container->SurfaceDC(), at.x + p.x, at.y + p.y);
        if (own != under)
            return ::testing::AssertionFailure() << "state " << state << ", pixel (" << p.x << ", " << p.y << ") is "
                                                 << Hex(own) << " over " << Hex(under);
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult BlendsIntoItsSurroundingsOnScreen(const controls::SkinButton& button) {
    Pump();
    const SIZE size = SizeOf(button);
    const int W = size.cx, H = size.cy;
    struct Beside {
        POINT inside, outside; // a pixel the button leaves, and the one outside the button next to it
    };
    // the pressed face's bands along the top and the left, or else the last column and row and the notches
    const std::vector<Beside> pressed = {
        {{0, H / 2}, {-1, H / 2}}, {{2, H / 2}, {-1, H / 2}}, {{W / 2, 0}, {W / 2, -1}}, {{W / 2, 2}, {W / 2, -1}},
        {{2, 2}, {-1, -1}},        {{2, H - 1}, {2, H}},      {{W - 1, 2}, {W, 2}}};
    const std::vector<Beside> raised = {
        {{W - 1, H / 2}, {W, H / 2}}, {{W / 2, H - 1}, {W / 2, H}}, {{W - 2, 1}, {W, 1}},    {{W - 4, 0}, {W - 4, -1}},
        {{1, H - 2}, {-1, H - 2}},    {{3, H - 4}, {3, H}},         {{W - 1, H - 1}, {W, H}}};
    const std::vector<Beside>& pairs = button.Input().ButtonState == 2 ? pressed : raised;
    for (const Beside& pair : pairs) {
        const COLORREF inside = ScreenPixel(OnScreen(button.hWnd(), pair.inside.x, pair.inside.y));
        const COLORREF outside = ScreenPixel(OnScreen(button.hWnd(), pair.outside.x, pair.outside.y));
        if (inside != outside)
            return ::testing::AssertionFailure() << "pixel (" << pair.inside.x << ", " << pair.inside.y << ") is "
                                                 << Hex(inside) << " beside " << Hex(outside);
    }
    return ::testing::AssertionSuccess();
}

void ExpectEveryStateShowsWhatItStandsOn(const controls::SkinButton& button, const char* where) {
    SCOPED_TRACE(where);
    ASSERT_EQ(button.ButtonStyle(), 5);
    // the user's mouse, one input at a time through the input queue: the button asks the system where the
    // pointer is, and a message sent to it would not move that
    MouseSteps mouse;
    const POINT away = AwayFromThisThread();
    mouse.MoveAway(away);
    const auto buttonState = [&] { return button.Input().ButtonState; };
    PumpUntil([&] { return buttonState() == 0; });
    ASSERT_EQ(buttonState(), 0) << "the pointer away";
    const auto expectShown = [&](const char* state) {
        EXPECT_TRUE(ShowsWhatItStandsOn(button)) << state;
        EXPECT_TRUE(BlendsIntoItsSurroundingsOnScreen(button)) << state;
    };
    expectShown("normal");
    if (!button.Enabled()) return;
    const SIZE size = SizeOf(button);
    const POINT centre = OnScreen(button.hWnd(), size.cx / 2, size.cy / 2);
    ASSERT_TRUE(mouse.MoveTo(centre)) << "the pointer over the button";
    EXPECT_EQ(buttonState(), 1);
    expectShown("hot");
    ASSERT_TRUE(mouse.Press(centre)) << "the press";
    EXPECT_EQ(buttonState(), 2);
    expectShown("pressed");
    // dragged out of the window, which the button's capture holds, and released there: no click
    ASSERT_TRUE(mouse.MoveTo(away)) << "the drag out";
    ASSERT_TRUE(mouse.Release(away)) << "the release outside";
    PumpUntil([&] { return buttonState() == 0; }); // the system's notice that the pointer has left
    EXPECT_EQ(buttonState(), 0);
    expectShown("normal again");
}

} // namespace tarvolin::test

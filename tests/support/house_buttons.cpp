#include "tests/support/house_buttons.h"

#include <cstdio>
#include <string>
#include <vector>

#include "forms/user_control.h"
#include "tests/support/message_pump.h"
#include "tests/support/pixels.h"
#include "tests/support/screen.h"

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

void HoverOver(const controls::SkinButton& button) {
    const SIZE size = SizeOf(button);
    const POINT centre = OnScreen(button.hWnd(), size.cx / 2, size.cy / 2);
    SetCursorPos(centre.x, centre.y);
    SendMessageW(button.hWnd(), WM_MOUSEMOVE, 0, MAKELPARAM(size.cx / 2, size.cy / 2));
}

void PressDown(const controls::SkinButton& button) {
    const SIZE size = SizeOf(button);
    HoverOver(button);
    SendMessageW(button.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(size.cx / 2, size.cy / 2));
}

void ReleaseOutside(const controls::SkinButton& button) {
    const SIZE size = SizeOf(button);
    SendMessageW(button.hWnd(), WM_LBUTTONUP, 0, MAKELPARAM(size.cx + 20, size.cy + 20));
    SetCursorPos(0, 0);
    SendMessageW(button.hWnd(), WM_MOUSELEAVE, 0, 0);
}

void ExpectEveryStateShowsWhatItStandsOn(const controls::SkinButton& button, const char* where) {
    SCOPED_TRACE(where);
    ASSERT_EQ(button.ButtonStyle(), 5);
    ASSERT_EQ(button.Input().ButtonState, 0);
    const auto expectShown = [&](const char* state) {
        EXPECT_TRUE(ShowsWhatItStandsOn(button)) << state;
        EXPECT_TRUE(BlendsIntoItsSurroundingsOnScreen(button)) << state;
    };
    expectShown("normal");
    if (!button.Enabled()) return;
    HoverOver(button);
    EXPECT_EQ(button.Input().ButtonState, 1);
    expectShown("hot");
    PressDown(button);
    EXPECT_EQ(button.Input().ButtonState, 2);
    expectShown("pressed");
    ReleaseOutside(button);
    EXPECT_EQ(button.Input().ButtonState, 0);
    expectShown("normal again");
}

} // namespace tarvolin::test

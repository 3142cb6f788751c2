// The strip's hover mark, active-tab mark and focus rectangle on a surface without a window; the
// pointer poll is called as a tick would call it.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "controls/tabstrip/paint/tab_colors.h"
#include "tests/tabstrip/surface_site.h"

namespace tarvolin::test {
namespace {

// Brings a colour property into the form that pixels are read in, so the two can be compared or
// XORed.
COLORREF Rgb(OleColor c) {
    return static_cast<COLORREF>(controls::tabstrip::GetRGBFromOLE(c));
}

// Three tabs in a given style and theme 1, drawn on a bitmap; the pointer parked away from it.
struct SurfaceStrip {
    // The pointer is parked first because TimerEvent goes by the real cursor, not by the
    // coordinates given to Move. No container initialises the control here, so
    // UserControl_InitProperties is called by hand.
    explicit SurfaceStrip(long style, long theme = 1) : site(300, 80), strip(site) {
        SetCursorPos(600, 500);
        strip.UserControl_InitProperties();
        strip.SetTabCount(3);
        strip.SetTabStyle(style);
        strip.SetTabTheme(theme);
    }
    // Pixels come row by row: the one at (x, y) has index y * 300 + x, which the shared-edge test
    // uses.
    std::vector<COLORREF> All() const { return PixelsOf(site.surface.dc(), 300, 80); }
    COLORREF At(int x, int y) const { return site.surface.Pixel(x, y); }
    // The middle of tab i's band row: the mark colour XOR what lies under it.
    POINT Band(long i) const {
        const RECT& r = strip.Tabs().at(static_cast<std::size_t>(i)).TabRect;
        return POINT{(r.left + r.right) / 2, r.top + 2};
    }
    void Move(float x, float y) { strip.UserControl_MouseMove(0, 0, x, y); }

    // Declared before strip, which is constructed on it and must be destroyed first.
    SurfaceSite site;
    TabStrip strip;
};

// The expected values are finished pixels, and kStart means that no mark was drawn. In style 1 a
// FocusedColor equal to the start colour suppresses the mark even with UseFocusedColor off, though
// the mark would then take the hover colour. In style 0 FocusedColor counts only while
// UseFocusedColor is on.
TEST(ActiveTabMark, FocusedColourOrHoverColourAndWhenNothingIsDrawn) {
    constexpr OleColor kFocused = 0xEE8269, kHover = 0x3BC7FF, kStart = 0xFBFDFB; // theme 1's
    const struct {
        long style;
        bool useFocused;
        OleColor focused;
        OleColor shown;
    } cases[] = {
        {1, true, kFocused, kFocused}, {1, false, kFocused, kHover}, {1, false, kStart, kStart}, // FocusedColor decides
        {0, true, kFocused, kFocused}, {0, false, kFocused, kHover}, {0, false, kStart, kHover},
        {0, true, kStart, kStart},
    };
    for (const auto& c : cases) {
        SurfaceStrip s(c.style);
        // The rows expecting kStart prove "no mark" only if this is the colour that the tab starts
        // with.
        ASSERT_EQ(s.strip.ActiveTabBackStartColor(), kStart);
        s.strip.SetUseFocusedColor(c.useFocused);
        s.strip.SetFocusedColor(c.focused);
        const POINT band = s.Band(0);
        EXPECT_EQ(s.At(band.x, band.y), Rgb(c.shown))
            << "style " << c.style << " UseFocusedColor " << c.useFocused << " FocusedColor " << c.focused;
    }
}

// Follows one mark through its life: drawn by a move, left alone by a move onto another tab,
// removed by the poll, after which a new tab can be marked.
TEST(HoverMark, AMouseMoveMarksAnEnabledInactiveTabUntilThePollFindsThePointerGone) {
    for (long style : {0L, 1L}) {
        SurfaceStrip s(style);
        const auto clean = s.All();
        const POINT band = s.Band(2);
        // Read before the move, since the mark is XORed onto whatever the tab shows at this place.
        const COLORREF under = s.At(band.x, band.y);
        s.Move(static_cast<float>(band.x), 10);
        // Start colour XOR hover colour. Over the plain start colour this yields exactly the hover
        // colour, and applying it a second time restores the old pixels, which is how a mark can
        // be removed without a repaint.
        const COLORREF base = Rgb(s.strip.InActiveTabBackStartColor()) ^ Rgb(s.strip.HoverColor());
        EXPECT_EQ(s.At(band.x, band.y), under ^ base) << "style " << style;
        const auto marked = s.All();
        s.Move(static_cast<float>(s.Band(1).x), 10);
        EXPECT_EQ(s.All(), marked) << "a drawn mark goes only with the poll";

        s.strip.TimerEvent(); // the pointer is far away
        EXPECT_EQ(s.All(), clean) << "style " << style;
        const POINT next = s.Band(1);
        const COLORREF before = s.At(next.x, next.y);
        s.Move(static_cast<float>(next.x), 10);
        EXPECT_NE(s.At(next.x, next.y), before) << "the next move marks the next tab";
    }
}

// Tab 0 is active throughout and -1 in disabled leaves all tabs enabled. At x 250 the pointer is
// over tab 2, so each of those rows has one reason of its own for staying unmarked.
TEST(HoverMark, WhatAMouseMoveDoesNotMark) {
    const struct {
        const char* what;
        long theme;
        long disabled;
        float x, y;
    } cases[] = {
        {"theme 0", 0, -1, 250, 10},          {"theme 2", 2, -1, 250, 10},
        {"theme 3", 3, -1, 250, 10},          {"the active tab", 1, -1, 50, 10},
        {"a disabled tab", 1, 2, 250, 10},    {"below the taller tab", 1, -1, 250, 20.6f},
        {"the active tab's edge", 1, -1, 100, 10}, // tab 0 (active) ends where tab 1 begins
    };
    for (const auto& c : cases) {
        SurfaceStrip s(0, c.theme);
        if (c.disabled >= 0) s.strip.SetTabEnabled(c.disabled, false);
        // Taken after the tab is disabled, so that a change in the look of a disabled tab is not
        // mistaken for a mark.
        const auto clean = s.All();
        s.Move(c.x, c.y);
        EXPECT_EQ(s.All(), clean) << c.what;
        s.strip.TimerEvent();
        if (c.theme != 1) {
            EXPECT_EQ(s.All(), clean) << c.what << ": no poll step in this theme";
        }
    }
}

// At x 200 both tab 1 and tab 2 contain the point. The lower index wins, but a disabled tab is
// passed over and the next one that contains the point is marked.
TEST(HoverMark, OnASharedEdgeTheLeftTabDecidesUnlessItIsDisabled) {
    // TabbedDialog, 300 wide: tab 0 [0, 100], tab 1 [100, 200], tab 2 [200, 299]; tab 0 active
    SurfaceStrip s(0);
    const auto clean = s.All();
    const POINT band1 = s.Band(1), band2 = s.Band(2);
    s.Move(200, 20); // exactly the strip's height still counts
    EXPECT_NE(s.At(band1.x, band1.y), clean[band1.y * 300 + band1.x]) << "tab 1, the left one";
    EXPECT_EQ(s.At(band2.x, band2.y), clean[band2.y * 300 + band2.x]);
    // Removes the mark on tab 1; while it stood, the second move below would draw nothing.
    s.strip.TimerEvent();
    ASSERT_EQ(s.All(), clean);

    s.strip.SetTabEnabled(1, false);
    const auto disabled = s.All();
    s.Move(200, 10);
    EXPECT_NE(s.At(band2.x, band2.y), disabled[band2.y * 300 + band2.x]) << "tab 2 answers for a disabled tab 1";
}

// Equal colours XOR to 0, so a mark would change no pixel, and a removal without a mark must not
// change one either.
TEST(HoverMark, AHoverColourEqualToAStartColourDrawsNothing) {
    SurfaceStrip s(1);
    s.strip.SetHoverColor(s.strip.InActiveTabBackStartColor());
    const auto clean = s.All();
    s.Move(static_cast<float>(s.Band(2).x), 10);
    EXPECT_EQ(s.All(), clean);
    s.strip.TimerEvent();
    EXPECT_EQ(s.All(), clean) << "and nothing is removed";
}

// The paint has to leave the same pixels as the toggle, because LostFocus here takes off a
// rectangle that Refresh drew. Any difference between the two would stay on the surface as a
// trace.
TEST(FocusRectangle, TheToggleMatchesWhatAPaintDrawsWhileFocused) {
    for (long style : {0L, 1L}) {
        for (long theme = 0; theme <= 4; ++theme) {
            SurfaceStrip s(style, theme);
            s.strip.SetTabCaption(0, L"连接");
            const auto unfocused = s.All();
            s.strip.UserControl_GotFocus();
            const auto toggled = s.All();
            EXPECT_NE(toggled, unfocused) << "style " << style << " theme " << theme;
            s.strip.Refresh();
            EXPECT_EQ(s.All(), toggled) << "style " << style << " theme " << theme;
            s.strip.UserControl_LostFocus();
            EXPECT_EQ(s.All(), unfocused) << "style " << style << " theme " << theme;
        }
    }
}

// ShowHideFocus is called directly, without a focus event. The first two rows use style and theme
// pairs that do show a rectangle in the test above, so its absence comes from the one setting
// named.
TEST(FocusRectangle, WhenThereIsNone) {
    const struct {
        const char* what;
        long style, theme;
        bool showFocusRect, userMode;
    } cases[] = {
        {"ShowFocusRect off", 1, 2, false, true}, {"design mode", 0, 0, true, false},
        {"TabStyle 2", 2, 1, true, true},         {"theme 5", 1, 5, true, true},
    };
    for (const auto& c : cases) {
        SurfaceStrip s(c.style, c.theme);
        s.strip.SetShowFocusRect(c.showFocusRect);
        s.site.userMode = c.userMode;
        const auto clean = s.All();
        s.strip.ShowHideFocus();
        EXPECT_EQ(s.All(), clean) << c.what;
    }
    SurfaceStrip twice(1, 3);
    const auto clean = twice.All();
    // The first call draws the rectangle and the second takes it off, so callers have to keep
    // their calls in pairs.
    twice.strip.ShowHideFocus();
    twice.strip.ShowHideFocus();
    EXPECT_EQ(twice.All(), clean) << "called twice, the rectangle is off again";
}

} // namespace
} // namespace tarvolin::test

/*
 * Draws a ButtonCore onto the in-memory surface of a FakeSite and checks the pixels of its looks
 * and states. A test builds a Rig with a style and a face colour, brings the button into a state
 * through mouse calls, window messages and focus calls, and reads the surface back. Some steps
 * draw by themselves and others need RedrawButton, so the presence or absence of that call is part
 * of what a test says. Focus tests compare a snapshot with and without the mark, which keeps them
 * free of the mark's own colours. The coordinates assume a button of 75 x 25 pixels.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "controls/common/color_math.h"
#include "controls/common/ole_color.h"
#include "tests/button/fake_button_site.h"
#include "tests/support/house_buttons.h"

namespace tarvolin::controls {
namespace {

using test::FakeSite;

// The three channels are equal, so every shade derived from it can be worked out on a single byte.
constexpr OleColor kHouseBack = 0x606060;
constexpr OleColor kContainer = 0xD8E9EC; // the framed windows' back colour

// Changes the type only: the expected colours are already in COLORREF order, 0x00BBGGRR, so no
// channel is swapped.
COLORREF Bgr(long colour) {
    return static_cast<COLORREF>(colour);
}

// A button on its fake site. The site is declared first because the button takes a reference to it
// while being built, and members are built in declaration order and destroyed in reverse.
struct Rig {
    FakeSite site;
    ButtonCore button{site};
    explicit Rig(long style, OleColor back) {
        site.ambientBack = kContainer;
        // Written straight into the properties, since SetButtonStyle would replace the face colour
        // with the style's default, 0xAA6D00 for style 5. These assignments draw nothing, so
        // something else must draw before a test reads pixels.
        ButtonProperties& p = button.MutableProperties();
        p.ButtonStyle = style;
        p.BackColor = back;
        p.ShowFocusRect = true;
    }
    COLORREF At(int x, int y) const { return site.surface.Pixel(x, y); }
    // Stored row by row: pixel (x, y) is at index y * 75 + x, the layout ExpectOutlineOnly relies
    // on.
    std::vector<COLORREF> Snapshot() const {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 75; ++x)
                pixels.push_back(At(x, y));
        return pixels;
    }
    // Goes through the steps of Hover first, so the press lands on a button the pointer has
    // already entered, as with a real mouse. ButtonState is then 2.
    void Press() {
        button.MouseMove(0, 0, 10, 10);
        button.HookMessage(WM_MOUSEMOVE, 0);
        button.MouseDown(1, 0, 10, 10);
    }
    // A move is delivered both as the mouse event and as the message the hook sees. ButtonState is
    // then 1.
    void Hover() {
        button.MouseMove(0, 0, 10, 10);
        button.HookMessage(WM_MOUSEMOVE, 0);
    }
};

// The pixels where two drawings differ, all on the outline of rect and on each of its four sides.
void ExpectOutlineOnly(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b, RECT rect) {
    // Top, bottom, left, right. A corner pixel counts for both sides it touches. Not every outline
    // pixel has to differ, so a dotted line passes, but a side with no difference at all fails.
    bool sides[4] = {};
    int differing = 0;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 75; ++x) {
            if (a[static_cast<size_t>(y * 75 + x)] == b[static_cast<size_t>(y * 75 + x)]) continue;
            ++differing;
            // The rectangle is half-open, as usual for a RECT: for {3, 3, 69, 19} the last column
            // is 68 and the last row 18.
            const bool inside = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
            const bool onEdge = x == rect.left || x == rect.right - 1 || y == rect.top || y == rect.bottom - 1;
            EXPECT_TRUE(inside && onEdge) << "pixel " << x << "," << y << " outside the outline";
            if (y == rect.top) sides[0] = true;
            if (y == rect.bottom - 1) sides[1] = true;
            if (x == rect.left) sides[2] = true;
            if (x == rect.right - 1) sides[3] = true;
        }
    EXPECT_GT(differing, 0);
    for (bool side : sides)
        EXPECT_TRUE(side);
}

struct Probe {
    int x, y;
    long colour;
};

void ExpectPixels(const Rig& rig, std::initializer_list<Probe> probes, const char* name) {
    // EXPECT rather than ASSERT, so one run names every wrong probe.
    for (const Probe& p : probes)
        EXPECT_EQ(rig.At(p.x, p.y), Bgr(p.colour)) << name << " at " << p.x << "," << p.y;
}

// The face with its border takes columns 0 to 70 and rows 0 to 20. The shadow follows in columns
// 71 to 73 and rows 21 to 23, growing lighter by 0x20 a step, and the last column and row belong
// to the container. The shadow does not start level with the face: (73, 2) and (2, 23) are
// container too.
TEST(HouseLook, NormalAndHotFaceOverAThreeStepShadow) {
    // 96 + 76.5 = 172.5, rounded up to 173, which is 0xAD.
    const long border = 0xADADAD; // 0x60 + 0.3 of full scale
    for (bool hot : {false, true}) {
        Rig rig(5, kHouseBack);
        if (hot) rig.Hover();
        rig.button.RedrawButton();
        ASSERT_EQ(rig.button.Input().ButtonState, hot ? 1 : 0);
        ExpectPixels(rig,
                     {{0, 0, border},
                      {70, 20, border},
                      {70, 0, border},
                      {0, 20, border},
                      {10, 10, 0x606060},
                      {69, 19, 0x606060},
                      {71, 10, 0x808080},
                      {72, 10, 0xA0A0A0},
                      {73, 10, 0xC0C0C0},
                      {74, 10, kContainer},
                      {10, 21, 0x808080},
                      {10, 22, 0xA0A0A0},
                      {10, 23, 0xC0C0C0},
                      {10, 24, kContainer},
                      {73, 2, kContainer},
                      {2, 23, kContainer}},
                     hot ? "hot" : "normal");
    }
}

// The pressed border runs from (3, 3) to (74, 24), which makes the face one pixel wider and higher
// than at rest and leaves no room for a shadow. No RedrawButton is called: the press itself has to
// draw.
TEST(HouseLook, PressedFaceMovesOntoTheShadow) {
    Rig rig(5, kHouseBack);
    rig.Press();
    ASSERT_EQ(rig.button.Input().ButtonState, 2);
    ExpectPixels(rig,
                 {{3, 3, 0xADADAD},
                  {74, 24, 0xADADAD},
                  {74, 3, 0xADADAD},
                  {1, 1, kContainer},
                  {2, 10, kContainer},
                  {10, 2, kContainer},
                  {10, 10, 0x606060},
                  {73, 23, 0x606060}},
                 "pressed");
}

// The face is lightened first, and the border is taken from the lightened face: 0x60 + 25.5 rounds to
// 0x7A, and 0x7A + 76.5 to 0xC7.
TEST(HouseLook, DisabledFaceIsLighterAndSoIsItsBorder) {
    // The expected colours are the same with the pointer over the button, so disabled wins over
    // hot. The shadow keeps its normal first step, 0x80.
    for (bool hot : {false, true}) {
        Rig rig(5, kHouseBack);
        if (hot) rig.Hover();
        rig.button.SetEnabled(false);
        EXPECT_FALSE(rig.site.controlEnabled);
        ExpectPixels(rig,
                     {{10, 10, 0x7A7A7A},
                      {69, 19, 0x7A7A7A},
                      {0, 0, 0xC7C7C7},
                      {70, 20, 0xC7C7C7},
                      {70, 0, 0xC7C7C7},
                      {0, 20, 0xC7C7C7},
                      {71, 10, 0x808080}},
                     hot ? "disabled, hot" : "disabled");
    }
}

// What the look leaves undrawn shows what the button stands on, pixel for pixel, a gradient too: its
// last column and row and the notches beside the shadow, and pressed the bands along its top and left.
TEST(HouseLook, WhatItLeavesShowsWhatItStandsOn) {
    // No channel overflows (3 * 74 = 222, 100 + 5 * 24 = 220), so every pixel has a colour of its
    // own, and a background copied with an offset would not match.
    const auto under = [](int x, int y) { return static_cast<COLORREF>(RGB(3 * x, 100 + 5 * y, 200)); };
    for (int state : {0, 1, 2}) {
        Rig rig(5, kHouseBack);
        rig.site.beneath = [&](HDC dc) {
            for (int y = 0; y < 25; ++y)
                for (int x = 0; x < 75; ++x)
                    SetPixel(dc, x, y, under(x, y));
        };
        if (state == 1) rig.Hover();
        if (state == 2) rig.Press();
        rig.button.RedrawButton();
        ASSERT_EQ(rig.button.Input().ButtonState, state);
        const auto left = tarvolin::test::PixelsLeftToTheContainer(75, 25, state);
        for (const POINT p : left)
            ASSERT_EQ(rig.At(p.x, p.y), under(p.x, p.y)) << "state " << state << " at " << p.x << "," << p.y;
        // and nothing more: the pixel beside each notch is the look's
        if (state == 2) {
            EXPECT_EQ(rig.At(3, 3), Bgr(0xADADAD));
        } else {
            // At its ends the shadow already has its lightest step in the first column: 0xC0 at
            // (71, 4), against 0x80 further down at (71, 10).
            EXPECT_EQ(rig.At(71, 4), Bgr(0xC0C0C0));
            EXPECT_EQ(rig.At(4, 21), Bgr(0xC0C0C0));
        }
    }
}

// A system colour is an index with the high bit set, not an RGB value, so it has to be resolved
// before it is painted.
TEST(HouseLook, ContainerColourMayBeASystemColour) {
    Rig rig(5, kHouseBack);
    rig.site.ambientBack = kSystemButtonFace;
    rig.button.RedrawButton();
    EXPECT_EQ(rig.At(74, 10), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(rig.At(10, 24), GetSysColor(COLOR_BTNFACE));
}

TEST(HouseLook, FocusRectangleOnlyWhileTheHostIsActive) {
    Rig rig(5, kHouseBack);
    rig.button.GotFocus();
    rig.button.RedrawButton();
    const auto inactive = rig.Snapshot();
    // No redraw is asked for here, so the activation message must draw the rectangle itself.
    rig.button.HookMessage(WM_ACTIVATE, WA_ACTIVE);
    ExpectOutlineOnly(inactive, rig.Snapshot(), RECT{3, 3, 69, 19});

    rig.button.HookMessage(WM_ACTIVATE, WA_INACTIVE); // also drops the focus flag
    EXPECT_EQ(rig.Snapshot(), inactive);
}

// The mark shows at once where the focus lands, and goes at once when it leaves; also when the window comes
// back active with the focus it kept, for which no got focus comes.
TEST(HouseLook, FocusRectangleComesAndGoesWithTheFocus) {
    Rig rig(5, kHouseBack);
    rig.button.HookMessage(WM_ACTIVATE, WA_ACTIVE);
    const auto plain = rig.Snapshot();
    rig.button.GotFocus();
    ExpectOutlineOnly(plain, rig.Snapshot(), RECT{3, 3, 69, 19});
    rig.button.LostFocus();
    EXPECT_EQ(rig.Snapshot(), plain);

    rig.button.GotFocus();
    // Tells the button, through the site, that the window still holds the focus. Deactivation
    // clears the button's own flag and no GotFocus follows, so this is what brings the rectangle
    // back on the second WA_ACTIVE.
    rig.site.focused = true;
    rig.button.HookMessage(WM_ACTIVATE, WA_INACTIVE);
    EXPECT_EQ(rig.Snapshot(), plain);
    rig.button.HookMessage(WM_ACTIVATE, WA_ACTIVE);
    ExpectOutlineOnly(plain, rig.Snapshot(), RECT{3, 3, 69, 19});
}

TEST(HouseLook, FocusRectangleOfThePressedFace) {
    Rig rig(5, kHouseBack);
    rig.button.HookMessage(WM_ACTIVATE, WA_ACTIVE);
    // Pressing is enough to make the rectangle due, with no GotFocus, so it is switched off to get
    // a plain picture of the pressed face.
    rig.button.MutableProperties().ShowFocusRect = false;
    rig.Press();
    const auto plain = rig.Snapshot();
    rig.button.MutableProperties().ShowFocusRect = true;
    rig.button.RedrawButton();
    // The rectangle at rest moved by (3, 3), its size of 66 x 16 unchanged.
    ExpectOutlineOnly(plain, rig.Snapshot(), RECT{6, 6, 72, 22});
}

TEST(HouseLook, DefaultButtonShowsTheFocusRectangleToo) {
    Rig rig(5, kHouseBack);
    rig.button.HookMessage(WM_ACTIVATE, WA_ACTIVE);
    const auto plain = rig.Snapshot();
    rig.site.displayAsDefault = true;
    // Setting the fake's field tells the button nothing; this call makes it read the new value and
    // draw. No focus is given, so the rectangle comes from the default state alone.
    rig.button.AmbientChanged(L"DisplayAsDefault");
    ExpectOutlineOnly(plain, rig.Snapshot(), RECT{3, 3, 69, 19});
}

TEST(HouseLook, CheckedCheckBoxStaysPressed) {
    Rig rig(5, kHouseBack);
    rig.button.MutableProperties().CheckBoxMode = true;
    rig.button.MutableProperties().Value = true;
    // The properties were set directly, so it is the redraw that takes the pressed state from the
    // value, without any mouse input.
    rig.button.RedrawButton();
    EXPECT_EQ(rig.button.Input().ButtonState, 2);
    EXPECT_EQ(rig.At(1, 1), Bgr(kContainer));
    EXPECT_EQ(rig.At(74, 24), Bgr(0xADADAD));
}

// ButtonStyle 12, as the main window's clock button wears it.
constexpr OleColor kClockBack = 0xF4F4F4;

TEST(FlatEdges, States) {
    // Read at run time because the system colours depend on the user's settings.
    const long grey = OleColorToRgb(kSystemGrayText);
    const long light = static_cast<long>(GetSysColor(COLOR_BTNHIGHLIGHT));
    const long shadow = static_cast<long>(GetSysColor(COLOR_BTNSHADOW));
    {
        Rig rig(12, kClockBack);
        rig.button.RedrawButton();
        ExpectPixels(rig, {{0, 0, 0xF4F4F4}, {10, 10, 0xF4F4F4}, {74, 24, 0xF4F4F4}}, "normal: flat");
    }
    {
        Rig rig(12, kClockBack);
        rig.Hover();
        ExpectPixels(rig, {{10, 0, light}, {0, 10, light}, {10, 24, shadow}, {74, 10, shadow}, {10, 10, 0xF4F4F4}},
                     "hot: thin raised edge");
    }
    {
        Rig rig(12, kClockBack);
        rig.Press();
        ExpectPixels(
            rig,
            {{10, 0, grey}, {0, 10, grey}, {74, 0, grey}, {74, 10, 0xFFFFFF}, {10, 24, 0xFFFFFF}, {10, 10, 0xF4F4F4}},
            "pressed: grey top and left, white right and bottom");
    }
    {
        Rig rig(12, kClockBack);
        rig.button.MutableProperties().CheckBoxMode = true;
        rig.button.MutableProperties().Value = true;
        // Focus and an active window would make the rectangle due on an unchecked button; the
        // checked one must still show none.
        rig.button.GotFocus();
        rig.button.HookMessage(WM_ACTIVATE, WA_ACTIVE);
        // 0.02 of full scale is 5.1, so 0xF4 (244) becomes 249, which is 0xF9.
        const long lighter = ShiftColor(0xF4F4F4, 0.02f);
        ASSERT_EQ(lighter, 0xF9F9F9);
        for (int x = 0; x < 75; ++x) // flat all over: no edge, no focus rectangle
            for (int y : {0, 3, 12, 21, 24})
                ASSERT_EQ(rig.At(x, y), Bgr(lighter)) << x << "," << y;
    }
}

TEST(FlatEdges, FocusRectangleThreePixelsIn) {
    Rig rig(12, kClockBack);
    rig.button.HookMessage(WM_ACTIVATE, WA_ACTIVE);
    const auto plain = rig.Snapshot();
    rig.button.GotFocus();
    rig.button.RedrawButton();
    // This look has no shadow, so the inset is measured from the full size: 75 - 3 = 72 and 25 - 3
    // = 22.
    ExpectOutlineOnly(plain, rig.Snapshot(), RECT{3, 3, 72, 22});

    rig.site.userMode = false; // a design surface shows none
    rig.button.RedrawButton();
    EXPECT_EQ(rig.Snapshot(), plain);
}

// With no look to draw, the surface keeps the site's back colour, not the 0x606060 given as the
// face.
TEST(Looks, AnUnknownStyleShowsTheCaptionAlone) {
    Rig rig(16, kHouseBack);
    rig.button.RedrawButton();
    for (int x : {0, 10, 74})
        EXPECT_EQ(rig.At(x, 10), Bgr(rig.site.back));
}

// A region set with redraw invalidates the window; a redraw must not ask for one again.
TEST(Region, SetOnlyWhenShapeOrSizeChange) {
    Rig rig(5, kHouseBack);
    rig.button.Resize();
    // The site counts the regions it is given, so each later check asks whether the count moved:
    // redraws and a Resize at the same size leave it at 1.
    EXPECT_EQ(rig.site.regions, 1);
    for (int tick = 0; tick < 5; ++tick) {
        rig.button.SetEnabled(tick % 2 == 0);
        rig.button.RedrawButton();
    }
    rig.button.Resize();
    EXPECT_EQ(rig.site.regions, 1);
    // The field alone goes unnoticed; the Resize after it makes the button compare sizes.
    rig.site.size = {80, 25};
    rig.button.Resize();
    EXPECT_EQ(rig.site.regions, 2);
    rig.button.SetButtonStyle(12); // another plain rectangle of the same size
    EXPECT_EQ(rig.site.regions, 2);
    rig.button.SetButtonStyle(2); // rounded
    EXPECT_EQ(rig.site.regions, 3);
}

} // namespace
} // namespace tarvolin::controls

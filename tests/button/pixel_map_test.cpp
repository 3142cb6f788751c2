/*
 * Checks the colour maps behind button style 14 from two sides. The first tests drive a real
 * ButtonCore on a FakeSite through hovering, pressing, focus and resizing, and read single pixels
 * to see which map was drawn and how it was stretched. The last ones read the map tables directly
 * and hold them to the rules that join their parts. A cell below zero is unpainted, and the
 * container's colour shows there.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "controls/button/pixel_maps.h"
#include "tests/button/fake_button_site.h"

namespace tarvolin::controls {
namespace {

using test::FakeSite;

constexpr OleColor kContainer = 0xD8E9EC;

// The site is declared before the button that refers to it, so it is built first and destroyed
// last. The region count is zeroed after the style is set, so tests count from a finished button.
struct Rig {
    FakeSite site;
    ButtonCore button{site};
    explicit Rig(int width = 75, int height = 25) : site(width, height) {
        site.ambientBack = kContainer;
        button.SetButtonStyle(14);
        site.regions = 0;
    }
    // A move reaches the button twice, as its own mouse event and as the message seen by the hook.
    // After both, ButtonState is 1.
    void Hover() {
        button.MouseMove(0, 0, 10, 10);
        button.HookMessage(WM_MOUSEMOVE, 0);
    }
    void Press() {
        Hover();
        button.MouseDown(1, 0, 10, 10);
    }
    COLORREF At(int x, int y) const { return site.surface.Pixel(x, y); }
};

struct Probe {
    int x, y;
    COLORREF colour;
};

// Uses EXPECT, so one run lists every wrong pixel of a look, with the colours in hexadecimal.
void Expect(const Rig& rig, std::initializer_list<Probe> probes, const char* what) {
    for (const Probe& p : probes)
        EXPECT_EQ(rig.At(p.x, p.y), p.colour) << what << " at " << p.x << "," << p.y << std::hex << " got "
                                              << rig.At(p.x, p.y);
}

TEST(PixelMap, HotMapOnA75By25Button) {
    Rig rig;
    rig.Hover();
    ASSERT_EQ(rig.button.Input().ButtonState, 1);
    Expect(rig,
           {{0, 0, kContainer},
            {17, 0, 0x450608},
            {0, 11, 0xF7F7F7},
            {74, 11, 0xF6F6F6},
            {40, 23, 0x635D40},
            {40, 24, 0xC5C5C5},
            {2, 12, 0x712E13},
            {72, 12, 0x7C3514}},
           "hot");
    // The face colour remains in columns 18 to 57 of rows 12 and 13 only.
    for (int x = 18; x <= 57; ++x) {
        // The corner patches take columns 0 to 17 and the last 17, from 58 on, which leaves 18 to
        // 57 for the stretched middle. Rows 11 and 14 already have the next colour, so this pins
        // the face to exactly two rows.
        for (int y : {12, 13})
            EXPECT_EQ(rig.At(x, y), 0xE2A66Au) << x << "," << y;
        for (int y : {11, 14})
            EXPECT_EQ(rig.At(x, y), 0xE6AC76u) << x << "," << y;
    }
}

TEST(PixelMap, NormalMapOnA75By25Button) {
    Rig rig;
    // No input has come yet, so the drawing has to be asked for.
    rig.button.RedrawButton();
    Expect(rig,
           {{0, 0, kContainer},
            {17, 0, 0x67696A},
            {40, 23, 0x545454},
            {40, 24, 0xC5C5C5},
            {1, 12, 0xA0A0A0},
            {73, 12, 0x9C9C9C},
            {40, 1, 0xF5F4F6},
            {40, 12, 0xEAE7E8},
            {6, 0, 0xFEFEFE},
            {5, 24, 0xFCFCFC},
            {69, 24, 0xFDFDFD}},
           "normal");
}

// Focus and the container's default mark should each give the hot look without the mouse, once the
// window has been activated.
TEST(PixelMap, HotLookWhenFocusedOrDefaultInTheActiveWindow) {
    for (bool byDefault : {false, true}) {
        Rig rig;
        rig.button.HookMessage(WM_ACTIVATE, WA_ACTIVE);
        // Taken after the activation, so a region set by that step does not count.
        const int regions = rig.site.regions;
        if (byDefault) {
            rig.site.displayAsDefault = true;
            rig.button.AmbientChanged(L"DisplayAsDefault");
        } else {
            rig.button.GotFocus();
            rig.button.RedrawButton();
        }
        // The pixel at (17, 0) tells the maps apart: 0x450608 is hot, 0x67696A normal and 0x3C090A
        // pressed.
        EXPECT_EQ(rig.At(17, 0), 0x450608u) << byDefault;
        rig.site.size = {70, 25}; // a renewal would show as a call
        rig.button.RedrawButton();
        EXPECT_EQ(rig.site.regions, regions) << byDefault;
    }
}

TEST(PixelMap, FocusedInAnInactiveWindowShowsTheNormalMapAndRenewsTheRegion) {
    Rig rig;
    // No WM_ACTIVATE was sent, so the button has the focus while its window counts as inactive.
    rig.button.GotFocus();
    rig.site.size = {70, 25};
    rig.button.RedrawButton();
    EXPECT_EQ(rig.site.regions, 1);
    EXPECT_EQ(rig.At(17, 0), 0x67696Au);
}

TEST(PixelMap, CheckedShowsThePressedMapWithoutRenewingTheRegion) {
    Rig rig;
    rig.button.MutableProperties().CheckBoxMode = true;
    rig.button.MutableProperties().Value = true;
    // The changed width makes the old region stale, so an unchanged count shows that the pressed
    // look skips the renewal.
    rig.site.size = {70, 25};
    rig.button.RedrawButton();
    EXPECT_EQ(rig.site.regions, 0);
    EXPECT_EQ(rig.At(17, 0), 0x3C090Au);
    EXPECT_EQ(rig.At(40, 12), 0xCC9B6Au);
}

TEST(PixelMap, PressedStaysPressedWhenFocusedInTheActiveWindow) {
    Rig rig;
    rig.button.HookMessage(WM_ACTIVATE, WA_ACTIVE);
    rig.Press(); // the press also takes the focus
    // Focus in an active window would give the hot colour 0x450608; the pressed map has to win
    // over it.
    EXPECT_EQ(rig.At(17, 0), 0x3C090Au);
}

TEST(PixelMap, PressedMapOnA100By30Button) {
    Rig rig(100, 30);
    // On 100 x 30 the last template row, 21, lands on row 29, and the right patch starts at column
    // 83. Columns 17, 50 and 82 of the top row therefore share one stretched colour.
    rig.Press();
    Expect(rig,
           {{0, 0, kContainer},
            {17, 0, 0x3C090A},
            {50, 0, 0x3C090A},
            {82, 0, 0x3C090A},
            {17, 15, 0xCC9B6A},
            {82, 18, 0xCC9B6A},
            {50, 11, 0xD0A175},
            {50, 19, 0xD0A175},
            {0, 19, 0xF7F7F7},
            {5, 11, 0xBC7738},
            {5, 18, 0xBC7738},
            {5, 19, 0xBC7738},
            {99, 15, 0xF6F6F6},
            {97, 19, 0x6D3319},
            {50, 20, 0xDAAA7F},
            {50, 28, 0x5A563E},
            {50, 29, 0xC5C5C5}},
           "pressed");
    // One step of green away from column 17 beside it, which marks where the left side ends and
    // the face begins.
    EXPECT_EQ(rig.At(16, 15), 0xCC9A6Au);
}

// At exactly the template's size every cell stands at its own place.
TEST(PixelMap, PressedMapAtTheTemplateSize) {
    Rig rig(kMapColumns, kMapRows);
    rig.Press();
    const PixelMap& map = DownPixelMap();
    for (int r = 0; r < kMapRows; ++r)
        for (int c = 0; c < kMapColumns; ++c) {
            const long cell = MapCell(map, c, r == 11 ? 10 : r); // row 11 shows row 10 along the side lines
            const COLORREF want = cell < 0 ? static_cast<COLORREF>(kContainer) : static_cast<COLORREF>(cell);
            // ASSERT stops at the first wrong pixel; a shifted map would otherwise report
            // hundreds.
            ASSERT_EQ(rig.At(c, r), want) << c << "," << r;
        }
}

TEST(PixelMap, SmallButtonsRunTheEdgeLinesBackwards) {
    // The button is shorter than the template, so the line's end lies above its start. A loop that
    // ran downwards alone would leave these rows without the side colour.
    Rig low(75, 15); // vertical lines from row 11 up to row 6
    low.Hover();
    EXPECT_EQ(low.At(2, 7), 0x712E13u);
    EXPECT_EQ(low.At(2, 6), 0x712E13u);
    Rig narrow(30, 25); // horizontal lines from column 17 left to column 14
    narrow.Hover();
    EXPECT_EQ(narrow.At(15, 1), 0xF1D4C9u);
    EXPECT_EQ(narrow.At(14, 1), 0xF1D4C9u);
}

TEST(PixelMap, PatchesFollowANewSize) {
    Rig rig;
    rig.button.RedrawButton();
    rig.site.size = {60, 20};
    rig.button.Resize();
    // 59 is the new last column. Row 18 is the second from the bottom of 20, as row 23 was of 25,
    // and shows the same 0x545454.
    EXPECT_EQ(rig.At(59, 11), 0xF6F6F6u);
    EXPECT_EQ(rig.At(40, 18), 0x545454u);
}

// The maps' fixed rows and columns against the rules that tie them together.
TEST(PixelMap, MapsKeepTheirRules) {
    // Row 10 and the middle column are where patches meet and stretching starts, so the line
    // tables must repeat those cells exactly, or seams would show.
    for (const PixelMap* map : {&NormalPixelMap(), &HotPixelMap(), &DownPixelMap()}) {
        for (int c = 0; c < kMapColumns; ++c)
            EXPECT_EQ(MapCell(*map, c, 10), map->columnLines[static_cast<size_t>(c)]) << c;
        for (int r = 0; r < kMapRows; ++r)
            EXPECT_EQ(MapCell(*map, kMapMiddleColumn, r), map->rowLines[static_cast<size_t>(r)]) << r;
        for (const MapRow& given : map->givenRows) {
            const MapSpan span = kMapOutline[static_cast<size_t>(given.row)];
            // A row that starts at column 17 with 17 colours ends at 17 + 17 - 1 = 33.
            const int last = given.firstColumn + static_cast<int>(given.colours.size()) - 1;
            // each given row runs from the outline to the middle column or from it to the outline
            EXPECT_TRUE((given.firstColumn == span.first && last == kMapMiddleColumn) ||
                        (given.firstColumn == kMapMiddleColumn && last == span.last))
                << given.row << ":" << given.firstColumn;
        }
        int cells = 0;
        for (int r = 0; r < kMapRows; ++r)
            for (int c = 0; c < kMapColumns; ++c)
                cells += MapCell(*map, c, r) >= 0;
        EXPECT_EQ(cells, 671);
    }
    // Entries per patch of the hot map: 176, 202, 163 and 187.
    auto count = [](int firstColumn, int lastColumn, int firstRow, int lastRow) {
        int n = 0;
        for (int r = firstRow; r <= lastRow; ++r)
            for (int c = firstColumn; c <= lastColumn; ++c)
                n += MapCell(HotPixelMap(), c, r) >= 0;
        return n;
    };
    // The four ranges share row 10 and column 17. Their sum of 728 counts 54 shared cells twice
    // and the crossing four times: 728 - 54 - 3 = 671, the total checked above.
    EXPECT_EQ(count(0, 17, 0, 10), 176);
    EXPECT_EQ(count(0, 17, 10, 21), 202);
    EXPECT_EQ(count(17, 33, 0, 10), 163);
    EXPECT_EQ(count(17, 33, 10, 21), 187);
}

// The largest difference in any one channel, not a sum: 0x712E13 against 0x7C3514 differs by 11, 7
// and 1, so the result is 11.
int ChannelDistance(long a, long b) {
    int widest = 0;
    for (int shift : {0, 8, 16})
        widest =
            std::max(widest, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return widest;
}

// Where a right patch and the left one of the same rows both paint, column W-1-x (template column
// 33-x) is the near mirror image of column x: within 8 per channel at nine positions in ten, and
// within 27 at every one.
TEST(PixelMap, RightPatchesNearlyMirrorTheLeftOnes) {
    for (const PixelMap* map : {&NormalPixelMap(), &HotPixelMap()}) {
        const char* name = map == &NormalPixelMap() ? "normal" : "hot";
        int positions = 0, close = 0;
        const auto patches = [&](int firstRow, int lastRow) {
            for (int r = firstRow; r <= lastRow; ++r)
                for (int x = 0; x < kMapMiddleColumn; ++x) {
                    const long left = MapCell(*map, x, r), right = MapCell(*map, kMapColumns - 1 - x, r);
                    // The outline is not quite symmetric, so a column may be painted on one side
                    // alone; such pairs are left out of both counts.
                    if (left < 0 || right < 0) continue;
                    const int distance = ChannelDistance(left, right);
                    ++positions;
                    close += distance <= 8;
                    EXPECT_LE(distance, 27)
                        << name << " map, row " << r << ", x " << x << std::hex << ": " << left << " and " << right;
                }
        };
        // Rows between the two limits, if a map has any, are not compared.
        patches(0, map->lastTopRow);
        patches(map->firstBottomRow, kMapRows - 1);
        // Nine in ten, written with whole numbers to avoid a division that would round.
        EXPECT_GE(close * 10, positions * 9) << name << " map: " << close << " of " << positions;
    }
}

} // namespace
} // namespace tarvolin::controls

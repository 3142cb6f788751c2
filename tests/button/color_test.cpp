/*
 * Checks the colour arithmetic the painters build on: turning an OLE colour into RGB, shifting a
 * colour by a fraction, and averaging two colours. Most expected values sit on a rounding tie, a
 * clamp or a channel border, where a small change in the arithmetic would show. Colours are
 * written 0xBBGGRR, with red in the lowest byte.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "controls/common/color_math.h"
#include "controls/common/ole_color.h"

namespace tarvolin::controls {
namespace {

TEST(OleColorToRgb, PassesPlainColoursAndTranslatesSystemOnes) {
    EXPECT_EQ(OleColorToRgb(0x00AA6D00), 0x00AA6D00);
    // The expected value is read from the system at run time, so the test holds under whatever
    // colours the user has set.
    EXPECT_EQ(OleColorToRgb(kSystemButtonFace), static_cast<long>(GetSysColor(COLOR_BTNFACE)));
    EXPECT_EQ(OleColorToRgb(kSystemButtonText), static_cast<long>(GetSysColor(COLOR_BTNTEXT)));
    EXPECT_EQ(OleColorToRgb(static_cast<OleColor>(0x800000FF)), -1); // no such system colour
    EXPECT_EQ(OleColorToRgb(static_cast<OleColor>(0x7F000000)), -1); // no such kind of colour
}

struct Shift {
    long colour;
    float fraction;
    long expected;
};

// Each channel moves by 255 times the fraction, and the sum is rounded, not the move alone. With
// -0.5 the move is -127.5: 200 gives 72.5, which becomes 72, and 201 gives 73.5, which becomes 74.
// Rounding the move to -128 first would give 73 for the second.
TEST(ShiftColor, MovesEveryChannelByTheSinglePrecisionFraction) {
    const Shift cases[] = {
        {0x808080, 0.3f, 0xCDCDCD},                                // 76.50000304 rounds up; a double 0.3 would give 76
        {0xC8C8C8, -0.5f, 0x484848},                               // exact ties go to even
        {0xC9C9C9, -0.5f, 0x4A4A4A},  {0xFFFFFF, 0.05f, 0xFFFFFF}, // clamped above
        {0x000000, -0.13f, 0x000000},                              // clamped below
        {0xD4D4D4, 0.06f, 0xE3E3E3},                               // ButtonStyle 4's face
        {0x606060, 0.1f, 0x7A7A7A},                                // 121.5 to 122
        {0x123456, 0.0f, 0x123456},   {0x102030, 0.01f, 0x132333}, // +3
        {0x102030, 0.16f, 0x394959},                               // +41
        {0x605040, -0.36f, 0x040000},                              // -92: red and green clamp to 0, blue 0x60 becomes 4
        {0x000000, 0.3f, 0x4D4D4D},   {0x0000FF, 0.3f, 0x4D4DFF},  // each channel on its own
    };
    for (const Shift& c : cases)
        EXPECT_EQ(ShiftColor(c.colour, c.fraction), c.expected) << std::hex << c.colour << " by " << c.fraction;
}

TEST(ShiftColor, MovesOfThePaintersFractions) {
    // Starting from 0x80 leaves room for every move in the table, from -102 (to 26) up to 77 (to
    // 205), so clamping cannot hide a wrong one.
    const std::pair<float, long> moves[] = {
        {0.01f, 3},    {0.02f, 5},    {0.03f, 8},    {0.04f, 10},   {0.05f, 13},   {0.06f, 15},
        {0.07f, 18},   {0.08f, 20},   {0.09f, 23},   {0.1f, 26},    {0.16f, 41},   {0.2f, 51},
        {0.25f, 64},   {0.3f, 77},    {-0.01f, -3},  {-0.02f, -5},  {-0.03f, -8},  {-0.05f, -13},
        {-0.08f, -20}, {-0.1f, -26},  {-0.13f, -33}, {-0.15f, -38}, {-0.2f, -51},  {-0.23f, -59},
        {-0.25f, -64}, {-0.33f, -84}, {-0.34f, -87}, {-0.36f, -92}, {-0.4f, -102},
    };
    for (const auto& [fraction, move] : moves)
        EXPECT_EQ(ShiftColor(0x808080, fraction) & 0xFF, 0x80 + move) << fraction;
}

TEST(BlendColorsHalf, AveragesEachChannelHalvesToEven) {
    // The first two lines are a pair: 1.5 goes up to 2 and 2.5 goes down to 2, which neither
    // truncating nor rounding halves up would give.
    EXPECT_EQ(BlendColorsHalf(0x000001, 0x000002), 0x000002);
    EXPECT_EQ(BlendColorsHalf(0x000002, 0x000003), 0x000002);
    EXPECT_EQ(BlendColorsHalf(0xFFFFFF, 0x000000), 0x808080); // 127.5 to 128
    EXPECT_EQ(BlendColorsHalf(0x102030, 0x304050), 0x203040);
}

} // namespace
} // namespace tarvolin::controls

/*
 * Checks LayOutCaption, which works out where a button's caption and picture go, by comparing its
 * results with exact pixel values. Small and WithPicture build the inputs, and one table runs many
 * of them through the same loop, covering styles, the pressed state, caption alignment and picture
 * placement. The two tests after it cover picture sizes, including one that does not fit, and the
 * separate caption rectangle with the flag that says whether an earlier one is kept. No window or
 * button is created; the layout is called directly with plain values.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>

#include "controls/button/caption_layout.h"

// RECT lives in the global namespace, where argument-dependent lookup finds these.
static bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// GoogleTest prints the two values of a failed comparison through this operator; without it a RECT
// mismatch would show only as raw bytes.
static std::ostream& operator<<(std::ostream& out, const RECT& r) {
    return out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace tarvolin::controls {
namespace {

// A 40 x 12 caption; a 16 x 16 picture on the larger button.
CaptionLayoutInput Small(long style, int state) {
    // Fields not set below keep their defaults. The table relies on that for alignment: Small(0,
    // 0) expects a centred caption, left (75 - 40) / 2 = 17 and top (25 - 12) / 2 = 6.
    CaptionLayoutInput in;
    in.width = 75, in.height = 25, in.textWidth = 40, in.textHeight = 12;
    in.buttonStyle = style, in.state = state;
    return in;
}

CaptionLayoutInput WithPicture(long pictureAlign, long captionAlign, long style = 1) {
    CaptionLayoutInput in;
    in.width = 100, in.height = 40, in.textWidth = 40, in.textHeight = 12;
    in.hasPicture = true, in.naturalWidth = 16, in.naturalHeight = 16;
    in.pictureAlign = pictureAlign, in.captionAlign = captionAlign, in.buttonStyle = style;
    return in;
}

struct Case {
    const char* name;
    CaptionLayoutInput in;
    RECT caption;
    POINT picture; // checked when there is one
};

TEST(LayOutCaption, PlacesCaptionAndPicture) {
    // These helpers take the input by value, change one field of the copy and return it through
    // the comma operator, so each can wrap a builder call inside the table.
    auto keyed = [](CaptionLayoutInput in) { return in.hasAccessKey = true, in; };
    auto aligned = [](CaptionLayoutInput in, long align) { return in.captionAlign = align, in; };
    auto sized = [](CaptionLayoutInput in, long size) { return in.pictureSize = size, in; };
    // Pressing style 0 moves the caption from {17, 6} to {18, 7}, and an access key moves it 3 to
    // the right. Beside a picture the pair is centred together: with the picture on the left, the
    // caption starts at 41 and the picture at 22, ending at 38, which leaves a gap of 3. With
    // alignment 0 or 2 the two touch instead, as in 4..44 followed by a picture at 44.
    const Case cases[] = {
        {"house look, normal", Small(5, 0), {15, 4, 55, 16}, {0, 0}},
        {"house look, hot", Small(5, 1), {15, 4, 55, 16}, {0, 0}},
        {"house look, pressed", Small(5, 2), {18, 8, 58, 19}, {0, 0}},
        {"edges, normal", Small(0, 0), {17, 6, 57, 18}, {0, 0}},
        {"edges, pressed", Small(0, 2), {18, 7, 58, 19}, {0, 0}},
        {"flat edges, pressed", Small(12, 2), {17, 6, 57, 18}, {0, 0}},
        {"access key", keyed(Small(0, 0)), {20, 6, 60, 18}, {0, 0}},
        {"access key, house look", keyed(Small(5, 2)), {21, 8, 61, 19}, {0, 0}},
        {"pixel map one higher", Small(14, 2), {17, 5, 57, 17}, {0, 0}},
        {"left", aligned(Small(1, 0), 0), {4, 6, 44, 18}, {0, 0}},
        {"right", aligned(Small(1, 0), 2), {31, 6, 71, 18}, {0, 0}},
        {"picture left edge", WithPicture(0, 1), {38, 14, 78, 26}, {4, 12}},
        {"picture left of caption", WithPicture(1, 1), {41, 14, 81, 26}, {22, 12}},
        {"picture right edge", WithPicture(2, 1), {30, 14, 70, 26}, {80, 12}},
        {"picture right of caption, caption left", WithPicture(3, 0), {4, 14, 44, 26}, {44, 12}},
        {"picture right of caption", WithPicture(3, 1), {19, 14, 59, 26}, {62, 12}},
        {"picture centre", WithPicture(4, 1), {30, 14, 70, 26}, {42, 12}},
        {"picture top edge", WithPicture(5, 1), {30, 24, 70, 36}, {42, 4}},
        {"picture above", WithPicture(6, 1), {30, 24, 70, 36}, {42, 6}},
        {"picture bottom edge", WithPicture(7, 1), {30, 4, 70, 16}, {42, 20}},
        {"picture below, caption right", WithPicture(8, 2), {56, 4, 96, 16}, {42, 18}},
        {"picture left, caption right", WithPicture(0, 2), {56, 14, 96, 26}, {4, 12}},
        {"picture left of caption, caption right", WithPicture(1, 2), {56, 14, 96, 26}, {36, 12}},
        {"picture right edge, caption right", WithPicture(2, 2), {40, 14, 80, 26}, {80, 12}},
        {"picture right of caption, caption right", WithPicture(3, 2), {40, 14, 80, 26}, {80, 12}},
        {"picture left, caption left", WithPicture(0, 0), {24, 14, 64, 26}, {4, 12}},
        {"picture at an unknown place", WithPicture(9, 1), {0, 0, 40, 12}, {1, 1}},
        {"house look moves the picture", WithPicture(4, 1, 5), {28, 12, 68, 24}, {41, 11}},
        {"house look pressed",
         [] {
             // WithPicture has no state argument, so the pressed state is set in a lambda that is
             // called on the spot.
             auto in = WithPicture(4, 1, 5);
             return in.state = 2, in;
         }(),
         {31, 16, 71, 27},
         {44, 14}},
        {"sunken looks move the picture",
         [] {
             auto in = WithPicture(4, 1, 0);
             return in.state = 2, in;
         }(),
         {31, 15, 71, 27},
         {43, 13}},
        {"picture 24 square", sized(WithPicture(4, 1), 2), {30, 14, 70, 26}, {38, 8}},
    };
    for (const Case& c : cases) {
        const CaptionLayout out = LayOutCaption(c.in);
        EXPECT_EQ(out.caption, c.caption) << c.name;
        // Rows without a picture hold {0, 0} only as a filler, which must not be compared.
        if (!c.in.hasPicture) continue;
        EXPECT_EQ(out.picture.x, c.picture.x) << c.name;
        EXPECT_EQ(out.picture.y, c.picture.y) << c.name;
    }
}

TEST(LayOutCaption, ShrinksAPictureThatDoesNotFit) {
    CaptionLayoutInput in = Small(1, 0);
    // Size 3 asks for 32 x 32 whatever the natural 48 x 48. Centred, it would start at row (25 -
    // 32) / 2, above the button, which is why the row is raised before the height is cut.
    in.hasPicture = true, in.naturalWidth = 48, in.naturalHeight = 48, in.pictureSize = 3, in.pictureAlign = 4;
    const CaptionLayout out = LayOutCaption(in);
    EXPECT_EQ(out.pictureWidth, 32);  // 21 + 32 fits in 75
    EXPECT_EQ(out.pictureHeight, 21); // raised to row 1, 1 + 32 does not fit in 25
    EXPECT_EQ(out.picture.y, 1);

    in.pictureSize = 7; // not a size: the last layout's stays
    // The picture's width and height are inputs as well as results, so a caller can hand back
    // those of the previous layout.
    in.pictureWidth = 20, in.pictureHeight = 10;
    EXPECT_EQ(LayOutCaption(in).pictureWidth, 20);
    EXPECT_EQ(LayOutCaption(in).pictureHeight, 10);
}

TEST(LayOutCaption, WidenedCaptionRectComesFromUnpressedPlainLayouts) {
    const CaptionLayout plain = LayOutCaption(Small(6, 0));
    EXPECT_FALSE(plain.keepsCaptionRect);
    // The extra parentheses keep the macro from splitting the braces at their commas. Around a
    // centred caption of {17, 6, 57, 18} this rectangle is 2 wider on the left and 1 larger on the
    // right and at the bottom.
    EXPECT_EQ(plain.captionRect, (RECT{15, 6, 58, 19}));
    EXPECT_TRUE(LayOutCaption(Small(6, 2)).keepsCaptionRect);
    EXPECT_TRUE(LayOutCaption(Small(5, 0)).keepsCaptionRect);
    EXPECT_TRUE(LayOutCaption(Small(14, 1)).keepsCaptionRect);
}

} // namespace
} // namespace tarvolin::controls

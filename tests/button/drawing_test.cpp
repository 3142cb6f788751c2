/*
 * Paints with the shared GDI drawing helpers into memory bitmaps and reads the pixels back. Most
 * tests start from a Paper, which is filled with one known colour, run one helper on it, and let
 * Inked collect every pixel that changed. Comparing both the number and the places of those pixels
 * catches stray paint as well as missing paint. The picture tests first turn a memory bitmap into
 * a bitmap or icon handle through CopyToBitmap, then draw that in grey onto a Paper.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "controls/common/drawing.h"
#include "platform/handles.h"
#include "tests/support/pixels.h"

namespace tarvolin::controls {
namespace {

using test::MemoryBitmap;

// Inked tells paint from paper by this value alone, so a test must not draw with it: such a pixel
// would count as untouched.
constexpr long kPaper = 0x111111;
// COLORREF keeps red in the low byte, so this is red 0xCC, green 0x66, blue 0x33. Three different
// channels expose a swap of red and blue.
constexpr long kInk = 0x3366CC;

// A memory bitmap filled with the paper colour.
struct Paper : MemoryBitmap {
    // The background itself comes from FillRectColor, so a fault in that helper shows up in the
    // other tests too.
    Paper(int width, int height) : MemoryBitmap(width, height) {
        FillRectColor(dc(), kPaper, RECT{0, 0, width, height});
    }
};

// Every pixel of the bitmap that is not the paper's colour.
std::vector<POINT> Inked(const MemoryBitmap& bitmap) {
    std::vector<POINT> inked;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.Pixel(x, y) != static_cast<COLORREF>(kPaper)) inked.push_back({x, y});
    return inked;
}

TEST(Drawing, FillRectColorExcludesRightAndBottom) {
    Paper bitmap(12, 12);
    FillRectColor(bitmap.dc(), kInk, RECT{4, 4, 10, 10});
    const auto inked = Inked(bitmap);
    // From 4 up to but not including 10 is 6 pixels each way, hence 36. With that count, and every
    // point inside 4 to 9, the square has no holes.
    ASSERT_EQ(inked.size(), 36u);
    for (POINT p : inked) {
        EXPECT_TRUE(p.x >= 4 && p.x <= 9 && p.y >= 4 && p.y <= 9);
        EXPECT_EQ(bitmap.Pixel(p.x, p.y), static_cast<COLORREF>(kInk));
    }
}

TEST(Drawing, FillRegionColorFillsTheRegion) {
    Paper bitmap(10, 10);
    // 3 columns (2 to 4) by 4 rows (3 to 6) give the 12 pixels; column 5 is the excluded right
    // edge.
    platform::unique_hrgn region(CreateRectRgn(2, 3, 5, 7));
    FillRegionColor(bitmap.dc(), region.get(), kInk);
    EXPECT_EQ(Inked(bitmap).size(), 12u);
    EXPECT_EQ(bitmap.Pixel(2, 3), static_cast<COLORREF>(kInk));
    EXPECT_EQ(bitmap.Pixel(5, 3), static_cast<COLORREF>(kPaper));
}

TEST(Drawing, DrawFrameOutlinesTheInsideOfItsRectangle) {
    Paper bitmap(12, 7);
    // The bitmap is two pixels larger each way than the frame, so an outline drawn one pixel too
    // far is counted rather than clipped. Two rows of 10 and two sides of 3 between them make 26.
    DrawFrame(bitmap.dc(), 0, 0, 10, 5, kInk);
    const auto inked = Inked(bitmap);
    EXPECT_EQ(inked.size(), 2u * 10 + 2u * 3);
    for (POINT p : inked)
        EXPECT_TRUE(p.x == 0 || p.x == 9 || p.y == 0 || p.y == 4) << p.x << "," << p.y;
    EXPECT_EQ(bitmap.Pixel(9, 4), static_cast<COLORREF>(kInk));
    EXPECT_EQ(bitmap.Pixel(10, 0), static_cast<COLORREF>(kPaper));
}

TEST(Drawing, APILineLeavesItsEndPointAndThePen) {
    Paper bitmap(8, 3);
    // The pen is noted beforehand, because a helper that leaves its own pen selected would change
    // later drawing on the same device context.
    HGDIOBJ before = GetCurrentObject(bitmap.dc(), OBJ_PEN);
    APILine(bitmap.dc(), 0, 0, 5, 0, kInk);
    EXPECT_EQ(GetCurrentObject(bitmap.dc(), OBJ_PEN), before);
    const auto inked = Inked(bitmap);
    ASSERT_EQ(inked.size(), 5u);
    for (POINT p : inked)
        EXPECT_TRUE(p.y == 0 && p.x <= 4);
}

TEST(Drawing, SetCornerPixelsSoftensTheFourInnerCorners) {
    Paper bitmap(20, 10);
    // Each corner pixel lies one in from both edges: on 20 x 10 that is x 1 or 18 and y 1 or 8.
    SetCornerPixels(bitmap.dc(), 20, 10, kInk);
    const auto inked = Inked(bitmap);
    ASSERT_EQ(inked.size(), 4u);
    for (POINT p : {POINT{1, 1}, POINT{1, 8}, POINT{18, 1}, POINT{18, 8}})
        EXPECT_EQ(bitmap.Pixel(p.x, p.y), static_cast<COLORREF>(kInk));
}

// One gradient and one pixel to look at. The position counts from the gradient's own corner, not
// from the bitmap's.
struct Gradient {
    int width, height;
    GradientDirection direction;
    long first, last;
    POINT at;
    long expected;
};

TEST(Drawing, FillGradientRamps) {
    using enum GradientDirection;
    // Each channel is stepped by itself. On the 3 x 3 diagonals the two corners off the ramp's
    // direction lie halfway, so 0 to 0x40 gives 0x20 there. With a single entry the halves are
    // truncated before adding: 255 / 2 + 255 / 2 = 254, or 0xFE.
    const Gradient cases[] = {
        {3, 2, LeftToRight, 0x000000, 0x0000FF, {0, 1}, 0x000000},
        {3, 2, LeftToRight, 0x000000, 0x0000FF, {1, 1}, 0x00007F}, // 255 / 2 truncates
        {3, 2, LeftToRight, 0x000000, 0x0000FF, {2, 0}, 0x0000FF},
        {2, 2, TopToBottom, 0x102030, 0x405060, {1, 0}, 0x102030}, // the top row is the first colour
        {2, 2, TopToBottom, 0x102030, 0x405060, {0, 1}, 0x405060},
        {1, 4, LeftToRight, 0xFFFFFF, 0xFFFFFF, {0, 3}, 0xFEFEFE}, // one entry: each half truncated
        {4, 1, TopToBottom, 0xFFFFFF, 0xFFFFFF, {3, 0}, 0xFEFEFE},
        {1, 1, TopLeftToBottomRight, 0xFFFFFF, 0xFFFFFF, {0, 0}, 0xFEFEFE},
        {1, 1, BottomLeftToTopRight, 0x000002, 0x000004, {0, 0}, 0x000003},
        {3, 3, TopLeftToBottomRight, 0x000000, 0x000040, {0, 0}, 0x000000},
        {3, 3, TopLeftToBottomRight, 0x000000, 0x000040, {2, 2}, 0x000040},
        {3, 3, TopLeftToBottomRight, 0x000000, 0x000040, {2, 0}, 0x000020},
        {3, 3, BottomLeftToTopRight, 0x000000, 0x000040, {0, 2}, 0x000000},
        {3, 3, BottomLeftToTopRight, 0x000000, 0x000040, {2, 0}, 0x000040},
        {3, 3, BottomLeftToTopRight, 0x000000, 0x000040, {0, 0}, 0x000020},
        {5, 1, LeftToRight, 0x0000FF, 0x000000, {1, 0}, 0x0000C0}, // 255 - 255 / 4, toward zero
    };
    for (const Gradient& c : cases) {
        // One pixel of paper stays on every side, so a gradient that spills over raises the count
        // below.
        Paper bitmap(c.width + 2, c.height + 2);
        FillGradient(bitmap.dc(), 1, 1, c.width, c.height, c.first, c.last, c.direction);
        EXPECT_EQ(bitmap.Pixel(c.at.x + 1, c.at.y + 1), static_cast<COLORREF>(c.expected))
            << c.width << "x" << c.height << " direction " << static_cast<int>(c.direction) << " at " << c.at.x << ","
            << c.at.y;
        EXPECT_EQ(Inked(bitmap).size(), static_cast<size_t>(c.width * c.height)); // nothing outside
    }
}

TEST(Drawing, FillGradientOfNothingPaintsNothing) {
    Paper bitmap(4, 4);
    // Both ends are ink, so a single painted pixel would show. A width of zero and a negative
    // height are both covered.
    FillGradient(bitmap.dc(), 0, 0, 0, 4, kInk, kInk, GradientDirection::LeftToRight);
    FillGradient(bitmap.dc(), 0, 0, 4, -2, kInk, kInk, GradientDirection::TopToBottom);
    EXPECT_TRUE(Inked(bitmap).empty());
}

// A device-dependent copy of what a memory bitmap holds, as pictures are.
platform::unique_hbitmap CopyToBitmap(const MemoryBitmap& source) {
    // Compatibility is taken from the screen, because a new memory device context holds a
    // monochrome bitmap and would yield a monochrome copy.
    platform::WindowDC screen(nullptr);
    platform::unique_hbitmap bitmap(CreateCompatibleBitmap(screen.get(), source.width(), source.height()));
    platform::unique_hdc dc(CreateCompatibleDC(screen.get()));
    // Declared after the device context, so it is destroyed first, while that context still
    // exists.
    platform::SelectedObject selected(dc.get(), bitmap.get());
    BitBlt(dc.get(), 0, 0, source.width(), source.height(), source.dc(), 0, 0, SRCCOPY);
    return bitmap;
}

TEST(Drawing, DrawPictureGrayedAveragesEveryPixelOfEveryRow) {
    MemoryBitmap source(3, 2);                                     // 3 pixels are 9 bytes: each row is padded
    FillRectColor(source.dc(), RGB(40, 20, 10), RECT{0, 0, 3, 2}); // blue 10, green 20, red 40
    platform::unique_hbitmap bitmap = CopyToBitmap(source);
    Paper target(6, 4);
    // (10 + 20 + 40) / 3 is 23 after truncation. The pixels checked afterwards at (4, 1) and (1,
    // 3) lie just right of and just below the 3 x 2 picture.
    EXPECT_TRUE(DrawPictureGrayed(target.dc(), bitmap.get(), 1, 1));
    for (int y = 1; y <= 2; ++y)
        for (int x = 1; x <= 3; ++x)
            EXPECT_EQ(target.Pixel(x, y), RGB(23, 23, 23)) << x << "," << y;
    EXPECT_EQ(target.Pixel(4, 1), static_cast<COLORREF>(kPaper));
    EXPECT_EQ(target.Pixel(1, 3), static_cast<COLORREF>(kPaper));
}

TEST(Drawing, DrawPictureGrayedKeepsAnIconsMask) {
    // An icon whose left half is transparent: white in the mask, black in the colour bits.
    MemoryBitmap colourSource(4, 4);
    FillRectColor(colourSource.dc(), 0x000000, RECT{0, 0, 2, 4});
    FillRectColor(colourSource.dc(), RGB(90, 60, 30), RECT{2, 0, 4, 4});
    platform::unique_hbitmap colourBits = CopyToBitmap(colourSource);
    MemoryBitmap maskSource(4, 4);
    FillRectColor(maskSource.dc(), 0xFFFFFF, RECT{0, 0, 2, 4});
    FillRectColor(maskSource.dc(), 0x000000, RECT{2, 0, 4, 4});
    platform::unique_hbitmap mask(CreateBitmap(4, 4, 1, 1, nullptr));
    {
        platform::unique_hdc dc(CreateCompatibleDC(nullptr));
        platform::SelectedObject selected(dc.get(), mask.get());
        // Copying colour to monochrome turns pixels of the source's background colour, white by
        // default, into 1 and the rest into 0. The block ends the selection before the icon is
        // built from the mask.
        BitBlt(dc.get(), 0, 0, 4, 4, maskSource.dc(), 0, 0, SRCCOPY);
    }
    // TRUE asks for an icon rather than a cursor. CreateIconIndirect copies both bitmaps, so the
    // two handles here keep their own owners.
    ICONINFO info{TRUE, 0, 0, mask.get(), colourBits.get()};
    platform::unique_hicon icon(CreateIconIndirect(&info));
    ASSERT_TRUE(icon);

    Paper target(4, 4);
    DrawPictureGrayed(target.dc(), icon.get(), 0, 0);
    EXPECT_EQ(target.Pixel(0, 0), static_cast<COLORREF>(kPaper));
    EXPECT_EQ(target.Pixel(1, 3), static_cast<COLORREF>(kPaper));
    // (90 + 60 + 30) / 3 = 60 in the opaque half, while the masked half above still shows paper.
    EXPECT_EQ(target.Pixel(2, 0), RGB(60, 60, 60));
    EXPECT_EQ(target.Pixel(3, 3), RGB(60, 60, 60));
}

} // namespace
} // namespace tarvolin::controls

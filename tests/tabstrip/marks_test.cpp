// The XOR marks on a memory bitmap: what they show over the colours the painters leave under them,
// and that a second call takes them away.
#include <gtest/gtest.h>

#include <vector>

#include "controls/tabstrip/paint/tab_colors.h"
#include "controls/tabstrip/paint/mark_painters.h"
#include "tests/support/pixels.h"

namespace tarvolin::test {
namespace {

using namespace controls::tabstrip;

constexpr COLORREF kOuter = 0x00919C9B, kStart = 0x00FFFFFF, kHover = 0x00FFC73B, kBack = 0x00A0B0C0;

COLORREF Offset(COLORREF c, long n) {
    return static_cast<COLORREF>(OffsetColor(c, n));
}
COLORREF Blend(COLORREF a, COLORREF b, long weight) {
    return static_cast<COLORREF>(BlendColors(static_cast<long>(a), static_cast<long>(b), weight));
}

// A tab as the painters leave it at (20, 5, 80, 25): its top edge in the outer border colour,
// the strip's background beside it, the gradient's start colour below.
struct MarkBench {
    MarkBench() : bitmap(100, 40) {
        Fill(RECT{0, 0, 100, 40}, kBack);
        Fill(RECT{20, 5, 81, 6}, kOuter);
        Fill(RECT{20, 6, 81, 25}, kStart);
    }
    void Fill(RECT r, COLORREF color) const {
        HBRUSH brush = CreateSolidBrush(color);
        FillRect(bitmap.dc(), &r, brush);
        DeleteObject(brush);
    }
    std::vector<COLORREF> All() const {
        std::vector<COLORREF> all;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                all.push_back(bitmap.Pixel(x, y));
        return all;
    }
    COLORREF At(int x, int y) const { return bitmap.Pixel(x, y); }

    MemoryBitmap bitmap;
    const RECT tab{20, 5, 80, 25};
    const MarkColors colors{kHover, kStart, kOuter, kBack};
};

TEST(Marks, DrawnTwiceLeaveTheSurfaceAsItWas) {
    const struct {
        const char* what;
        bool tabbed;
        bool focus;
        MarkShape shape;
    } cases[] = {
        {"TabbedDialog hover", true, false, MarkShape::Hover},
        {"TabbedDialog focus", true, true, MarkShape::Focus},
        {"PropertyPages focus", false, true, MarkShape::Focus},
        {"PropertyPages hover", false, false, MarkShape::Hover},
        {"PropertyPages left of the active tab", false, false, MarkShape::HoverLeftOfActive},
        {"PropertyPages right of the active tab", false, false, MarkShape::HoverRightOfActive},
    };
    for (const auto& c : cases) {
        MarkBench b;
        const auto before = b.All();
        const auto draw = [&] {
            if (c.tabbed)
                DrawTabbedDialogMark(b.bitmap.dc(), b.tab, c.focus, b.colors);
            else
                DrawPropertyPagesMark(b.bitmap.dc(), b.tab, c.shape, b.colors);
        };
        draw();
        EXPECT_NE(b.All(), before) << c.what;
        EXPECT_EQ(GetROP2(b.bitmap.dc()), R2_COPYPEN) << c.what;
        draw();
        EXPECT_EQ(b.All(), before) << c.what;
    }
}

TEST(Marks, TabbedDialogBandEdgeAndCornerShades) {
    for (bool focus : {false, true}) {
        MarkBench b;
        DrawTabbedDialogMark(b.bitmap.dc(), b.tab, focus, b.colors);
        const int L = 20, T = 5, R = 80;
        EXPECT_EQ(b.At(50, T), Offset(kHover, -21)) << "the top edge a shade darker";
        EXPECT_EQ(b.At(L + 6, T), Offset(kHover, -21));
        EXPECT_EQ(b.At(R - 6, T), Offset(kHover, -21));
        EXPECT_EQ(b.At(L + 5, T), Offset(kHover, -2));
        EXPECT_EQ(b.At(R - 5, T), Offset(kHover, -2));
        EXPECT_EQ(b.At(L + 4, T), Blend(0x00FFFFFF, kOuter, 128)) << "the highlight beside it";
        EXPECT_EQ(b.At(R - 3, T), Blend(Offset(kHover, -32), kBack, 50) ^ kBack ^ kOuter);
        EXPECT_EQ(b.At(L + 2, T), kOuter) << "beyond the corner";
        // the band: rows T+1 from L+4 to R-4, T+2 from L+3 to R-3, in the mark colour
        EXPECT_EQ(b.At(50, T + 1), kHover);
        EXPECT_EQ(b.At(L + 7, T + 1), kHover);
        EXPECT_EQ(b.At(R - 4, T + 1), kHover);
        EXPECT_EQ(b.At(R - 3, T + 1), kStart ^ kOuter ^ Offset(kHover, -21)) << "an edge shade, not the band";
        EXPECT_EQ(b.At(50, T + 2), kHover);
        EXPECT_EQ(b.At(L, T + 1), kStart);
        EXPECT_EQ(b.At(R, T + 2), kStart);
        // the band's last row is shaded lighter, one row lower in the focus style
        const COLORREF base = kStart ^ kHover;
        const int last = focus ? T + 4 : T + 3;
        EXPECT_EQ(b.At(50, last), kStart ^ Offset(base, 21)) << focus;
        EXPECT_EQ(b.At(50, last + 1), kStart) << focus;
        // at the right end: the band itself in the focus style, the lowest edge shade in the hover style
        const COLORREF end = focus ? base : kOuter ^ Offset(kHover, -32);
        EXPECT_EQ(b.At(R - 1, last), kStart ^ end ^ Offset(base, 21) ^ base) << focus;
    }
}

TEST(Marks, PropertyPagesNeighboursOfTheActiveTabKeepTheirSideTowardsIt) {
    const int L = 20, T = 5, R = 80;
    const COLORREF band = kHover;
    const struct {
        MarkShape shape;
        COLORREF leftOfBand, rightEnd; // (L - 1, T + 1) and (R - 1, T + 1)
        COLORREF topLeft, topRight;    // (L, T) and (R - 1, T)
    } cases[] = {
        {MarkShape::Hover, kBack, kStart, kOuter, kOuter},
        {MarkShape::HoverLeftOfActive, kBack, band, kOuter, Offset(kHover, -21)},
        {MarkShape::HoverRightOfActive, kBack ^ kStart ^ kHover, kStart, Offset(kHover, -21), kOuter},
    };
    for (const auto& c : cases) {
        MarkBench b;
        DrawPropertyPagesMark(b.bitmap.dc(), b.tab, c.shape, b.colors);
        const int shape = static_cast<int>(c.shape);
        // the band's middle and the top edge
        EXPECT_EQ(b.At(50, T + 1), band) << shape;
        EXPECT_EQ(b.At(50, T + 2), band) << shape;
        EXPECT_EQ(b.At(50, T), Offset(kHover, -21)) << shape;
        EXPECT_EQ(b.At(L - 1, T + 1), c.leftOfBand) << shape;
        EXPECT_EQ(b.At(R - 1, T + 1), c.rightEnd) << shape;
        EXPECT_EQ(b.At(L, T), c.topLeft) << shape;
        EXPECT_EQ(b.At(R - 1, T), c.topRight) << shape;
    }
    // the focus style's rounded corner on the strip: (L + 1, T) softened
    MarkBench f;
    DrawPropertyPagesMark(f.bitmap.dc(), f.tab, MarkShape::Focus, f.colors);
    EXPECT_EQ(f.At(L + 1, T), Blend(Offset(kHover, -32), kBack, 50) ^ kBack ^ kOuter);
    EXPECT_EQ(f.At(L + 2, T), Blend(0x00FFFFFF, kOuter, 128));
    EXPECT_EQ(f.At(L + 3, T), Offset(kHover, -2));
}

} // namespace
} // namespace tarvolin::test

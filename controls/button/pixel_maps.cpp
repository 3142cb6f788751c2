/*
 * Paints one button look from constant colour templates of 34 by 22 cells, keeping the corners at
 * their size and spanning the rest with straight lines. The tables hold an outline, two lists of
 * edge-line colours per map and, for two of the maps, some rows given cell by cell; MapCell
 * derives the other cells from them. PaintPixelMap fills the face, sets the corner pixels through
 * MapCell and then draws the lines, each step painting over the one before. Colours are COLORREF
 * values with blue in the highest byte, so none is negative and -1 is free to mean no cell.
 */
#include "controls/button/pixel_maps.h"

#include <algorithm>

#include "controls/common/drawing.h"

namespace tarvolin::controls {

// The header's extern declaration gives this const array external linkage. Rows 0, 2, 15, 19 and
// 20 are one cell shorter on the right: row 2 runs from 3 to 29, leaving three empty cells on the
// left and four on the right.
const std::array<MapSpan, kMapRows> kMapOutline{{
    {6, 26}, {5, 28}, {3, 29}, {3, 30}, {2, 31}, {1, 32}, {1, 32}, {1, 32}, {0, 33}, {0, 33}, {0, 33},
    {0, 33}, {0, 33}, {0, 33}, {0, 33}, {0, 32}, {1, 32}, {1, 32}, {2, 31}, {2, 30}, {3, 29}, {5, 28},
}};

namespace {

// The shadow under the bottom edge, the same in the normal and the hot map.
constexpr long kShadowLeft[] = {0xFCFCFC, 0xF5F5F5, 0xEBEBEB, 0xE1E1E1, 0xD6D6D6, 0xCECECE, 0xC9C9C9,
                                0xC7C7C7, 0xC7C7C7, 0xC6C6C6, 0xC6C6C6, 0xC5C5C5, 0xC5C5C5};
constexpr long kShadowRight[] = {0xC5C5C5, 0xC5C5C5, 0xC6C6C6, 0xC6C6C6, 0xC6C6C6, 0xC9C9C9,
                                 0xCECECE, 0xD7D7D7, 0xE1E1E1, 0xECECEC, 0xF6F6F6, 0xFDFDFD};

// The normal map: silver white.
constexpr long kNormalTopLeft0[] = {0xFEFEFE, 0xE6E6E6, 0xACACAC, 0x7A7A7A, 0x6C6C6C, 0x6B6B6B,
                                    0x6F6F6F, 0x716F6F, 0x727070, 0x676866, 0x6C6D6B, 0x67696A};
// Seventeen colours from column 1 end on column 17, where the right-hand run of row 5 begins. Both
// runs give that column 0xEBE8EA, which is also rowLines[5], so the joint with the horizontal line
// does not show.
constexpr long kNormalTopLeft5[] = {0xFEFEFE, 0xCACACA, 0x696969, 0x949494, 0xA6A6A6, 0xC5C5C5,
                                    0xD8D8D8, 0xE0E0E0, 0xE1E1E1, 0xEAE9EA, 0xE7E7E7, 0xE9E7E8,
                                    0xEBE8EA, 0xEAE7E9, 0xEBE8EA, 0xEAE7E9, 0xEBE8EA};
constexpr long kNormalTopRight0[] = {0x67696A, 0x666869, 0x716F6F, 0x6F6D6D, 0x6F706E,
                                     0x727371, 0x6E6E6E, 0x707070, 0xA6A6A6, 0xEEEEEE};
constexpr long kNormalTopRight5[] = {0xEBE8EA, 0xEAE7E9, 0xEBE8EA, 0xEBE8EA, 0xE5E8E6, 0xE7EAE8,
                                     0xE5E5E5, 0xE3E3E3, 0xDFDFDF, 0xDCDCDC, 0xC3C3C3, 0xA7A7A7,
                                     0x969696, 0x717171, 0xC5C5C5, 0xFEFEFE};
constexpr long kNormalBottomLeft19[] = {0xFEFEFE, 0xF8F8F8, 0xE6E6E6, 0xC8C8C8, 0x8E8E8E, 0x6C6C6C,
                                        0x757575, 0x9F9F9F, 0xC7C7C7, 0xE9E9E9, 0xFBFBFB, 0xFBFBFB,
                                        0xFBFBFB, 0xFBFBFB, 0xFBFBFB, 0xFBFBFB};
constexpr long kNormalBottomLeft20[] = {0xFEFEFE, 0xF9F9F9, 0xECECEC, 0xDADADA, 0xC1C1C1,
                                        0x9D9D9D, 0x7B7B7B, 0x5E5E5E, 0x535353, 0x4D4D4D,
                                        0x4B4B4B, 0x505050, 0x525252, 0x555555, 0x545454};
constexpr long kNormalBottomRight19[] = {0xFBFBFB, 0xFBFBFB, 0xFBFBFB, 0xFBFBFB, 0xFAFAFA, 0xEFEFEF, 0xD0D0D0,
                                         0xA3A3A3, 0x7E7E7E, 0x6A6A6A, 0x8F8F8F, 0xCDCDCD, 0xE8E8E8, 0xFAFAFA};
constexpr long kNormalBottomRight20[] = {0x545454, 0x555555, 0x525252, 0x505050, 0x535353, 0x525252, 0x616161,
                                         0x7A7A7A, 0xA3A3A3, 0xC5C5C5, 0xDADADA, 0xEDEDED, 0xFAFAFA};

// The spans only point at the arrays above and take their length from them: row 0 starts at 6 and
// has 12 colours, so it reaches column 17. A colour too few would leave that cell to MapCell's
// computed shade.
constexpr MapRow kNormalRows[] = {
    {0, 6, kNormalTopLeft0},        {5, 1, kNormalTopLeft5},        {0, 17, kNormalTopRight0},
    {5, 17, kNormalTopRight5},      {19, 2, kNormalBottomLeft19},   {20, 3, kNormalBottomLeft20},
    {19, 17, kNormalBottomRight19}, {20, 17, kNormalBottomRight20}, {21, 5, kShadowLeft},
    {21, 17, kShadowRight},
};

// The hot map: sky blue.
constexpr long kHotTopLeft0[] = {0xFEFEFE, 0xE6E5E5, 0xA9A5A5, 0x6C5E5E, 0x482729, 0x370D0C,
                                 0x370706, 0x360605, 0x3A0606, 0x410807, 0x450707, 0x450608};
constexpr long kHotTopLeft5[] = {0xFEFEFE, 0xCDC9C9, 0x882517, 0x922100, 0xA13A00, 0xD57333,
                                 0xDFA36F, 0xDDA876, 0xD8A573, 0xDFAE80, 0xDBAD7D, 0xDFB084,
                                 0xDFB286, 0xDFB188, 0xE1B58D, 0xE3B58E, 0xE3B48E};
constexpr long kHotTopRight0[] = {0x450608, 0x450608, 0x3B0707, 0x370706, 0x360507,
                                  0x3B0F10, 0x442526, 0x604E4E, 0xA29D9E, 0xEEEEEE};
constexpr long kHotTopRight5[] = {0xE3B48E, 0xE3B48D, 0xE0B387, 0xDEB185, 0xE1B084, 0xE3AE83,
                                  0xE1AF7B, 0xE0A976, 0xDCA473, 0xDEA372, 0xCC712E, 0xA53900,
                                  0x9D2200, 0x9E2114, 0xC7C5C4, 0xFEFEFE};
constexpr long kHotBottomLeft19[] = {0xFEFEFE, 0xF8F8F8, 0xE6E6E6, 0xC8C8C8, 0x8F8F8F, 0x686462,
                                     0x6D655E, 0x918472, 0xB3A88E, 0xDAD1B2, 0xE3DBBA, 0xE7E0C0,
                                     0xE9E2C1, 0xE9E2C5, 0xE9E1C5, 0xE9E2C5};
constexpr long kHotBottomLeft20[] = {0xFEFEFE, 0xF9F9F9, 0xECECEC, 0xDADADA, 0xC2C2C1,
                                     0x9F9D9B, 0x827D75, 0x6A6353, 0x5F5941, 0x5D553B,
                                     0x595338, 0x5E5739, 0x5F5A3C, 0x635E3F, 0x635D40};
constexpr long kHotBottomRight19[] = {0xE9E2C5, 0xE9E2C5, 0xEAE2C4, 0xE7DFC1, 0xEEE4C6, 0xDBD1B4, 0xB7AF93,
                                      0x8D8973, 0x736D60, 0x6A6660, 0x8E9090, 0xCDCDCD, 0xE8E8E8, 0xFAFAFA};
constexpr long kHotBottomRight20[] = {0x635D40, 0x615B3F, 0x60583C, 0x5D563A, 0x61583D, 0x605840, 0x6A6556,
                                      0x7F7D75, 0xA4A3A1, 0xC5C5C5, 0xDADADA, 0xEDEDED, 0xFAFAFA};

constexpr MapRow kHotRows[] = {
    {0, 6, kHotTopLeft0},        {5, 1, kHotTopLeft5},        {0, 17, kHotTopRight0},
    {5, 17, kHotTopRight5},      {19, 2, kHotBottomLeft19},   {20, 3, kHotBottomLeft20},
    {19, 17, kHotBottomRight19}, {20, 17, kHotBottomRight20}, {21, 5, kShadowLeft},
    {21, 17, kShadowRight},
};

// columnLines[17] and rowLines[10] both equal the face colour, so the middle lines blend into the
// fill. A list one colour short still compiles: std::array fills its end with 0, which is black.
const PixelMap kNormal{
    0xEAE7E8,
    {0xF7F7F7, 0xA0A0A0, 0x999999, 0xC3C3C3, 0xC9C9C9, 0xD5D5D5, 0xD7D7D7, 0xDFDFDF, 0xE0E0E0,
     0xE0E0E0, 0xE4E4E4, 0xE6E8E6, 0xE8E7E7, 0xEAE7E8, 0xEAE7E8, 0xEAE7E8, 0xEAE7E8, 0xEAE7E8,
     0xEAE7E8, 0xEAE7E8, 0xEAE7E8, 0xE7E7E7, 0xE6E6E6, 0xE4E4E4, 0xE0E0E0, 0xE0E0E0, 0xDEDEDE,
     0xD9D9D9, 0xD3D3D3, 0xCCCCCC, 0xC3C3C3, 0xA3A3A3, 0x9C9C9C, 0xF6F6F6},
    {0x67696A, 0xF5F4F6, 0xF3F2F4, 0xEEEEEE, 0xEBEBEB, 0xEBE8EA, 0xEBE8EA, 0xEAEAEA, 0xE1E1E1, 0xE5E2E3, 0xEAE7E8,
     0xE8EBE9, 0xEEF1EF, 0xF2F2F2, 0xF5F5F5, 0xFFFEFE, 0xFFFFFF, 0xFDFDFD, 0xFEFEFE, 0xFBFBFB, 0x545454, 0xC5C5C5},
    12,
    12,
    kNormalRows,
    true,
};

// In 0xE2A66A blue is 0xE2, green 0xA6 and red 0x6A. The top patches end at row 10, just above y
// 11 where the vertical lines start; in the normal map they go on to row 12 and the lines cover
// the last two rows again.
const PixelMap kHot{
    0xE2A66A,
    {0xF7F7F7, 0xB0A09E, 0x712E13, 0xBD5F14, 0xD17327, 0xD47F31, 0xD98C3D, 0xD9944B, 0xD7944F,
     0xDC9C55, 0xDC9B57, 0xE3A362, 0xE3A265, 0xE2A367, 0xE0A165, 0xE3A66A, 0xE3A66A, 0xE2A66A,
     0xE2A66A, 0xE1A464, 0xE0A363, 0xE0A363, 0xE1A161, 0xE09F5B, 0xDE9855, 0xDC9752,
     0xDB934B, 0xD68D39, 0xD17F2D, 0xD67426, 0xC05D13, 0x7C3514, 0xAB9B98, 0xF6F6F6},
    {0x450608, 0xF1D4C9, 0xE5C8BD, 0xE8C0A1, 0xE0B898, 0xE3B48E, 0xE0B18B, 0xE9B47F, 0xCE9963, 0xDDA064, 0xE2A66A,
     0xE6AC76, 0xF1B681, 0xF3BD8A, 0xFCC592, 0xF8CE97, 0xFED59E, 0xF7DDA3, 0xFFE6AD, 0xE9E2C5, 0x635D40, 0xC5C5C5},
    10,
    10,
    kHotRows,
    true,
};

// The pressed map: a darker blue. Only its middle row and middle column are fixed cell by cell; each
// side shades from its own outline, so every row starts and ends with a near-white cell next to the
// outline.
const PixelMap kDown{
    0xCC9B6A,
    {0xF7F7F7, 0xA99D9B, 0x632D17, 0xA65A1D, 0xB96C2E, 0xBC7738, 0xC18242, 0xC2894E, 0xC18A52,
     0xC59157, 0xC59159, 0xCC9863, 0xCC9665, 0xCB9767, 0xC99565, 0xCC9A6A, 0xCC9A6A, 0xCC9B6A,
     0xCC9B6A, 0xCA9864, 0xC99763, 0xC99763, 0xCA9562, 0xC9945D, 0xC68E57, 0xC48C55, 0xC3884E,
     0xBE823E, 0xB97634, 0xBD6D2D, 0xA8581C, 0x6D3319, 0xA49794, 0xF6F6F6},
    {0x3C090A, 0xDEC7BE, 0xD3BCB2, 0xD4B39A, 0xCCAC92, 0xCFA88A, 0xCCA587, 0xD2A77D, 0xB98E62, 0xC69464, 0xCC9B6A,
     0xD0A175, 0xDAAA7F, 0xDCB087, 0xE4B88E, 0xE1BF93, 0xE7C699, 0xE2CC9D, 0xE9D5A6, 0xD7D2BA, 0x5A563E, 0xC5C5C5},
    10,
    10,
    {},
    false,
};

} // namespace

const PixelMap& NormalPixelMap() {
    return kNormal;
}
const PixelMap& HotPixelMap() {
    return kHot;
}
const PixelMap& DownPixelMap() {
    return kDown;
}

// The first source that matches wins, from the most specific to the most general. In the pressed
// map row 3 runs from 3 to 30: column 5 is 2 deep from the side and 3 from the top, so it takes
// columnLines[2], 0x632D17; column 8 is 5 deep from the side and takes rowLines[3], 0xD4B39A.
long MapCell(const PixelMap& map, int column, int row) {
    if (row < 0 || row >= kMapRows) return -1;
    const MapSpan span = kMapOutline[static_cast<size_t>(row)];
    // This also keeps column within 0 to 33, which the unchecked array reads below depend on.
    if (column < span.first || column > span.last) return -1;
    for (const MapRow& given : map.givenRows) {
        const int i = column - given.firstColumn;
        if (given.row == row && i >= 0 && i < static_cast<int>(given.colours.size()))
            return given.colours[static_cast<size_t>(i)];
    }
    // The edge lines carry the middle row down the sides and the middle column across.
    if (row == 10) return map.columnLines[static_cast<size_t>(column)];
    // Below this line a column is at most 16 or at least 18, so it belongs clearly to one side.
    if (column == kMapMiddleColumn) return map.rowLines[static_cast<size_t>(row)];
    // Elsewhere a cell takes the side's shade at its depth inside the outline, or the top's or
    // bottom's, whichever edge is nearer: so the outline follows the rounded corner. A mirrored map
    // measures both sides from the narrower of the two runs, so a cell and its mirror image take the
    // same depth; a left run's extra outer cell is as pale as the outermost.
    int first = span.first, last = span.last;
    if (map.mirrored) {
        // Row 2 runs from 3 to 29, and the mirror image of 29 is 4, so first becomes 4. Column 3
        // then comes out at -1, which the max below lifts to 0. With this outline last never
        // moves, because in each uneven row the right run is the shorter.
        first = std::max(span.first, kMapColumns - 1 - span.last);
        last = std::min(span.last, kMapColumns - 1 - span.first);
    }
    const int sideDepth = std::max(column <= kMapMiddleColumn ? column - first : last - column, 0);
    const int edgeDepth = std::min(row, kMapRows - 1 - row);
    // A tie goes to the side, so the outermost cells, at side depth 0, take the pale end shades
    // even in the top row.
    if (sideDepth <= edgeDepth) {
        const int shade = column <= kMapMiddleColumn ? sideDepth : kMapColumns - 1 - sideDepth;
        return map.columnLines[static_cast<size_t>(shade)];
    }
    return map.rowLines[static_cast<size_t>(row)];
}

void PaintPixelMap(HDC dc, int width, int height, const PixelMap& map) {
    const int W = width, H = height;
    // The fill has square corners, so it starts 4 pixels in: at row 4 the outline already begins
    // at column 2, and the rounded corners stay untouched.
    FillRectColor(dc, map.face, RECT{4, 4, W - 4, H - 4});

    auto patch = [&](int firstColumn, int lastColumn, int firstRow, int lastRow, bool right, bool bottom) {
        for (int r = firstRow; r <= lastRow; ++r)
            for (int c = firstColumn; c <= lastColumn; ++c) {
                const long colour = MapCell(map, c, r);
                // Cells outside the outline keep what the surface already shows there.
                if (colour < 0) continue;
                // The flags choose which edges the patch is anchored to: on a 100 by 40 surface,
                // column 33 of a right patch lands on x 99 and row 21 of a bottom patch on y 39.
                SetPixel(dc, right ? W - kMapColumns + c : c, bottom ? H - kMapRows + r : r,
                         static_cast<COLORREF>(colour));
            }
    };
    // Where patches overlap on a small button, the later one wins.
    patch(0, kMapMiddleColumn, 0, map.lastTopRow, false, false);
    patch(0, kMapMiddleColumn, map.firstBottomRow, kMapRows - 1, false, true);
    patch(kMapMiddleColumn, kMapColumns - 1, 0, map.lastTopRow, true, false);
    patch(kMapMiddleColumn, kMapColumns - 1, map.firstBottomRow, kMapRows - 1, true, true);

    // Column 17 is drawn twice, at x 17 and at W - 17, which makes 35 vertical lines; row 11 is
    // drawn twice below, which makes 23 horizontal ones. They come after the patches, so the line
    // colour wins where the two overlap.
    for (int c = 0; c < kMapColumns; ++c) {
        const long colour = map.columnLines[static_cast<size_t>(c)];
        if (c <= kMapMiddleColumn) APILine(dc, c, 11, c, H - 10, colour);
        if (c >= kMapMiddleColumn) APILine(dc, W - kMapColumns + c, 11, W - kMapColumns + c, H - 10, colour);
    }
    for (int r = 0; r < kMapRows; ++r) {
        const long colour = map.rowLines[static_cast<size_t>(r)];
        if (r <= 11) APILine(dc, 17, r, W - 17, r, colour);
        if (r >= 11) APILine(dc, 17, H - kMapRows + r, W - 17, H - kMapRows + r, colour);
    }
}

} // namespace tarvolin::controls

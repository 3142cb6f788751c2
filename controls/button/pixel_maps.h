#pragma once

#include <windows.h>

#include <array>
#include <span>

namespace tarvolin::controls {

// ButtonStyle 14 paints each state from a fixed map: a face colour, four corner patches of single
// pixels and 58 straight edge lines. Maps are held in template coordinates, 34 columns by 22 rows:
// columns 0 to 17 stand at their own x, 17 to 33 at W - 34 + c; rows of the top patches at their
// own y, rows of the bottom patches at H - 22 + r.
inline constexpr int kMapColumns = 34;
inline constexpr int kMapRows = 22;
inline constexpr int kMapMiddleColumn = 17;

// One row of a patch given pixel by pixel, from its first column on.
struct MapRow {
    int row;
    int firstColumn;
    std::span<const long> colours;
};

struct PixelMap {
    long face;
    // The vertical edge line of each template column, the horizontal one of each template row.
    std::array<long, kMapColumns> columnLines;
    std::array<long, kMapRows> rowLines;
    int lastTopRow;     // the top patches hold rows 0 to lastTopRow
    int firstBottomRow; // the bottom patches rows firstBottomRow to 21
    std::span<const MapRow> givenRows;
    // The right patches shade as the mirror image of the left ones, where a row's run is one cell
    // shorter on the right than on the left too.
    bool mirrored;
};

const PixelMap& NormalPixelMap();
const PixelMap& HotPixelMap();
const PixelMap& DownPixelMap();

// The first and last filled column of each template row: the rounded corners are left empty.
struct MapSpan {
    int first, last;
};
extern const std::array<MapSpan, kMapRows> kMapOutline;

// The colour of a template cell, or -1 for a cell outside the rounded outline.
long MapCell(const PixelMap& map, int column, int row);

// Paints the map over a surface of width x height pixels.
void PaintPixelMap(HDC dc, int width, int height, const PixelMap& map);

} // namespace tarvolin::controls

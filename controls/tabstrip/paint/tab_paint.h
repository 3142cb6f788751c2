#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/tabstrip/paint/tab_layout.h"
#include "controls/tabstrip/paint/tab_record.h"
#include "controls/tabstrip/strip/tab_strip_look.h"

namespace tarvolin::controls::tabstrip {

// The strip's colours for one paint, translated from their OLE colours once at its start.
struct TabPalette {
    COLORREF activeStart, activeEnd, activeFore;
    COLORREF inactiveStart, inactiveEnd, inactiveFore;
    COLORREF disabledBack, disabledFore;
    COLORREF outer, topLeft, bottomRight; // O, TL and BR of the borders
    COLORREF stripBack, mask;

    static TabPalette From(const TabStripLook& look);
};

// The surface's own drawing state: the page colour a clear paints with, the outline colour the
// rounded shapes take, the fill of theme 3. It is kept apart from the strip's public ForeColor and
// BackColor, so a paint changes no property and sends no change notice.
struct SurfaceState {
    COLORREF backColor = 0;
    COLORREF foreColor = 0;
    COLORREF fillColor = 0;
    bool fillSolid = false;
};

// Draws a tab's picture as a square of side s at (x, y); masked is the strip's wish to leave the
// mask colour out of a bitmap.
using TabPictureDrawer = std::function<void(HDC dc, const TabRecord& tab, int x, int y, int s, bool masked)>;

// Everything one paint reads, taken once at its start.
struct TabPaint {
    HDC dc = nullptr;
    int SW = 0, SH = 0; // the surface's size in pixels
    long style = 1;
    TabRowMetrics metrics;
    TabPalette colors{};
    HFONT activeFont = nullptr;   // the active tab's caption
    HFONT inactiveFont = nullptr; // every other tab's
    bool focusRect = false;       // running, ShowFocusRect and focused: the active caption is marked
    long pictureAlign = 0;
    bool useMaskColor = true;
    long xRadius = 10, yRadius = 10;
    TabPictureDrawer drawPicture; // may be empty: no pictures drawn
};

// Captions are measured and drawn by the wide-character call with the same flags, so Chinese shows
// right whatever the system's code page, and the measured text is the drawn text.
inline constexpr UINT kCaptionFlags = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
// A rounded tab measures its caption as one line with an end ellipsis, and draws it as one line,
// left-aligned at the top of its box and cut at the box's right edge.
inline constexpr UINT kRoundedMeasureFlags = DT_SINGLELINE | DT_END_ELLIPSIS;
inline constexpr UINT kRoundedCaptionFlags = DT_SINGLELINE;
double MeasureCaption(HDC dc, HFONT font, const std::wstring& caption);

// A caption's single-line extent in the DC's font, "&" processed, no wider than box (as an end
// ellipsis would cut it).
SIZE MeasureInBox(HDC dc, const std::wstring& caption, const RECT& box);
// The text box of a TabbedDialog caption of extent (w, h) measured in box: centred between box.left
// and the tab's right edge R, and between box.top and the tab's bottom B + 1, halves to even. The
// painter draws the caption and its focus frame in it, so the focus toggle finds the same frame.
RECT CentredTextBox(const RECT& box, SIZE extent, long R, long B);

// The page below the tab row (clear and border lines; theme 3 a filled outline and the opening
// of the active tab). active is the active tab's record as last laid out.
void PaintPage(const TabPaint& p, SurfaceState& state, const TabRecord& active);

// The PropertyPages row, from the rectangles already stored in the records.
void PaintPropertyPages(const TabPaint& p, SurfaceState& state, const std::vector<TabRecord>& tabs);

// The TabbedDialog row (themes 0, 1, 3 and 4) from the rectangles already stored in the records.
void PaintTabbedDialog(const TabPaint& p, SurfaceState& state, const std::vector<TabRecord>& tabs);

// Close boxes. A box of rectangle rc: a rounded outline in the surface's fore colour, a gradient
// inside, and a cross.
enum class CloseBoxState { Normal = 0, Hover = 1, Pressed = 2 };
void PaintCloseBox(HDC dc, const RECT& rc, COLORREF outline, COLORREF top, COLORREF bottom, COLORREF cross);
// Every box (tab -1) in the normal look, or one box in the given state (themes 1 to 4).
void PaintCloseBoxes(const TabPaint& p, SurfaceState& state, const std::vector<TabRecord>& tabs, CloseBoxState look,
                     long tab);

} // namespace tarvolin::controls::tabstrip

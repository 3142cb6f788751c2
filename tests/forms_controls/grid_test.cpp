/*
 * Checks a Grid from two sides at once: through its own methods, and through list-view messages
 * sent to its window. The fixture loads three rows in four columns, the last one hidden, and the
 * tests go on to hide columns, swap the rows, scroll, press keys and click. Two column numberings
 * run side by side: Cell and the column setters count hidden columns too, while Shown and the LVM_
 * messages count just the columns in view.
 */
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>

#include "forms/error.h"
#include "forms/ready/grid.h"
#include "forms/units.h"
#include "tests/forms_controls/controls_test.h"
#include "tests/support/list_view.h"

namespace tarvolin::forms {
namespace {

// Asks the list view's own header, so a hidden column is missing from the count: the fixture's
// four columns give 3.
int HeaderCount(const Grid& grid) {
    auto header = reinterpret_cast<HWND>(SendMessageW(grid.hWnd(), LVM_GETHEADER, 0, 0));
    return static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
}

// viewColumn counts shown columns from the left, so with column 0 hidden, 0 reads the grid's
// column 1. The buffer starts zeroed, which makes a row or column the view lacks read as an empty
// string.
std::wstring Shown(const Grid& grid, int row, int viewColumn) {
    wchar_t buffer[128] = {};
    LVITEMW item{};
    item.iSubItem = viewColumn;
    item.pszText = buffer;
    item.cchTextMax = 128;
    SendMessageW(grid.hWnd(), LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
    return buffer;
}

class GridTest : public ControlsTest {
protected:
    GridTest() {
        // The true in the last column hides it from the start; the widths are in twips.
        grid.SetColumns({{L"开始时间", 1800}, {L"持续时间", 1200}, {L"断网状况", 1950}, {L"处理数据", 1200, true}});
        grid.SetRows(GridRows{{11, {L"2009-3-5 10:00:00", L"00:10:00", L"正常连接/正常断网", L"600"}},
                      {12, {L"2009-12-5 08:00:00", L"01:00:00", L"外部连接/外部断开", L"3600"}},
                      {40, {L"2009-09-06 14:03:05", L"00:00:07", L"异常断网", L"7"}}});
    }
    Grid& grid = Add<Grid>(L"DataGrid1", {120, 570, 7950, 4050});
};

TEST_F(GridTest, AHiddenColumnIsNotShownButKeepsItsTexts) {
    EXPECT_EQ(HeaderCount(grid), 3);
    EXPECT_EQ(Shown(grid, 1, 2), L"外部连接/外部断开");
    EXPECT_EQ(Shown(grid, 1, 3), L"");
    EXPECT_EQ(grid.Cell(1, 3), L"3600");

    grid.SetColumnHidden(3, false);
    EXPECT_EQ(HeaderCount(grid), 4);
    EXPECT_EQ(Shown(grid, 1, 3), L"3600");
}

TEST_F(GridTest, HiddenColumnsBeforeShownOnesShiftTheView) {
    grid.SetColumnHidden(0, true);
    EXPECT_EQ(HeaderCount(grid), 2);
    EXPECT_EQ(Shown(grid, 2, 0), L"00:00:07");
    // The setter takes the grid's number, 2, but the message below asks for view column 1, since
    // hidden column 0 moved the others one place left.
    grid.SetColumnWidth(2, 2250);
    EXPECT_EQ(SendMessageW(grid.hWnd(), LVM_GETCOLUMNWIDTH, 1, 0), PixelScale::Screen().WholePixelsX(2250));
}

TEST_F(GridTest, EachRowKeepsItsIdAndTheFirstIsCurrent) {
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.SelectedRow(), 0);
    grid.SelectRow(2);
    EXPECT_EQ(grid.SelectedRow(), 2);
    EXPECT_EQ(grid.RowId(grid.SelectedRow()), 40);

    grid.SetRows(GridRows{});
    EXPECT_EQ(grid.RowCount(), 0);
    EXPECT_EQ(grid.SelectedRow(), -1);
}

// The focused row need not be selected, which is why this is read apart from SelectedRow. Starting
// at -1 searches from the first row, and the answer is -1 when no row has the focus.
int KeyboardRow(const Grid& grid) {
    return static_cast<int>(SendMessageW(grid.hWnd(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

// Row, id and texts can be worked out from one another: row 7 has id 1007 and ends its texts in 7.
// A text or id taken from the wrong row therefore shows up at once.
GridRows Numbered(int count) {
    GridRows rows;
    for (int row = 0; row < count; ++row) {
        const std::wstring n = std::to_wstring(row);
        rows.Add(1000 + row, {L"开始 " + n, L"持续 " + n, L"断网 " + n, n});
    }
    return rows;
}

int TopRow(const Grid& grid) {
    return static_cast<int>(SendMessageW(grid.hWnd(), LVM_GETTOPINDEX, 0, 0));
}

TEST_F(GridTest, RowsScrolledIntoViewShowTheirOwnTexts) {
    grid.SetRows(Numbered(50000));
    UpdateWindow(grid.hWnd());
    EXPECT_EQ(SendMessageW(grid.hWnd(), LVM_GETITEMCOUNT, 0, 0), 50000);
    EXPECT_EQ(Shown(grid, 0, 0), L"开始 0");

    // Scrolling down to a row brings it in at the bottom of the view, so the top row ends up a
    // page or so above 41234; the check against 41000 leaves room for that.
    SendMessageW(grid.hWnd(), LVM_ENSUREVISIBLE, 41234, FALSE);
    UpdateWindow(grid.hWnd());
    const int top = TopRow(grid);
    ASSERT_GT(top, 41000);
    const int perPage = static_cast<int>(SendMessageW(grid.hWnd(), LVM_GETCOUNTPERPAGE, 0, 0));
    for (int row = top; row < top + perPage; ++row) {
        const std::wstring n = std::to_wstring(row);
        EXPECT_EQ(Shown(grid, row, 0), L"开始 " + n);
        EXPECT_EQ(Shown(grid, row, 2), L"断网 " + n);
        EXPECT_EQ(Shown(grid, row, 3), L"");  // the hidden column's text stays out
    }
    grid.SetColumnHidden(0, true);  // the view's columns shift over the same rows
    EXPECT_EQ(Shown(grid, top, 0), L"持续 " + std::to_wstring(top));
    EXPECT_EQ(grid.Cell(top, 3), std::to_wstring(top));
}

TEST_F(GridTest, TheRowClickedAfterScrollingIsTheSelectedOne) {
    grid.SetRows(Numbered(3000));
    // The distance is in pixels in report view and far exceeds the height of 3000 rows, so the
    // list stops at its end.
    SendMessageW(grid.hWnd(), LVM_SCROLL, 0, 1000000);  // to the end, as the scroll bar would
    PumpMessages();
    // Two rows below the top one, so the place in the view (2) and the row number (over 2900)
    // differ, and mixing them up would fail the checks.
    const int row = TopRow(grid) + 2;
    ASSERT_GT(row, 2900);
    ASSERT_TRUE(test::ClickListRow(grid.hWnd(), row));
    ASSERT_EQ(grid.SelectedRow(), row);
    EXPECT_EQ(grid.RowId(row), 1000 + row);
}

// Rows shown with none current select nothing, whatever was selected before; the keyboard stands at the place
// given, in sight, and an arrow key, Space or a click selects from there as on any list.
TEST_F(GridTest, RowsWithNoneCurrentSelectNothingUntilTheUserSelectsOne) {
    // Builds an action that sends the key straight to the grid's window, so the case doesn't
    // depend on which window has the focus.
    const auto key = [](WORD vk) { return [vk](Grid& g) { SendMessageW(g.hWnd(), WM_KEYDOWN, vk, 0); }; };
    // place is the row handed to the grid, keyboard the row expected to have the focus before the
    // action, and selected the row expected after it. In the case past the end, place 3 of 3 rows
    // is brought back to 2, the last row, and Space then selects it.
    const struct {
        const char* name;
        int rows, place, keyboard;
        std::function<void(Grid&)> select;
        int selected;
    } cases[] = {
        {"Down", 3, 1, 1, key(VK_DOWN), 2},
        {"Up", 3, 1, 1, key(VK_UP), 0},
        {"Space", 3, 1, 1, key(VK_SPACE), 1},
        {"End", 3, 0, 0, key(VK_END), 2},
        {"past the end, Space", 3, 3, 2, key(VK_SPACE), 2},
        {"a click", 3, 2, 2, [](Grid& g) { test::ClickListRow(g.hWnd(), 0); }, 0},
        {"far down, Up", 3000, 2900, 2900, key(VK_UP), 2899},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid.SetRows(Numbered(c.rows));
        // Gives the grid a selection on the last row, so that the -1 below shows it was dropped
        // and not that there was none.
        grid.SelectRow(c.rows - 1);
        grid.SetRowsNoneCurrent(std::make_shared<const GridRows>(Numbered(c.rows)), c.place);
        PumpMessages();
        EXPECT_EQ(grid.SelectedRow(), -1);
        EXPECT_EQ(KeyboardRow(grid), c.keyboard);
        const int top = TopRow(grid);
        // The per-page count covers rows that fit whole, so the focused row must lie within one
        // page from the top; this matters for row 2900, far from where a new list starts.
        EXPECT_TRUE(top <= c.keyboard && c.keyboard < top + SendMessageW(grid.hWnd(), LVM_GETCOUNTPERPAGE, 0, 0))
            << "in sight: " << top;
        c.select(grid);
        PumpMessages();
        EXPECT_EQ(grid.SelectedRow(), c.selected);
        EXPECT_EQ(KeyboardRow(grid), c.selected);
    }
    // With no rows there is nowhere for the keyboard to stand, so place 0 gives -1 and not row 0.
    grid.SetRowsNoneCurrent(std::make_shared<const GridRows>(), 0);
    EXPECT_EQ(grid.SelectedRow(), -1);
    EXPECT_EQ(KeyboardRow(grid), -1);
}

TEST_F(GridTest, AnEmptyTableDrawsScrollsAndSelectsNothing) {
    grid.SetRows(GridRows{});
    SendMessageW(grid.hWnd(), LVM_SCROLL, 0, 1000);
    SendMessageW(grid.hWnd(), WM_KEYDOWN, VK_END, 0);
    UpdateWindow(grid.hWnd());
    PumpMessages();
    EXPECT_EQ(grid.RowCount(), 0);
    EXPECT_EQ(grid.SelectedRow(), -1);
    EXPECT_EQ(Shown(grid, 0, 0), L"");
    // Asking for the id of a missing row is an error, while asking for the selected row of an
    // empty grid just gives -1.
    EXPECT_THROW(grid.RowId(0), RuntimeError);
}

} // namespace
} // namespace tarvolin::forms

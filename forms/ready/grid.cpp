/*
 * Shows a GridRows table in a list view that asks for texts as it draws. Columns have two
 * numberings: the caller's index into columns_, and the list view's position, which skips hidden
 * ones; ViewColumnOf and ColumnOfView translate between them. A new set of columns or a change of
 * hiding goes through Rebuild, which ends in ShowRows, while new rows need ShowRows alone. Without
 * a window the column and row setters just store, and CreateWindowIn shows the result through its
 * own Rebuild.
 */
#include "forms/ready/grid.h"

#include <commctrl.h>

#include <algorithm>

#include "forms/error.h"
#include "forms/intrinsic/saved_lists.h"
#include "forms/ready/common_controls.h"
#include "forms/units.h"

namespace tarvolin::forms {

namespace {

[[noreturn]] void OutOfRange() {
    throw RuntimeError(kSubscriptOutOfRange, RuntimeError::StandardDescription(kSubscriptOutOfRange));
}

} // namespace

void Grid::CreateWindowIn(HWND parent, const RECT& pixels) {
    EnsureCommonControls(ICC_LISTVIEW_CLASSES);
    // Owner data has to be chosen at creation; a list view cannot be switched to it later.
    DWORD style = ChildStyle() | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER;
    CreateSystemHandle(WS_EX_CLIENTEDGE, WC_LISTVIEWW, nullptr, style, pixels, parent);
    if (!hWnd()) return;
    SendMessageW(hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    DWORD extended = LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES;
    SendMessageW(hWnd(), LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
    Rebuild();
}

void Grid::SetFont(FontDescription font) {
    font_.Set(std::move(font));
    if (hWnd()) SendMessageW(hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
}

void Grid::SetColumns(std::vector<Column> columns) {
    columns_ = std::move(columns);
    Rebuild();
}

const Grid::Column& Grid::ColumnAt(int column) const {
    CheckColumn(column);
    return columns_[column];
}

void Grid::SetColumnWidth(int column, double twips) {
    CheckColumn(column);
    columns_[column].width = twips;
    // A hidden column has no place in the list view; its width waits in columns_ until Rebuild
    // shows it.
    if (int view = ViewColumnOf(column); hWnd() && view >= 0)
        SendMessageW(hWnd(), LVM_SETCOLUMNWIDTH, view, PixelScale::Screen().WholePixelsX(twips));
}

void Grid::SetColumnHidden(int column, bool hidden) {
    CheckColumn(column);
    // Leaving early matters: Rebuild would move the selection back to the first row.
    if (columns_[column].hidden == hidden) return;
    columns_[column].hidden = hidden;
    Rebuild();
}

void Grid::SetRows(std::shared_ptr<const GridRows> rows) {
    // The shared pointer keeps the table alive for as long as the list view may ask for its cells.
    // Null counts as no rows.
    rows_ = std::move(rows);
    ShowRows();
}

void Grid::SetRowsNoneCurrent(std::shared_ptr<const GridRows> rows, int place) {
    rows_ = std::move(rows);
    ShowRows(-1, place);
}

std::wstring Grid::Cell(int row, int column) const {
    CheckRow(row);
    CheckColumn(column);
    // rows_ cannot be null here: without a table RowCount is 0 and CheckRow has thrown.
    return rows_->Cell(row, column);
}

std::int64_t Grid::RowId(int row) const {
    CheckRow(row);
    return rows_->Id(row);
}

int Grid::SelectedRow() const {
    if (!hWnd()) return -1;
    // Searching from -1 starts before the first row. With single selection the first hit is the
    // only one, and no hit gives -1.
    return static_cast<int>(SendMessageW(hWnd(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void Grid::SelectRow(int row) {
    CheckRow(row);
    MarkRow(row, LVIS_SELECTED | LVIS_FOCUSED);
}

void Grid::MarkRow(int row, UINT state) {
    if (!hWnd()) return;
    LVITEMW item{};
    // The mask names both bits, so passing LVIS_FOCUSED alone also takes the selection off this
    // row.
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = state;
    SendMessageW(hWnd(), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
    // FALSE means a partly visible row is not enough; the list scrolls until it shows whole.
    SendMessageW(hWnd(), LVM_ENSUREVISIBLE, row, FALSE);
}

void Grid::CheckRow(int row) const {
    if (row < 0 || row >= RowCount()) OutOfRange();
}

void Grid::CheckColumn(int column) const {
    if (column < 0 || column >= ColumnCount()) OutOfRange();
}

int Grid::ViewColumnOf(int column) const {
    if (columns_[column].hidden) return -1;
    // The position is the number of shown columns before this one: with the second of three
    // hidden, column 2 has position 1.
    int view = 0;
    for (int i = 0; i < column; ++i)
        if (!columns_[i].hidden) ++view;
    return view;
}

int Grid::ColumnOfView(int view) const {
    // Only shown columns count view down, as the test for hidden comes first. With the second of
    // three hidden, view 1 drops to 0 at column 0, skips column 1 and matches column 2.
    for (int column = 0; column < ColumnCount(); ++column)
        if (!columns_[column].hidden && view-- == 0) return column;
    return -1;
}

void Grid::Rebuild() {
    if (!hWnd()) return;
    // Painting is held back until the columns are complete; ShowRows then invalidates the whole
    // list.
    SendMessageW(hWnd(), WM_SETREDRAW, FALSE, 0);
    SendMessageW(hWnd(), LVM_SETITEMCOUNT, 0, 0);
    // Deletes the first column until the call fails, because columns_ may already differ from what
    // the list view has.
    while (SendMessageW(hWnd(), LVM_DELETECOLUMN, 0, 0)) {
    }
    int view = 0;
    for (const auto& column : columns_) {
        if (column.hidden) continue;
        LVCOLUMNW lvc{};
        lvc.mask = LVCF_TEXT | LVCF_WIDTH;
        lvc.pszText = const_cast<wchar_t*>(column.caption.c_str());
        lvc.cx = PixelScale::Screen().WholePixelsX(column.width);
        SendMessageW(hWnd(), LVM_INSERTCOLUMNW, view++, reinterpret_cast<LPARAM>(&lvc));
    }
    SendMessageW(hWnd(), WM_SETREDRAW, TRUE, 0);
    ShowRows();
}

void Grid::ShowRows(int current, int place) {
    if (!hWnd()) return;
    // a list view without columns would still take rows; a table without shown columns shows none
    const int count = ColumnOfView(0) >= 0 ? RowCount() : 0;
    // no rows first: that drops the old selection at once, where unselecting every row would visit each
    SendMessageW(hWnd(), LVM_SETITEMCOUNT, 0, LVSICF_NOINVALIDATEALL);
    SendMessageW(hWnd(), LVM_SETITEMCOUNT, count, 0);
    // Both branches need a row: std::clamp is undefined when its upper bound, here count - 1, lies
    // below 0. With ten rows, a place of 99 becomes row 9.
    if (count > 0 && current >= 0)
        MarkRow(current, LVIS_SELECTED | LVIS_FOCUSED);
    else if (count > 0) // with no place of its own, Down would take the first row and Up or Space none
        MarkRow(std::clamp(place, 0, count - 1), LVIS_FOCUSED);
    InvalidateRect(hWnd(), nullptr, TRUE);
}

bool Grid::HandleReflected(UINT msg, WPARAM, LPARAM lParam, LRESULT& result) {
    if (msg != WM_NOTIFY) return false;
    // Every WM_NOTIFY structure begins with an NMHDR, so only hdr may be read until the code
    // proves the rest is there.
    auto* info = reinterpret_cast<NMLVDISPINFOW*>(lParam);
    if (info->hdr.code != LVN_GETDISPINFOW || !(info->item.mask & LVIF_TEXT)) return false;
    LVITEMW& item = info->item;
    // iSubItem is the list view's position, not an index into columns_.
    const int column = ColumnOfView(item.iSubItem);
    // The text is written straight into the list view's buffer; a row or column outside the table
    // gives an empty text.
    if (item.iItem >= 0 && item.iItem < RowCount() && column >= 0)
        rows_->CopyCell(item.iItem, column, item.pszText, item.cchTextMax);
    else if (item.cchTextMax > 0)
        item.pszText[0] = L'\0';
    result = 0;
    return true;
}

void Grid::ReadProperties(const PropertyBag& settings) {
    SetFont(settings.ReadFont(L"Font", ControlFont::Default()));
    std::vector<Column> columns;
    for (std::wstring& caption : ReadTextList(settings, L"Columns"))
        columns.push_back({std::move(caption), 1200});
    // An empty list leaves the present columns alone.
    if (!columns.empty()) SetColumns(std::move(columns));
}

} // namespace tarvolin::forms

#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/intrinsic/control_font.h"
#include "forms/ready/grid_rows.h"

namespace tarvolin::forms {

// A read-only report grid (SysListView32 in report view, whole rows selected). The list view holds no
// texts of its own (owner data): it asks for the cells of the rows it draws, so the cost of a table
// does not grow with its length. A hidden column keeps its texts but never reaches the list view, so
// no divider can drag it open. Each row carries the id of the record it shows.
class Grid : public Control {
public:
    struct Column {
        std::wstring caption;
        int width = 0; // pixels
        bool hidden = false;
    };

    void SetColumns(std::vector<Column> columns);
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    const Column& ColumnAt(int column) const;
    void SetColumnWidth(int column, double twips);
    void SetColumnHidden(int column, bool hidden);

    // Replaces every row; the first row becomes the current one, as a freshly read record set. The
    // rows are shared with whoever read them, never copied.
    void SetRows(std::shared_ptr<const GridRows> rows);
    void SetRows(GridRows rows) { SetRows(std::make_shared<const GridRows>(std::move(rows))); }
    // Replaces every row and leaves none current: no row is selected until the user selects one. The
    // keyboard stands at `place` (the last row when past the end), where the focus mark shows and from
    // where an arrow key or Space selects, in sight.
    void SetRowsNoneCurrent(std::shared_ptr<const GridRows> rows, int place);
    int RowCount() const { return rows_ ? rows_->size() : 0; }
    std::wstring Cell(int row, int column) const;
    std::int64_t RowId(int row) const;

    // The selected row, or -1 when none is.
    int SelectedRow() const;
    void SelectRow(int row);

    const FontDescription& Font() const { return font_.Description(); }
    void SetFont(FontDescription font);

protected:
    void CreateWindowIn(HWND parent, const RECT& pixels) override;
    void ReadProperties(const PropertyBag& settings) override;
    bool HandleReflected(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void CheckRow(int row) const;
    void CheckColumn(int column) const;
    int ViewColumnOf(int column) const; // -1 for a hidden column
    int ColumnOfView(int view) const;   // -1 past the last shown column
    // The keyboard's place (LVIS_FOCUSED), selected or not, brought into sight.
    void MarkRow(int row, UINT state);
    void Rebuild();
    // The rows again; `current` is selected, or with -1 none is and the keyboard stands at `place`.
    void ShowRows(int current = 0, int place = 0);

    std::vector<Column> columns_;
    std::shared_ptr<const GridRows> rows_;
    ControlFont font_;
};

} // namespace tarvolin::forms

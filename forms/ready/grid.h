#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/intrinsic/control_font.h"

namespace tarvolin::forms {

// A read-only report grid (SysListView32 in report view, whole rows selected). A hidden column keeps
// its texts but never reaches the list view, so no divider can drag it open. Each row carries the id
// of the record it shows.
class Grid : public Control {
public:
    struct Column {
        std::wstring caption;
        int width = 0; // pixels
        bool hidden = false;
    };
    struct Row {
        std::int64_t id = 0;
        std::vector<std::wstring> cells; // one per column; missing cells are empty
    };

    void SetColumns(std::vector<Column> columns);
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    const Column& ColumnAt(int column) const;
    void SetColumnWidth(int column, double twips);
    void SetColumnHidden(int column, bool hidden);

    // Replaces every row; the first row becomes the current one, as a freshly read record set.
    void SetRows(std::vector<Row> rows);
    int RowCount() const { return static_cast<int>(rows_.size()); }
    const std::wstring& Cell(int row, int column) const;
    std::int64_t RowId(int row) const;

    // The selected row, or -1 when none is.
    int SelectedRow() const;
    void SelectRow(int row);

    const FontDescription& Font() const { return font_.Description(); }
    void SetFont(FontDescription font);

protected:
    void CreateWindowIn(HWND parent, const RECT& pixels) override;
    void ReadProperties(const PropertyBag& settings) override;

private:
    void CheckRow(int row) const;
    void CheckColumn(int column) const;
    int ViewColumnOf(int column) const; // -1 for a hidden column
    void Rebuild();
    void FillRow(int row);

    std::vector<Column> columns_;
    std::vector<Row> rows_;
    ControlFont font_;
};

} // namespace tarvolin::forms

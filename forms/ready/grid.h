#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tarvolin::forms {

// A read-only report grid (SysListView32 in report view, whole rows selected). A hidden column keeps
// its texts but never reaches the list view, so no divider can drag it open. Each row carries the id
// of the record it shows.
class Grid {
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

    Grid() = default;
    ~Grid();
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    void Create(HWND parent, const RECT& pixels);
    HWND hwnd() const { return hwnd_; }

    void SetColumns(std::vector<Column> columns);
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    const Column& ColumnAt(int column) const;
    void SetColumnWidth(int column, int pixels);
    void SetColumnHidden(int column, bool hidden);

    // Replaces every row; the first row becomes the current one, as a freshly read record set.
    void SetRows(std::vector<Row> rows);
    int RowCount() const { return static_cast<int>(rows_.size()); }
    const std::wstring& Cell(int row, int column) const;
    std::int64_t RowId(int row) const;

    // The selected row, or -1 when none is.
    int SelectedRow() const;
    void SelectRow(int row);

private:
    void CheckRow(int row) const;
    void CheckColumn(int column) const;
    int ViewColumnOf(int column) const; // -1 for a hidden column
    void Rebuild();
    void FillRow(int row);

    HWND hwnd_ = nullptr;
    std::vector<Column> columns_;
    std::vector<Row> rows_;
};

} // namespace tarvolin::forms

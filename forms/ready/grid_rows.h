#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolin::forms {

// The rows a grid shows, kept compactly: every cell's text in one UTF-8 buffer, each cell ended by a
// zero, one offset and one record id per row. A hundred thousand records then cost little more
// than their text, and the grid converts only the cells it draws.
class GridRows {
public:
    GridRows() = default;
    // Rows as tests and small tables write them: {id, {cell, cell, ...}}.
    struct Row {
        std::int64_t id = 0;
        std::initializer_list<std::wstring_view> cells;
    };
    GridRows(std::initializer_list<Row> rows);

    // A cell holding a zero ends there, as the list view would show it.
    void Add(std::int64_t id, std::span<const std::string_view> utf8Cells);
    void Add(std::int64_t id, std::initializer_list<std::wstring_view> cells);
    // Gives back what growing left unused.
    void Compact();

    int size() const { return static_cast<int>(ids_.size()); }
    bool empty() const { return ids_.empty(); }
    std::int64_t Id(int row) const { return ids_[row]; }
    // Missing cells are empty.
    std::string_view Utf8Cell(int row, int column) const;
    std::wstring Cell(int row, int column) const;
    // The cell as UTF-16 into a buffer of `capacity` characters, cut to fit and ended by a zero.
    void CopyCell(int row, int column, wchar_t* buffer, int capacity) const;

private:
    std::string text_;
    std::vector<std::uint32_t> starts_;
    std::vector<std::int64_t> ids_;
};

} // namespace tarvolin::forms

/*
 * Packs a table's text into one UTF-8 buffer and turns single cells back into UTF-16 on request.
 * Add appends a row's cells and puts its offset and id at the same index of starts_ and ids_.
 * Utf8Cell finds a cell by walking over the zeros from the row's offset, and both Cell and
 * CopyCell build on it. Row numbers are not checked here, so callers must pass valid ones.
 */
#include "forms/ready/grid_rows.h"

#include <windows.h>

namespace tarvolin::forms {

namespace {

std::string ToUtf8(std::wstring_view text) {
    // WideCharToMultiByte treats a length of 0 as an error.
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, out.data(), size, nullptr, nullptr);
    return out;
}

} // namespace

GridRows::GridRows(std::initializer_list<Row> rows) {
    for (const Row& row : rows)
        Add(row.id, row.cells);
}

void GridRows::Add(std::int64_t id, std::span<const std::string_view> utf8Cells) {
    // Taken before the cells are appended, so it is the offset of the row's first cell.
    starts_.push_back(static_cast<std::uint32_t>(text_.size()));
    ids_.push_back(id);
    for (std::string_view cell : utf8Cells) {
        // A zero inside a cell would count as a cell's end and shift every later column of the
        // row.
        text_.append(cell.substr(0, cell.find('\0')));
        text_.push_back('\0');
    }
}

void GridRows::Add(std::int64_t id, std::initializer_list<std::wstring_view> cells) {
    std::vector<std::string> texts;
    for (std::wstring_view cell : cells)
        texts.push_back(ToUtf8(cell));
    // Made only once texts is complete: growing it moves the strings, and short ones carry their
    // characters with them.
    std::vector<std::string_view> views(texts.begin(), texts.end());
    Add(id, views);
}

void GridRows::Compact() {
    text_.shrink_to_fit();
    starts_.shrink_to_fit();
    ids_.shrink_to_fit();
}

std::string_view GridRows::Utf8Cell(int row, int column) const {
    const std::size_t end = static_cast<std::size_t>(row) + 1 < starts_.size() ? starts_[row + 1] : text_.size();
    std::size_t at = starts_[row];
    // Each step jumps past one zero. For a row "a", "bc" at offset 0, column 1 starts at 2; column
    // 2 reaches the end at 5 and is empty.
    for (; column > 0 && at < end; --column)
        at = text_.find('\0', at) + 1;
    if (at >= end) return {};
    return std::string_view(text_.data() + at);  // each cell ends with its zero
}

std::wstring GridRows::Cell(int row, int column) const {
    const std::string_view utf8 = Utf8Cell(row, column);
    if (utf8.empty()) return {};
    const int length = static_cast<int>(utf8.size());
    // The first call only measures, the second fills.
    std::wstring out(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, out.data(), static_cast<int>(out.size()));
    return out;
}

void GridRows::CopyCell(int row, int column, wchar_t* buffer, int capacity) const {
    if (capacity <= 0) return;
    const std::string_view utf8 = Utf8Cell(row, column);
    int written = 0;
    if (!utf8.empty()) {
        written = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), buffer, capacity - 1);
        if (written == 0) {  // longer than the buffer: the part that fits
            // With a capacity of 4, "hello" is cut to "hel" and its zero.
            const std::wstring whole = Cell(row, column);
            written = static_cast<int>(whole.copy(buffer, static_cast<std::size_t>(capacity - 1)));
        }
    }
    buffer[written] = L'\0';
}

} // namespace tarvolin::forms

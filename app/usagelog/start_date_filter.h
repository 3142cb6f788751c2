#pragma once
// StartDateFilter: which usage-log records a search takes, by the date that their StartTime begins with.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvolin::app {

// The date at the start of a StartTime: the text before the first blank, three runs of digits joined by
// "-", read as numbers, so the writer's short date ("2009-9-6") and the hand entry's ("2009-09-06") are one.
struct StartDate {
    std::int64_t Year = 0, Month = 0, Day = 0;
};

// None when the text does not begin with such a date. The text is UTF-8, as SQLite keeps it.
std::optional<StartDate> ParseStartDate(std::string_view startTime);

// Each part none for any, or the number that the date's part must equal.
struct StartDateFilter {
    std::optional<std::int64_t> Year, Month, Day;

    // With every part any, every record that has a StartTime, one without a date too; otherwise only
    // records whose date has each given part.
    bool Matches(std::optional<std::string_view> startTime) const;
};

// The log window's year, month and day boxes as a filter: "所有" is any, a number (digits only) is that
// number, and any other text, an empty one too, is a value that no date has.
StartDateFilter BuildStartDateFilter(std::wstring_view year, std::wstring_view month, std::wstring_view day);

} // namespace tarvolin::app

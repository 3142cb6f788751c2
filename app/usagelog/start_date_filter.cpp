/*
 * Decides whether a record's StartTime falls on the date chosen in three boxes. Each box text
 * becomes an optional number, where none means any, and Matches compares those numbers with the
 * ones parsed from the text. Comparing numbers rather than text lets "09" and "9" match.
 */
#include "app/usagelog/start_date_filter.h"

#include <algorithm>
#include <charconv>

namespace tarvolin::app {
namespace {

constexpr wchar_t kAny[] = L"所有";
constexpr std::int64_t kNoDatePart = -1; // date parts are runs of digits, never negative

// Serves both wide text and UTF-8 bytes; a byte of a multi-byte character widens to a value
// outside the digits.
bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// A run of digits only, as a number; none for anything else or for one too large.
std::optional<std::int64_t> Number(std::string_view digits) {
    // Checked first because from_chars would accept a leading minus, and a negative number could
    // then equal kNoDatePart.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<std::int64_t> BoxPart(std::wstring_view text) {
    if (text == kAny) return std::nullopt;
    // An empty text passes this test, having no character to fail it, but Number then refuses it,
    // so it also ends as kNoDatePart.
    if (!std::all_of(text.begin(), text.end(), IsDigit)) return kNoDatePart;
    const std::string digits(text.begin(), text.end()); // ASCII digits only, checked above
    return Number(digits).value_or(kNoDatePart);
}

bool PartMatches(const std::optional<std::int64_t>& wanted, std::int64_t part) {
    return !wanted || *wanted == part;
}

} // namespace

std::optional<StartDate> ParseStartDate(std::string_view startTime) {
    // Without a blank, find gives npos and the whole text is taken. "2009-09-06 08:15" is cut to
    // "2009-09-06" and gives 2009, 9 and 6.
    const std::string_view date = startTime.substr(0, startTime.find(' '));
    const std::size_t first = date.find('-');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t second = date.find('-', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const auto year = Number(date.substr(0, first));
    const auto month = Number(date.substr(first + 1, second - first - 1));
    const auto day = Number(date.substr(second + 1)); // a third "-" makes it no number
    if (!year || !month || !day) return std::nullopt;
    return StartDate{*year, *month, *day};
}

bool StartDateFilter::Matches(std::optional<std::string_view> startTime) const {
    if (!startTime) return false;
    // Answered before parsing, so a StartTime that holds no date still passes when nothing is
    // asked of it.
    if (!Year && !Month && !Day) return true;
    const auto date = ParseStartDate(*startTime);
    return date && PartMatches(Year, date->Year) && PartMatches(Month, date->Month) && PartMatches(Day, date->Day);
}

StartDateFilter BuildStartDateFilter(std::wstring_view year, std::wstring_view month, std::wstring_view day) {
    return {BoxPart(year), BoxPart(month), BoxPart(day)};
}

} // namespace tarvolin::app

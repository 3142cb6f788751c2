/*
 * Covers both sides of the search by start date: the stored text is parsed into year, month and
 * day, the three box texts become a filter, and Matches compares the two as numbers. Comparing
 * numbers makes 2009-9-6 and 2009-09-06 the same date and keeps day 1 apart from day 10.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/usagelog/start_date_filter.h"

namespace tarvolin::app {
namespace {

using Part = std::optional<std::int64_t>;

TEST(StartDateFilter, TheDateIsReadAsNumbersFromTheTextBeforeTheFirstBlank) {
    const struct {
        const char* startTime;
        std::optional<StartDate> date;
    } cases[] = {
        {"2009-9-6 14:03:05", StartDate{2009, 9, 6}},   // the writer's short date
        {"2009-09-06 14:03:05", StartDate{2009, 9, 6}}, // the hand entry's
        {"2009-12-15", StartDate{2009, 12, 15}},        // no time
        {"2009-1-1 -5", StartDate{2009, 1, 1}},         // what follows the blank is not the date
        {"2009/9/6 14:03:05", std::nullopt},
        {"2009-9 14:03:05", std::nullopt},
        {"2009-9-6-1 14:03:05", std::nullopt},
        {"2009-9-6x", std::nullopt},
        {"2009--6", std::nullopt},
        {" 2009-9-6", std::nullopt},
        {"-9-6", std::nullopt},
        {"2009-+9-6", std::nullopt},
        {"99999999999999999999-1-1", std::nullopt}, // no number we can hold
        {"O'Neil", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto date = ParseStartDate(c.startTime);
        // Presence is asserted first because the lines below dereference both values.
        ASSERT_EQ(date.has_value(), c.date.has_value()) << c.startTime;
        if (!date) continue;
        EXPECT_EQ(date->Year, c.date->Year) << c.startTime;
        EXPECT_EQ(date->Month, c.date->Month) << c.startTime;
        EXPECT_EQ(date->Day, c.date->Day) << c.startTime;
    }
}

// An empty part accepts whatever the date has, while -1 equals no part of a parsed date and so
// finds nothing. Text that is not a plain number has to give -1: if it gave an empty part, a
// mistyped year would list every year.
TEST(StartDateFilter, TheBoxesGiveAnyANumberOrAValueThatNoDateHas) {
    const struct {
        const wchar_t* text;
        Part part;
    } cases[] = {
        {L"所有", std::nullopt},
        {L"2009", 2009},
        {L"9", 9},
        {L"09", 9},
        // a cleared box is a value, not any
        {L"", -1},
        {L"所有 ", -1},
        {L" 9", -1},
        {L"9月", -1},
        {L"２００９", -1}, // full-width digits are no number here
        {L"20'09", -1},
        {L"2010' OR '1'='1", -1},
        {L"%", -1},
        {L"99999999999999999999", -1},
    };
    for (const auto& c : cases) {
        // The trace names the failing row by the length of its text.
        SCOPED_TRACE(testing::Message() << std::wstring(c.text).size());
        // Each text is tried in all three boxes while the other two stay at 所有, so a rule that
        // holds for one box alone would show.
        EXPECT_EQ(BuildStartDateFilter(c.text, L"所有", L"所有").Year, c.part);
        EXPECT_EQ(BuildStartDateFilter(L"所有", c.text, L"所有").Month, c.part);
        EXPECT_EQ(BuildStartDateFilter(L"所有", L"所有", c.text).Day, c.part);
    }
}

TEST(StartDateFilter, AFilterTakesADateWithEachGivenPart) {
    const StartDateFilter any{};
    const StartDateFilter day1{std::nullopt, std::nullopt, 1};
    const StartDateFilter month9{std::nullopt, 9, std::nullopt};
    const StartDateFilter all{2009, 9, 6};
    // The cleared year box gives -1, so this filter refuses even rows whose month and day are open
    // to it.
    const StartDateFilter noDate = BuildStartDateFilter(L"", L"所有", L"所有");
    const struct {
        const char* startTime;
        // One expected answer for each filter above. For 2009-10-1, day1 takes it because the day
        // is 1, and month9 refuses it because 10 is not 9; 2009-19-6 shows that a month merely
        // ending in 9 does not count.
        bool any, day1, month9, all, noDate;
    } cases[] = {
        {"2009-9-6 14:03:05", true, false, true, true, false},
        {"2009-09-06 14:03:05", true, false, true, true, false},
        {"2009-9-1 00:00:00", true, true, true, false, false},
        {"2009-9-10 00:00:00", true, false, true, false, false},
        {"2009-10-1 00:00:00", true, true, false, false, false},
        {"2009-19-6 00:00:00", true, false, false, false, false},
        {"2009/9/6 14:03:05", true, false, false, false, false}, // no date: only any takes it
        {"", true, false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(any.Matches(c.startTime), c.any) << c.startTime;
        EXPECT_EQ(day1.Matches(c.startTime), c.day1) << c.startTime;
        EXPECT_EQ(month9.Matches(c.startTime), c.month9) << c.startTime;
        EXPECT_EQ(all.Matches(c.startTime), c.all) << c.startTime;
        EXPECT_EQ(noDate.Matches(c.startTime), c.noDate) << c.startTime;
    }
    // A missing StartTime differs from an empty one: the empty text in the last row is taken by
    // any, a missing value by no filter, not even this one.
    EXPECT_FALSE(any.Matches(std::nullopt)) << "a record without a StartTime";
}

} // namespace
} // namespace tarvolin::app

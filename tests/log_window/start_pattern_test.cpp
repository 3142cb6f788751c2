#include <gtest/gtest.h>

#include "app/usagelog/start_pattern.h"

namespace tarvolin::app {
namespace {

TEST(StartPattern, EachMixOfBoxesGivesItsPattern) {
    const struct {
        const wchar_t *year, *month, *day, *pattern;
    } cases[] = {
        {L"所有", L"所有", L"所有", L""},
        {L"2009", L"所有", L"所有", L"2009-"},
        {L"所有", L"3", L"所有", L"-3-"},
        {L"所有", L"所有", L"5", L"-5"},
        {L"2009", L"12", L"所有", L"2009-12-"},
        {L"2009", L"所有", L"5", L"2009-%-5"},
        {L"所有", L"1", L"1", L"-1-1"},
        {L"2009", L"1", L"1", L"2009-1-1"},
        // a cleared box is a value, not "any"
        {L"", L"所有", L"所有", L"-"},
        // typed text is taken as it stands, quotes and wildcards too
        {L"20'9", L"所有", L"所有", L"20'9-"},
        {L"所有 ", L"所有", L"所有", L"所有 -"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildStartPattern(c.year, c.month, c.day), c.pattern) << c.year << "|" << c.month << "|" << c.day;
}

} // namespace
} // namespace tarvolin::app

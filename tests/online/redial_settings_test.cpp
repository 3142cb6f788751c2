/*
 * Checks that RedialIntervalSeconds matches whole texts: the eight listed intervals give their
 * seconds, while a stray space, a missing unit, an unlisted interval or empty text gives 0.
 */
#include <gtest/gtest.h>

#include "app/online/redial_settings.h"

namespace {

using tarvolin::app::RedialIntervalSeconds;

TEST(RedialSettings, IntervalOfEveryItemAndOfAnyOtherText) {
    const struct {
        const wchar_t* text;
        int seconds;
    } cases[] = {{L"3秒", 3},     {L"5秒", 5},      {L"10秒", 10}, {L"30秒", 30}, {L"1分钟", 60}, {L"2分钟", 120},
                 {L"5分钟", 300}, {L"10分钟", 600}, {L"", 0},      {L"5 秒", 0},  {L"5", 0},      {L"20秒", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RedialIntervalSeconds(c.text), c.seconds) << c.text;
}

} // namespace

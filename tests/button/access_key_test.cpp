/*
 * Checks which letter of a caption AccessKeyOf takes as its access key, with doubled ampersands, a
 * trailing one and Chinese text among the cases.
 */
#include <gtest/gtest.h>

#include <optional>

#include "controls/button/button_access_key.h"

namespace tarvolin::controls {
namespace {

TEST(AccessKeyOf, TakesTheLetterAfterTheFirstSingleAmpersand) {
    // In "A&&B&C" the doubled ampersand is passed over and the single one gives C, expected in
    // lower case as 'c'.
    const std::pair<const wchar_t*, std::optional<wchar_t>> cases[] = {
        {L"E&xit", L'x'},        {L"&OK", L'o'},           {L"&&A", std::nullopt},
        {L"A&&B", std::nullopt}, {L"A&&B&C", L'c'},        {L"A&&B&&C&D", std::nullopt},
        {L"AB&", std::nullopt},  {L"A", std::nullopt},     {L"&", std::nullopt},
        {L"", std::nullopt},     {L"Close", std::nullopt}, {L"A&&B&", std::nullopt},
        {L"&a&b", L'a'},         {L"连接(&C)", L'c'},      {L"&连接", L'连'},
    };
    for (const auto& [caption, key] : cases)
        EXPECT_EQ(AccessKeyOf(caption), key) << caption;
}

} // namespace
} // namespace tarvolin::controls

/*
 * Covers the property bag's contract for stored control properties: keys are matched without
 * regard to case, a missing key yields the caller's default, and a stored value is converted to
 * the kind asked for or raises a numbered RuntimeError. Writing drops values equal to their
 * default, so a later read has to supply the same default to get the value back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "forms/error.h"
#include "forms/property_bag.h"

namespace {

using tarvolin::forms::FontDescription;
using tarvolin::forms::PictureRef;
using tarvolin::forms::PropertyBag;
using tarvolin::forms::RuntimeError;

// Runs the read and gives back the error number it raised, or 0 when it returned normally. Only
// RuntimeError is caught; another exception leaves this function and fails the test.
long ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

TEST(PropertyBag, MissingKeysReadAsTheirDefaults) {
    // One unrelated entry is present, so each read misses by its key and not because the bag is
    // empty.
    const PropertyBag bag{{L"tabcount", 6}};
    EXPECT_EQ(bag.ReadLong(L"ActiveTab", 7), 7);
    EXPECT_EQ(bag.ReadInteger(L"MousePointer", -3), -3);
    EXPECT_EQ(bag.ReadBoolean(L"ShowFocusRect", true), true);
    EXPECT_EQ(bag.ReadSingle(L"Size", 8.25f), 8.25f);
    EXPECT_EQ(bag.ReadDouble(L"Ratio", 0.1), 0.1);
    EXPECT_EQ(bag.ReadString(L"Caption", L"SkinButton"), L"SkinButton");
    EXPECT_EQ(bag.ReadColor(L"BackColor", 0x8000000F), 0x8000000Fu);
    EXPECT_EQ(bag.ReadFont(L"Font", {L"Tahoma", 8.25}), (FontDescription{L"Tahoma", 8.25}));
    // ReadPicture is given no default; a missing picture comes back as a reference that tests
    // false.
    EXPECT_FALSE(bag.ReadPicture(L"Picture"));
}

TEST(PropertyBag, KeysMatchWithoutRegardToCase) {
    PropertyBag bag{{L"tabcount", 6}, {L"tabcaption(0)", L"连接宽带"}, {L"UseMaskCOlor", true}};
    EXPECT_EQ(bag.ReadLong(L"TabCount", 3), 6);
    EXPECT_EQ(bag.ReadLong(L"TABCOUNT", 3), 6);
    EXPECT_EQ(bag.ReadString(L"TabCaption(0)", L"Tab0"), L"连接宽带");
    EXPECT_TRUE(bag.ReadBoolean(L"usemaskcolor", false));
    EXPECT_FALSE(bag.Contains(L"tabcaption(1)"));

    bag.Set(L"TabCount", 2); // replaces, does not add a second entry
    EXPECT_EQ(bag.Entries().size(), 3u);
    EXPECT_EQ(bag.ReadLong(L"tabcount", 3), 2);
}

TEST(PropertyBag, StoredValuesConvertToTheKindRead) {
    const PropertyBag bag{{L"minusone", -1},       {L"two", 2},          {L"yes", true},     {L"no", false},
                          {L"half", 2.5},          {L"oddhalf", 3.5},    {L"text", L" 12 "}, {L"truetext", L"True"},
                          {L"system", 0x8000000F}, {L"plain", 0x606060}, {L"fraction", 0.25}};
    EXPECT_TRUE(bag.ReadBoolean(L"minusone", false));
    // A number need not be -1 to read as True; 2 does as well.
    EXPECT_TRUE(bag.ReadBoolean(L"two", false));
    EXPECT_FALSE(bag.ReadBoolean(L"no", true));
    EXPECT_TRUE(bag.ReadBoolean(L"truetext", false));
    EXPECT_EQ(bag.ReadLong(L"yes", 0), -1); // True is -1
    EXPECT_EQ(bag.ReadInteger(L"yes", 0), -1);
    EXPECT_EQ(bag.ReadLong(L"no", 5), 0);
    // Conversion to a whole number rounds halves to even: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(bag.ReadLong(L"half", 0), 2);
    EXPECT_EQ(bag.ReadLong(L"oddhalf", 0), 4);
    // Text is converted as a number, with the spaces around it ignored.
    EXPECT_EQ(bag.ReadLong(L"text", 0), 12);
    EXPECT_EQ(bag.ReadDouble(L"two", 0), 2.0);
    EXPECT_EQ(bag.ReadSingle(L"fraction", 0), 0.25f);
    EXPECT_EQ(bag.ReadString(L"two", L""), L"2");
    EXPECT_EQ(bag.ReadString(L"yes", L""), L"True");
    EXPECT_EQ(bag.ReadString(L"fraction", L""), L"0.25");
    EXPECT_EQ(bag.ReadColor(L"system", 0), 0x8000000Fu);
    EXPECT_EQ(bag.ReadColor(L"plain", 0), 0x606060u);
    // The same 32 bits read as signed give -2147483633. A plain number outside the range, such as
    // the 3e9 in the next test, overflows instead.
    EXPECT_EQ(bag.ReadLong(L"system", 0), static_cast<std::int32_t>(0x8000000F)); // a colour reads by its bits
    EXPECT_EQ(bag.ReadColor(L"minusone", 0), 0xFFFFFFFFu);
}

TEST(PropertyBag, AValueThatDoesNotConvertRaisesTheRunTimesError) {
    // 40000 lies above the Integer limit of 32767 but fits a Long; 3e9 lies above the Long limit
    // of 2147483647, so it overflows both.
    const PropertyBag bag{{L"caption", L"连接"},
                          {L"big", 40000},
                          {L"huge", 3e9},
                          {L"font", FontDescription{L"宋体", 9}},
                          {L"picture", PictureRef{101}}};
    struct Case {
        const char* what;
        std::function<void()> read;
        long error;
    };
    // The reads capture the bag by reference and run only when ErrorOf calls them, so one case's
    // error does not stop the others.
    const Case cases[] = {
        {"text as Long", [&] { bag.ReadLong(L"caption", 0); }, tarvolin::forms::kTypeMismatch},
        {"text as Boolean", [&] { bag.ReadBoolean(L"caption", false); }, tarvolin::forms::kTypeMismatch},
        {"font as Long", [&] { bag.ReadLong(L"font", 0); }, tarvolin::forms::kTypeMismatch},
        {"Long as font", [&] { bag.ReadFont(L"big", {}); }, tarvolin::forms::kTypeMismatch},
        {"Long as picture", [&] { bag.ReadPicture(L"big"); }, tarvolin::forms::kTypeMismatch},
        {"picture as text", [&] { bag.ReadString(L"picture", L""); }, tarvolin::forms::kTypeMismatch},
        {"40000 as Integer", [&] { bag.ReadInteger(L"big", 0); }, tarvolin::forms::kOverflow},
        {"3e9 as Long", [&] { bag.ReadLong(L"huge", 0); }, tarvolin::forms::kOverflow},
        {"3e9 as Integer", [&] { bag.ReadInteger(L"huge", 0); }, tarvolin::forms::kOverflow},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf(c.read), c.error) << c.what;
    EXPECT_EQ(bag.ReadPicture(L"picture").resourceId, 101);
    EXPECT_EQ(bag.ReadFont(L"font", {}).name, L"宋体");
}

TEST(PropertyBag, WritesOmitValuesEqualToTheirDefault) {
    PropertyBag bag;
    // The value comes before its default: 5 differs from 1 and is stored, while the next three
    // equal their defaults and leave no entry.
    bag.Write(L"ButtonStyle", 5, 1);
    bag.Write(L"ShowFocusRect", false, false);
    bag.Write(L"Caption", std::wstring(L"SkinButton1"), L"SkinButton1");
    bag.Write(L"BackColor", 0x8000000Fu, 0x8000000Fu);
    bag.Write(L"Font", FontDescription{L"宋体", 9}, FontDescription{L"Tahoma", 8.25});
    // Asserted, not just expected, since the lines below index the first two entries.
    ASSERT_EQ(bag.Entries().size(), 2u);
    EXPECT_EQ(bag.Entries()[0].key, L"ButtonStyle");
    EXPECT_EQ(bag.Entries()[1].key, L"Font");

    // read with another default, an omitted caption comes back as that default
    EXPECT_EQ(bag.ReadString(L"caption", L"SkinButton"), L"SkinButton");
    EXPECT_EQ(bag.ReadLong(L"buttonstyle", 1), 5);

    // a later write of the default takes the earlier value out
    bag.Write(L"buttonstyle", 1, 1);
    EXPECT_FALSE(bag.Contains(L"ButtonStyle"));
    EXPECT_EQ(bag.ReadLong(L"ButtonStyle", 1), 1);
}

} // namespace

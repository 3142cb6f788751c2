// The frame's saved settings: what loads from a window table, what is written back, bad values, the
// setters' notices, and a new instance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/common/ole_color.h"
#include "tests/frame/frame_fixture.h"

namespace tarvolin::test {
namespace {

using forms::PropertyBag;

// Checks how the frame's fourteen settings pass between a property bag, the live control and a bag
// written back. A test builds a host from stored settings, reads the frame's properties into one
// record to compare whole, and often has the frame write itself into an empty bag whose keys show
// what was saved. A setting equal to its read default is left out of that bag, so both the key
// list and its order are part of what is expected. The button face colour is resolved at run time
// because it depends on the system's colours.
long ButtonFace() {
    return controls::OleColorToRgb(0x8000000F);
}

// The fourteen properties as one comparable record.
struct Values {
    // The order matters: the getters and the expected records fill this by position, and swapping
    // two members of the same type would still compile.
    std::int32_t themeColor, style, backColorStyle;
    bool maxButton, minButton, closeButton;
    std::int32_t windowState;
    bool changeAllBackgrounds;
    std::int32_t borderStyle;
    long customBackColor, colorFrom, colorTo;
    std::int16_t iconSize;
    bool titleBarShadow;
    bool operator==(const Values&) const = default;
};

// Takes a copy of the settings, so the record can outlive the host it was read from. Bar height
// and the dark and light colours are derived, so tests that need them compare them separately.
Values Of(const SkinFrame& f) {
    return {f.ThemeColor(),      f.Style(),           f.BackColorStyle(),       f.MaxButton(), f.MinButton(),
            f.CloseButton(),     f.WindowState(),     f.ChangeAllBackgrounds(), f.BorderStyle(),
            f.CustomBackColor(), f.ColorFrom(),       f.ColorTo(),              f.IconSize(),  f.TitleBarShadow()};
}

// Keeps the bag's own order and spelling, so an expected list fails on a reordered write as well
// as on a missing or extra key.
std::vector<std::wstring> Keys(const PropertyBag& bag) {
    std::vector<std::wstring> keys;
    for (const PropertyBag::Entry& entry : bag.Entries())
        keys.push_back(entry.key);
    return keys;
}

using FrameSettings = FrameTest;

TEST_F(FrameSettings, NothingStoredLoadsTheReadDefaultsAndWritesOnlyTheBackColour) {
    FrameHost host{PropertyBag{}};
    // The theme read from an empty bag is 6, while a newly added frame starts with 0; the last
    // test relies on that difference.
    const Values defaults{6, 0, 0, true, true, true, 0, false, 1, ButtonFace(), 0x404080, 0xC0E0FF, 16, true};
    EXPECT_EQ(Of(host.frame()), defaults);
    PropertyBag written;
    host.frame().WriteProperties(written);
    // held as RGB, the back colour never equals the system colour it is written against
    EXPECT_EQ(Keys(written), std::vector<std::wstring>{L"CustomBackColor"});
    EXPECT_EQ(written.ReadColor(L"CustomBackColor", 0), static_cast<forms::OleColor>(ButtonFace()));
}

TEST_F(FrameSettings, WhatIsWrittenLoadsBackTheSame) {
    // Thirteen values differ from their read defaults. MaxButton stays true because without it the
    // stored window state 2 would load as 0, and being the default it is the one key missing from
    // the written list.
    const PropertyBag stored{{L"themecolor", 5},          {L"colorfrom", 0x606060u},  {L"colorto", 0xFFFFFFu},
                             {L"style", 5},               {L"backcolorstyle", 2},     {L"borderstyle", 0},
                             {L"closebutton", false},     {L"maxbutton", true},       {L"minbutton", false},
                             {L"windowstate", 2},         {L"custombackcolor", 0xD8E9ECu}, {L"iconsize", 20},
                             {L"changeallbackgrounds", true}, {L"titlebarshadow", false}};
    PropertyBag written;
    Values loaded{};
    {
        // The first host is gone before the second loads, so only the bag carries the settings
        // across.
        FrameHost host{stored};
        loaded = Of(host.frame());
        host.frame().WriteProperties(written);
    }
    EXPECT_EQ(loaded, (Values{5, 5, 2, true, false, false, 2, true, 0, 0xD8E9EC, 0x606060, 0xFFFFFF, 20, false}));
    EXPECT_EQ(Keys(written), (std::vector<std::wstring>{L"ColorFrom", L"ColorTo", L"ThemeColor", L"BackColorStyle",
                                                        L"BorderStyle", L"CloseButton", L"MinButton", L"WindowState",
                                                        L"CustomBackColor", L"Style", L"IconSize",
                                                        L"ChangeAllBackgrounds", L"TitleBarShadow"}));
    FrameHost again{written};
    EXPECT_EQ(Of(again.frame()), loaded);
}

TEST_F(FrameSettings, WithoutAMaximizeButtonTheFrameLoadsInTheNormalState) {
    for (const std::int32_t stored : {1, 2}) {
        FrameHost host{PropertyBag{{L"maxbutton", false}, {L"windowstate", stored}}};
        EXPECT_EQ(host.frame().WindowState(), 0) << stored;
        host.Show();
        EXPECT_FALSE(IsIconic(host.form().hWnd())) << stored;
    }
    // The counterpart: with the maximize button left at its default of true, the same stored 1
    // does minimise the window.
    FrameHost minimised{PropertyBag{{L"windowstate", 1}}};
    minimised.Show();
    EXPECT_TRUE(IsIconic(minimised.form().hWnd()));
}

// A value outside its list loads as stored, and a frame loaded with it agrees with one that was given
// it through its property: the same values, bar height, colour pair and pixels.
TEST_F(FrameSettings, ValuesOutOfRangeLoadAsStoredAndAsTheirSetterLeavesThem) {
    struct Case {
        const wchar_t* key;
        std::int32_t value;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*set)(SkinFrame&, std::int32_t);
    };
    const auto theme = [](SkinFrame& f, std::int32_t v) { f.SetThemeColor(v); };
    const auto style = [](SkinFrame& f, std::int32_t v) { f.SetStyle(v); };
    const auto back = [](SkinFrame& f, std::int32_t v) { f.SetBackColorStyle(v); };
    const auto border = [](SkinFrame& f, std::int32_t v) { f.SetBorderStyle(v); };
    const auto state = [](SkinFrame& f, std::int32_t v) { f.SetWindowState(v); };
    const auto icon = [](SkinFrame& f, std::int32_t v) { f.SetIconSize(static_cast<std::int16_t>(v)); };
    const Case cases[] = {
        {L"themecolor", 9, theme},   {L"themecolor", -1, theme},   {L"style", -1, style},
        {L"style", 6, style},        {L"backcolorstyle", 3, back}, {L"backcolorstyle", -1, back},
        {L"borderstyle", 2, border}, {L"borderstyle", -1, border}, {L"windowstate", 3, state},
        {L"windowstate", -2, state}, {L"iconsize", 0, icon},       {L"iconsize", -5, icon},
        {L"iconsize", 60, icon},     {L"iconsize", 600, icon},
    };
    // With a bar 31 pixels high these fall on its upper and lower part, the left border, the
    // middle of the client area and near its bottom right corner.
    const int points[][2] = {{150, 5}, {150, 20}, {1, 100}, {150, 100}, {290, 190}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.key, c.key + wcslen(c.key)) << " " << c.value);
        PropertyBag stored;
        stored.Set(c.key, c.value);
        FrameHost loaded{stored};
        // Starts from an empty bag, so the setter's value is the only thing that could make the
        // two frames differ.
        FrameHost set{PropertyBag{}};
        c.set(set.frame(), c.value);

        PropertyBag written;
        loaded.frame().WriteProperties(written);
        // The fallback 12345 is none of the tested values, so a key that was not written fails
        // here.
        EXPECT_EQ(written.ReadLong(c.key, 12345), c.value) << "read back as stored";
        EXPECT_EQ(Of(loaded.frame()), Of(set.frame()));
        EXPECT_EQ(loaded.frame().TitleBarHeight(), set.frame().TitleBarHeight());
        EXPECT_EQ(loaded.frame().DarkColor(), set.frame().DarkColor());
        EXPECT_EQ(loaded.frame().LightColor(), set.frame().LightColor());
        for (const auto& p : points)
            EXPECT_EQ(loaded.At(p[0], p[1]), set.At(p[0], p[1])) << p[0] << ", " << p[1];
    }
}

TEST_F(FrameSettings, AStoredIconSizeThatNoSixteenBitSizeHoldsLoadsAsTheDefault) {
    // Cut to sixteen bits these would become 4464 and 25536, both believable sizes, so getting 16
    // shows that the range is tested before narrowing.
    for (const std::int32_t stored : {70000, -40000}) {
        FrameHost host{PropertyBag{{L"iconsize", stored}}};
        EXPECT_EQ(host.frame().IconSize(), 16) << stored;
    }
    // The upper limit itself still fits and is kept.
    FrameHost largest{PropertyBag{{L"iconsize", 32767}}};
    EXPECT_EQ(largest.frame().IconSize(), 32767);
}

TEST_F(FrameSettings, ThemeStyleAndIconSizeIgnoreTheirValueTheOthersActInFull) {
    FrameHost host{HouseLook()};
    SkinFrame& frame = host.frame();
    std::vector<std::wstring> notices;
    // Connected after the host has loaded, so only the setter calls below are recorded.
    frame.PropertyChangedNotice.Connect([&](const std::wstring& name) { notices.push_back(name); });
    frame.SetThemeColor(5);
    frame.SetStyle(5);
    frame.SetIconSize(16);
    EXPECT_TRUE(notices.empty());
    // These setters raise their notice without comparing first, in call order; ColorTo, for one,
    // is given the white it already has.
    frame.SetTitleBarShadow(true);
    frame.SetBorderStyle(1);
    frame.SetCustomBackColor(0xD8E9EC);
    frame.SetColorTo(0xFFFFFF);
    EXPECT_EQ(notices, (std::vector<std::wstring>{L"TitleBarShadow", L"BorderStyle", L"CustomBackColor", L"ColorTo"}));

    // The dark colour is expected unwashed although the host was never activated: a custom colour
    // shows as given until the next activation change.
    frame.SetColorFrom(0x80000005); // a system colour is kept as its RGB value, and shows at once
    EXPECT_EQ(frame.ColorFrom(), static_cast<long>(GetSysColor(COLOR_WINDOW)));
    EXPECT_EQ(frame.DarkColor(), static_cast<long>(GetSysColor(COLOR_WINDOW)));
}

TEST_F(FrameSettings, ANewInstanceTakesItsOwnValuesAndMakesTheHostBorderless) {
    forms::Form form{L"Plain"};
    RegisterTestFrame();
    form.Load();
    // Set before the frame is added, so the borderless style found below can only come from adding
    // it.
    form.SetBorderStyle(forms::BorderStyle::Sizable);
    auto& frame = static_cast<SkinFrame&>(form.AddControl(NewTestFrame(), L"SkinFrame1"));
    EXPECT_EQ(Of(frame), (Values{0, 0, 0, true, true, true, 0, false, 1, ButtonFace(), 0x404080, 0xC0E0FF, 16, true}));
    EXPECT_EQ(form.GetBorderStyle(), forms::BorderStyle::None);
    EXPECT_EQ(frame.GetAlign(), forms::Align::Top);
    EXPECT_EQ(frame.Width(), form.ScaleWidth());
    EXPECT_EQ(frame.TitleBarHeight(), 30);
    EXPECT_FALSE(frame.Hooked()); // hooks come with stored settings at run time
    PropertyBag written;
    frame.WriteProperties(written);
    // Theme 0 has to be written because a missing key would load as 6; the other settings already
    // match their read defaults.
    EXPECT_EQ(Keys(written), (std::vector<std::wstring>{L"ThemeColor", L"CustomBackColor"}));
    form.Unload();
}

} // namespace
} // namespace tarvolin::test

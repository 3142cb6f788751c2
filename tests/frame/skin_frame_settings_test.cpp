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

long ButtonFace() {
    return controls::OleColorToRgb(0x8000000F);
}

// The fourteen properties as one comparable record.
struct Values {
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

Values Of(const SkinFrame& f) {
    return {f.ThemeColor(),      f.Style(),           f.BackColorStyle(),       f.MaxButton(), f.MinButton(),
            f.CloseButton(),     f.WindowState(),     f.ChangeAllBackgrounds(), f.BorderStyle(),
            f.CustomBackColor(), f.ColorFrom(),       f.ColorTo(),              f.IconSize(),  f.TitleBarShadow()};
}

std::vector<std::wstring> Keys(const PropertyBag& bag) {
    std::vector<std::wstring> keys;
    for (const PropertyBag::Entry& entry : bag.Entries())
        keys.push_back(entry.key);
    return keys;
}

using FrameSettings = FrameTest;

TEST_F(FrameSettings, NothingStoredLoadsTheReadDefaultsAndWritesOnlyTheBackColour) {
    FrameHost host{PropertyBag{}};
    const Values defaults{6, 0, 0, true, true, true, 0, false, 1, ButtonFace(), 0x404080, 0xC0E0FF, 16, true};
    EXPECT_EQ(Of(host.frame()), defaults);
    PropertyBag written;
    host.frame().WriteProperties(written);
    // held as RGB, the back colour never equals the system colour it is written against
    EXPECT_EQ(Keys(written), std::vector<std::wstring>{L"CustomBackColor"});
    EXPECT_EQ(written.ReadColor(L"CustomBackColor", 0), static_cast<forms::OleColor>(ButtonFace()));
}

TEST_F(FrameSettings, WhatIsWrittenLoadsBackTheSame) {
    const PropertyBag stored{{L"themecolor", 5},          {L"colorfrom", 0x606060u},  {L"colorto", 0xFFFFFFu},
                             {L"style", 5},               {L"backcolorstyle", 2},     {L"borderstyle", 0},
                             {L"closebutton", false},     {L"maxbutton", true},       {L"minbutton", false},
                             {L"windowstate", 2},         {L"custombackcolor", 0xD8E9ECu}, {L"iconsize", 20},
                             {L"changeallbackgrounds", true}, {L"titlebarshadow", false}};
    PropertyBag written;
    Values loaded{};
    {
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
    FrameHost minimised{PropertyBag{{L"windowstate", 1}}};
    minimised.Show();
    EXPECT_TRUE(IsIconic(minimised.form().hWnd()));
}

TEST_F(FrameSettings, ValuesOutOfRangeLoadAsTheReadDefaultOrTheNearestSoundSize) {
    struct Case {
        const wchar_t* key;
        std::int32_t stored;
        std::int32_t (*read)(const SkinFrame&);
        std::int32_t loaded;
    };
    const auto theme = [](const SkinFrame& f) { return f.ThemeColor(); };
    const auto style = [](const SkinFrame& f) { return f.Style(); };
    const auto icon = [](const SkinFrame& f) { return static_cast<std::int32_t>(f.IconSize()); };
    const auto back = [](const SkinFrame& f) { return f.BackColorStyle(); };
    const auto border = [](const SkinFrame& f) { return f.BorderStyle(); };
    const auto state = [](const SkinFrame& f) { return f.WindowState(); };
    const Case cases[] = {
        {L"themecolor", 9, theme, 6},      {L"themecolor", -1, theme, 6},  {L"style", -1, style, 0},
        {L"style", 6, style, 0},           {L"iconsize", 0, icon, 1},      {L"iconsize", 5000, icon, 48},
        {L"iconsize", 70000, icon, 48},    {L"iconsize", 10, icon, 10},    {L"backcolorstyle", 3, back, 0},
        {L"borderstyle", 2, border, 1},    {L"windowstate", 3, state, 0},  {L"windowstate", -2, state, 0},
    };
    for (const Case& c : cases) {
        PropertyBag stored;
        stored.Set(c.key, c.stored);
        FrameHost host{stored};
        EXPECT_EQ(c.read(host.frame()), c.loaded) << std::string(c.key, c.key + wcslen(c.key)) << " " << c.stored;
        EXPECT_GE(host.frame().TitleBarHeight(), 16); // a bar that shows its icon and no more
        EXPECT_LE(host.frame().TitleBarHeight(), 63);
    }
}

TEST_F(FrameSettings, ThemeStyleAndIconSizeIgnoreTheirValueTheOthersActInFull) {
    FrameHost host{HouseLook()};
    SkinFrame& frame = host.frame();
    std::vector<std::wstring> notices;
    frame.PropertyChangedNotice.Connect([&](const std::wstring& name) { notices.push_back(name); });
    frame.SetThemeColor(5);
    frame.SetStyle(5);
    frame.SetIconSize(16);
    EXPECT_TRUE(notices.empty());
    frame.SetTitleBarShadow(true);
    frame.SetBorderStyle(1);
    frame.SetCustomBackColor(0xD8E9EC);
    frame.SetColorTo(0xFFFFFF);
    EXPECT_EQ(notices, (std::vector<std::wstring>{L"TitleBarShadow", L"BorderStyle", L"CustomBackColor", L"ColorTo"}));

    frame.SetColorFrom(0x80000005); // a system colour is kept as its RGB value, and shows at once
    EXPECT_EQ(frame.ColorFrom(), static_cast<long>(GetSysColor(COLOR_WINDOW)));
    EXPECT_EQ(frame.DarkColor(), static_cast<long>(GetSysColor(COLOR_WINDOW)));
}

TEST_F(FrameSettings, ANewInstanceTakesItsOwnValuesAndMakesTheHostBorderless) {
    forms::Form form{L"Plain"};
    RegisterTestFrame();
    form.Load();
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
    EXPECT_EQ(Keys(written), (std::vector<std::wstring>{L"ThemeColor", L"CustomBackColor"}));
    form.Unload();
}

} // namespace
} // namespace tarvolin::test

/*
 * Checks the tab strip's colour arithmetic, and how the strip picks its theme and colours from the
 * Windows version and visual style. The arithmetic is tested on plain values first, and theme
 * four's test then uses it to work out what to expect. Answers puts fixed replies in place of the
 * system queries, so the detection tests do not depend on the machine they run on. Colours are
 * either 0x00BBGGRR values or system colour indexes with the top bit set; the latter follow the
 * user's settings, so they are compared by index or with GetSysColor.
 */
#include <gtest/gtest.h>

#include "controls/tabstrip/paint/tab_colors.h"
#include "tests/tabstrip/fake_strip_site.h"

namespace tarvolin::test {
namespace {

using controls::tabstrip::BlendColors;
using controls::tabstrip::GetRGBFromOLE;
using controls::tabstrip::OffsetColor;
using controls::tabstrip::OsVersion;
using controls::tabstrip::SystemColor;
using controls::tabstrip::SystemQueries;

// Red goes in the low byte, so Rgb(64, 0, 191) is 0xBF0040. Nothing is masked: a channel above 255
// would spill into the next one.
constexpr long Rgb(long r, long g, long b) {
    return r | (g << 8) | (b << 16);
}

// Each channel moves on its own: 0xFB - 48 is 0xCB and 0xFD - 48 is 0xCD, while 0x9B - 192 falls
// below zero and stops at 0. 0x80000099 names no system colour, so it counts as black and 5 is
// added to that.
TEST(Colors, OffsetMovesEveryChannelAndClamps) {
    const struct {
        OleColor color;
        long offset, rgb;
    } cases[] = {
        {0xFBFDFB, -48, 0xCBCDCB}, {0x9B9C91, -192, 0},      {0xFFFFFF, -192, 0x3F3F3F},
        {0x123456, 512, 0xFFFFFF}, {0x102030, 16, 0x203040}, {0x80000099, 5, 0x050505},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OffsetColor(c.color, c.offset), c.rgb) << std::hex << c.color;
    EXPECT_EQ(OffsetColor(SystemColor(COLOR_BTNFACE), 0), static_cast<long>(GetSysColor(COLOR_BTNFACE)));
}

// A channel is (a * weight + b * (255 - weight)) / 255, rounded. With weight 64, red is 255 * 64 /
// 255 = 64 and blue is 255 * 191 / 255 = 191.
TEST(Colors, BlendWeighsTheFirstColourByWeightOver255) {
    const struct {
        long a, b, weight, rgb;
    } cases[] = {
        {0xFFFFFF, 0x000000, 128, 0x808080},
        {Rgb(255, 0, 0), Rgb(0, 0, 255), 255, Rgb(255, 0, 0)},
        {Rgb(255, 0, 0), Rgb(0, 0, 255), 0, Rgb(0, 0, 255)},
        {Rgb(255, 0, 0), Rgb(0, 0, 255), 64, Rgb(64, 0, 191)},
        {Rgb(255, 0, 0), Rgb(0, 0, 255), 256 + 64, Rgb(64, 0, 191)}, // only the low byte counts
        {Rgb(1, 0, 0), 0, 128, Rgb(1, 0, 0)},                        // 0.50196 of 1 rounds up
        {Rgb(3, 0, 0), Rgb(2, 0, 0), 0, Rgb(2, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BlendColors(c.a, c.b, c.weight), c.rgb) << c.weight;
}

TEST(Colors, TranslationGivesBlackForWhatItCannotTranslate) {
    EXPECT_EQ(GetRGBFromOLE(0x80000099), 0);
    EXPECT_EQ(GetRGBFromOLE(0x12345678), 0);
    EXPECT_EQ(GetRGBFromOLE(0x00F4F4F4), 0xF4F4F4);
    EXPECT_EQ(GetRGBFromOLE(SystemColor(COLOR_INACTIVECAPTION)), static_cast<long>(GetSysColor(COLOR_INACTIVECAPTION)));
    // the channel readers take the value as it is
    EXPECT_EQ(controls::tabstrip::pGetGValue(0x80000012), 0);
    // Translated, this value would be the system colour with index 0x12; here its low byte is
    // simply the red channel.
    EXPECT_EQ(controls::tabstrip::pGetRValue(0x80000012), 0x12);
    EXPECT_EQ(controls::tabstrip::pGetBValue(0x00ABCDEF), 0xAB);
}

// The replies are captured by value because the strip may ask long after this function has
// returned. The name is written even when the answer is a failure.
SystemQueries Answers(OsVersion version, bool themed = true, std::wstring name = L"NormalColor") {
    SystemQueries queries;
    queries.version = [version] { return version; };
    queries.theme_color_name = [themed, name](std::wstring& out) {
        out = name;
        return themed;
    };
    return queries;
}

const OsVersion kXpSp2{true, 5, 1, 2600, 2};

// XP here means a successful query, version 5.1, build 2600 or later (2599 fails, 2700 passes) and
// a service pack above 1.
TEST(VisualStyles, OnlyWindowsXpCountsAsXp) {
    const struct {
        OsVersion version;
        bool xp;
    } cases[] = {
        {kXpSp2, true},
        {{true, 5, 1, 2700, 2}, true},
        {{true, 5, 1, 2599, 2}, false},
        {{true, 5, 0, 2195, 2}, false}, // Windows 2000
        {{true, 5, 2, 3790, 2}, false}, // Server 2003
        {{true, 6, 0, 6000, 2}, false}, // Vista
        {{true, 5, 1, 2600, 1}, false},
        {{false, 5, 1, 2600, 2}, false}, // the query failed
    };
    for (const auto& c : cases) {
        FakeSite site;
        TabStrip strip(site, Answers(c.version));
        EXPECT_EQ(strip.IsWinXP(), c.xp) << c.version.major << "." << c.version.minor << "." << c.version.build;
        if (!c.xp) {
            // Answers still reports the NormalColor style for these versions, so "None" shows that
            // the version alone rules it out.
            EXPECT_EQ(strip.GetThemeInfo(), L"None");
        }
    }
}

// The length of 10 keeps two nulls after the 8 letters of "Metallic", as in a name read from a
// fixed buffer, and they must be cut off. A blank name means no style, which is told apart from a
// failed query.
TEST(VisualStyles, ThemeInfoIsTheColourSchemeName) {
    const struct {
        bool themed;
        std::wstring name, info;
    } cases[] = {
        {true, L"NormalColor", L"NormalColor"},
        {true, std::wstring(L"Metallic\0\0", 10), L"Metallic"},
        {true, L"", L"None"},
        {true, L"   ", L"None"},
        {false, L"", L"UxTheme_Error"},
    };
    for (const auto& c : cases) {
        FakeSite site;
        TabStrip strip(site, Answers(kXpSp2, c.themed, c.name));
        EXPECT_EQ(strip.GetThemeInfo(), c.info);
    }
}

TEST(VisualStyles, DetectionPicksThemeOneOnXpAndKeepsItWhenTurnedOff) {
    FakeSite site;
    TabStrip strip(site, Answers(kXpSp2));
    strip.UserControl_InitProperties();
    site.notices.clear();
    strip.SetUseThemeDetection(true);
    EXPECT_EQ(strip.TabTheme(), 1);
    EXPECT_EQ(strip.OuterBorderColor(), 0x9B9C91u); // with theme 1's scheme
    // The order shows that the theme changes before the detection property is announced.
    EXPECT_EQ(site.notices, (std::vector<std::wstring>{L"TabTheme", L"UseThemeDetection"}));
    strip.SetUseThemeDetection(false);
    EXPECT_EQ(strip.TabTheme(), 1);

    FakeSite vista;
    TabStrip other(vista, Answers({true, 6, 0, 6000, 2}));
    other.UserControl_InitProperties();
    // Theme 3 is set first so that the 0 below can only come from the detection.
    other.SetTabTheme(3);
    other.SetUseThemeDetection(true);
    EXPECT_EQ(other.TabTheme(), 0);
}

TEST(VisualStyles, ARefreshFollowsTheStyleWithoutTouchingTheColours) {
    for (bool themed : {true, false}) {
        FakeSite site;
        TabStrip strip(site, Answers(kXpSp2, true, themed ? L"NormalColor" : L""));
        // The stored theme 3 is neither of the expected results, so the number checked below must
        // come from the style and not from the bag.
        strip.UserControl_ReadProperties(forms::PropertyBag{{L"usethemedetection", true}, {L"tabtheme", 3}});
        const OleColor border = strip.OuterBorderColor();
        strip.Refresh();
        EXPECT_EQ(strip.TabTheme(), themed ? 1 : 0);
        EXPECT_EQ(strip.OuterBorderColor(), border);
        EXPECT_TRUE(site.notices.empty());
    }
}

TEST(Themes, SchemesWriteTheirColoursAndKeepTheRest) {
    FakeSite site;
    TabStrip strip(site);
    strip.UserControl_InitProperties();
    strip.SetTabTheme(2); // the main window's
    EXPECT_EQ(strip.ActiveTabBackStartColor(), SystemColor(COLOR_BTNFACE));
    EXPECT_EQ(strip.InActiveTabBackEndColor(), SystemColor(COLOR_3DLIGHT));
    EXPECT_EQ(strip.InActiveTabForeColor(), SystemColor(COLOR_GRAYTEXT));
    EXPECT_EQ(strip.TabStripBackColor(), SystemColor(COLOR_3DLIGHT));
    EXPECT_EQ(strip.OuterBorderColor(), SystemColor(COLOR_BTNHIGHLIGHT));

    // Written after theme 2, these three values show which colours theme 3 leaves alone.
    strip.SetActiveTabBackEndColor(0xF4F4F4);
    strip.SetTopLeftInnerBorderColor(1);
    strip.SetHoverColor(2);
    strip.SetTabTheme(3);
    EXPECT_EQ(strip.ActiveTabBackStartColor(), 0xF8F8F8u);
    EXPECT_EQ(strip.ActiveTabForeColor(), 0xA76D50u);
    EXPECT_EQ(strip.ActiveTabBackEndColor(), 0xF4F4F4u); // theme 3 keeps these
    EXPECT_EQ(strip.TopLeftInnerBorderColor(), 1u);
    EXPECT_EQ(strip.HoverColor(), 2u);

    strip.SetOuterBorderColor(3);
    strip.SetTabTheme(7); // no scheme at all
    EXPECT_EQ(strip.OuterBorderColor(), 3u);
    strip.SetTabTheme(3); // even the same number again replaces the scheme
    // Without this change, a second SetTabTheme(3) that did nothing would still pass.
    strip.SetOuterBorderColor(4);
    strip.SetTabTheme(3);
    EXPECT_EQ(strip.OuterBorderColor(), 0x909090u);
}

TEST(Themes, ThemeFourDerivesHoverAndFocusFromTheInactiveTitleBar) {
    FakeSite site;
    TabStrip strip(site);
    strip.UserControl_InitProperties();
    // Detection and the picture size are moved off the values expected below, so that the checks
    // show theme 4 putting them back.
    strip.SetUseThemeDetection(true);
    strip.SetPictureSize(1);
    strip.SetTabTheme(4);
    // The title bar colour differs between machines, so the expected value is computed: 16 up in
    // each channel for hover, 16 down for focus.
    EXPECT_EQ(strip.HoverColor(), static_cast<OleColor>(OffsetColor(SystemColor(COLOR_INACTIVECAPTION), 16)));
    EXPECT_EQ(strip.FocusedColor(), static_cast<OleColor>(OffsetColor(SystemColor(COLOR_INACTIVECAPTION), -16)));
    EXPECT_EQ(strip.PictureMaskColor(), 0xFF00FFu);
    EXPECT_EQ(strip.PictureSize(), 0);
    EXPECT_FALSE(strip.UseThemeDetection());
    EXPECT_EQ(strip.DisabledTabForeColor(), 0xA0A0A0u);
}

TEST(Themes, ResetAllColorsAppliesTheSchemeOnce) {
    FakeSite site;
    TabStrip strip(site);
    strip.UserControl_InitProperties();
    strip.SetTabTheme(1);
    strip.SetActiveTabBackStartColor(5);
    strip.SetFocusedColor(6);
    site.notices.clear();
    strip.ResetAllColors();
    EXPECT_EQ(strip.ActiveTabBackStartColor(), 0xFBFDFBu);
    EXPECT_EQ(strip.FocusedColor(), 0xEE8269u);
    // Unlike SetTabTheme, the reset announces no property change, though it rewrites the colours.
    EXPECT_TRUE(site.notices.empty());
}

} // namespace
} // namespace tarvolin::test

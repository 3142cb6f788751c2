// The frame's colour pair: the fixed themes, the custom pair, the visual style's, and the wash while
// the host is inactive.
#include <gtest/gtest.h>

#include "controls/frame/frame_themes.h"
#include "tests/frame/frame_fixture.h"

namespace tarvolin::test {
namespace {

using controls::frame::ThemePair;

class FrameThemes : public FrameTest {
protected:
    static ThemePair Pair(const SkinFrame& frame) { return {frame.DarkColor(), frame.LightColor()}; }
};

TEST_F(FrameThemes, EachThemeHasItsPairActiveAndWashedOutInactive) {
    struct Case {
        std::int32_t theme;
        ThemePair active, inactive;
    };
    const Case cases[] = {
        {0, {0x9C6113, 0xFEECDD}, {0xB5894F, 0xFEF1E6}},
        {1, {0x6F5F5F, 0xFBF4F4}, {0x948888, 0xFCF7F7}},
        {2, {0x385D3F, 0xE1F9F7}, {0x6B8670, 0xE9FBF9}},
        {3, {0x486B62, 0xF2F8F8}, {0x77918A, 0xF5FAFA}},
        {4, {0x1E5B75, 0xA5EFFF}, {0x578598, 0xBCF3FF}},
        {5, {0x606060, 0xFFFFFF}, {0x898989, 0xFFFFFF}}, // the house look
        {6, {0x9C6113, 0xFEECDD}, {0xB5894F, 0xFEF1E6}}, // no visual style: the first pair
    };
    for (const Case& c : cases) {
        FrameHost host{forms::PropertyBag{{L"themecolor", c.theme}, {L"colorfrom", 0x606060u}, {L"colorto", 0xFFFFFFu}}};
        EXPECT_EQ(Pair(host.frame()), c.inactive) << c.theme << " until the first activation";
        host.Activate(true);
        EXPECT_EQ(Pair(host.frame()), c.active) << c.theme;
        host.Activate(false);
        EXPECT_EQ(Pair(host.frame()), c.inactive) << c.theme;
    }
}

TEST_F(FrameThemes, AThemeOutsideTheListKeepsThePairItHad) {
    FrameHost host{forms::PropertyBag{{L"themecolor", 3}}};
    host.Activate(true);
    host.frame().SetThemeColor(7);
    EXPECT_EQ(host.frame().ThemeColor(), 7);
    EXPECT_EQ(Pair(host.frame()), (ThemePair{0x486B62, 0xF2F8F8}));
}

TEST_F(FrameThemes, TheVisualStylesSchemeChoosesThePairAndAnUnknownOneGivesAFreshFrameTheFirst) {
    struct Case {
        StyleAnswers style;
        ThemePair pair;
    };
    const ThemePair first{0x9C6113, 0xFEECDD};
    const Case cases[] = {
        {{true, true, L"NormalColor"}, first},
        {{true, true, L"Metallic"}, {0x6F5F5F, 0xFBF4F4}},
        {{true, true, L"HomeStead"}, {0x385D3F, 0xE1F9F7}},
        {{true, true, L"metallic"}, first}, // names match whole and by case
        {{true, true, L"Royale"}, first},   // a fresh frame has no pair to keep: black would hide its caption
        {{true, true, L""}, first},
        {{true, false, L"Metallic"}, first}, // no "ExplorerBar" data: "Classic"
    };
    for (const Case& c : cases) {
        VisualStyle() = c.style;
        FrameHost host{forms::PropertyBag{{L"themecolor", 6}}};
        host.Activate(true);
        EXPECT_EQ(Pair(host.frame()), c.pair) << std::string(c.style.name.begin(), c.style.name.end());
    }
}

// A scheme of another name leaves the pair the frame had: the one of an earlier theme, or of the
// scheme before.
TEST_F(FrameThemes, AnUnknownSchemeKeepsThePairThatWasSet) {
    const ThemePair third{0x486B62, 0xF2F8F8}, metallic{0x6F5F5F, 0xFBF4F4};
    VisualStyle() = {true, true, L"Royale"};
    FrameHost host{forms::PropertyBag{{L"themecolor", 3}}};
    host.Activate(true);
    host.frame().SetThemeColor(6);
    EXPECT_EQ(Pair(host.frame()), third);
    VisualStyle() = {true, false, L""}; // no "ExplorerBar" data: "Classic"
    host.SendHost(WM_SYSCOLORCHANGE);
    EXPECT_EQ(Pair(host.frame()), third);
    VisualStyle() = {false, true, L"Royale"};
    host.SendHost(WM_SYSCOLORCHANGE);
    EXPECT_EQ(Pair(host.frame()), (ThemePair{0x9C6113, 0xFEECDD})) << "without visual styles the first pair";

    VisualStyle() = {true, true, L"Metallic"};
    FrameHost automatic{forms::PropertyBag{{L"themecolor", 6}}};
    automatic.Activate(true);
    EXPECT_EQ(Pair(automatic.frame()), metallic);
    VisualStyle().name = L"Royale"; // the user picks another scheme
    automatic.SendHost(WM_SYSCOLORCHANGE);
    EXPECT_EQ(Pair(automatic.frame()), metallic);
}

// A frame whose theme selects no pair and that never had one paints its bar in the first pair, not
// black: its caption stays readable.
TEST_F(FrameThemes, AFreshFrameWithoutAPairToKeepPaintsItsBarInTheFirstPair) {
    const ThemePair first{0x9C6113, 0xFEECDD};
    VisualStyle() = {true, true, L"Royale"};
    for (const std::int32_t theme : {6, 7, -1}) {
        FrameHost host{forms::PropertyBag{{L"themecolor", theme}}, {}, L"Tarvolin"};
        host.Activate(true);
        EXPECT_EQ(Pair(host.frame()), first) << theme;
        // a black pair paints bar and caption alike black
        const int H = host.frame().TitleBarHeight();
        int black = 0;
        for (int x = 3; x < 220; ++x)
            for (int y = 0; y < H; ++y)
                black += host.At(x, y) == 0x000000u;
        EXPECT_EQ(black, 0) << theme;
    }
}

TEST_F(FrameThemes, TheCustomPairShowsUnwashedUntilTheNextActivationChange) {
    FrameHost host{HouseLook()};
    EXPECT_EQ(Pair(host.frame()), (ThemePair{0x898989, 0xFFFFFF}));
    host.frame().SetColorTo(0x00FF00);
    EXPECT_EQ(host.frame().LightColor(), 0x00FF00);
    host.Activate(false);
    EXPECT_EQ(host.frame().LightColor(), 0x41FF41);
}

} // namespace
} // namespace tarvolin::test

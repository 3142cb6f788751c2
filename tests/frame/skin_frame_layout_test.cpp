// The bar's height from the frame's font and icon size, and the host layout that follows it: the
// contained controls kept clear of the bar, the host grown or shrunk by as much, the backgrounds.
#include <gtest/gtest.h>

#include "forms/intrinsic/label.h"
#include "forms/intrinsic/text_box.h"
#include "tests/frame/frame_fixture.h"
#include "tests/support/pixels.h"

namespace tarvolin::test {
namespace {

using forms::PropertyBag;

class FrameLayout : public FrameTest {
protected:

    static std::vector<forms::ControlDefinition> ThreeLabels() {
        return {Inside(L"Label", L"Label1", 30), Inside(L"Label", L"Label2", 60), Inside(L"Label", L"Label3", 80)};
    }
    static double TopOf(FrameHost& host, const wchar_t* name) { return host.form().FindControl(name)->Top(); }
};

TEST_F(FrameLayout, TheBarIs31PixelsHighInTheHouseFontAndInTahoma) {
    struct Case {
        const wchar_t* font;
        double size;
    };
    for (const Case& c : {Case{L"宋体", 9}, Case{L"Tahoma", 8.25}}) {
        FrameHost host{HouseLook(), {}, L"", c.font, c.size};
        EXPECT_EQ(host.frame().TitleBarHeight(), 31) << c.size;
        host.frame().SetStyle(1);
        EXPECT_EQ(host.frame().TitleBarHeight(), 41) << c.size;
    }
    FrameHost host{PropertyBag{{L"iconsize", 1}}};
    SIZE text{};
    GetTextExtentPoint32W(host.frame().SurfaceDC(), L"H", 1, &text);
    EXPECT_EQ(host.frame().TitleBarHeight(), text.cy + 10) << "without an icon to hold, the text sets it";
}

TEST_F(FrameLayout, StyleOneAddsTenPixelsToTheHostAndItsControlsAndOtherStylesTakeThemBack) {
    FrameHost host{PropertyBag{}, ThreeLabels()};
    const double height = host.form().Height(), top = TopOf(host, L"Label1"), third = TopOf(host, L"Label3");
    struct Step {
        std::int32_t style;
        double moved;
    };
    for (const Step& step : {Step{1, 150}, Step{4, 0}, Step{0, 0}, Step{1, 150}, Step{1, 150}, Step{5, 0}}) {
        host.frame().SetStyle(step.style);
        EXPECT_EQ(host.form().Height(), height + step.moved) << step.style;
        EXPECT_EQ(TopOf(host, L"Label1"), top + step.moved) << step.style;
        EXPECT_EQ(TopOf(host, L"Label3"), third + step.moved) << step.style;
    }
}

TEST_F(FrameLayout, AStoredStyleOneLayoutIsTakenAsFitting) {
    FrameHost host{PropertyBag{{L"style", 1}}, ThreeLabels()};
    const double height = host.form().Height(), top = TopOf(host, L"Label1");
    EXPECT_EQ(host.frame().TitleBarHeight(), 41);
    host.frame().SetStyle(0);
    EXPECT_EQ(host.form().Height(), height - 150);
    EXPECT_EQ(TopOf(host, L"Label1"), top - 150);
}

TEST_F(FrameLayout, ANewIconSizeKeepsTheTopmostControlTwentyPixelsBelowTheBar) {
    FrameHost host{PropertyBag{{L"iconsize", 14}}, ThreeLabels()};
    ASSERT_EQ(host.frame().TitleBarHeight(), 29); // the icon's 14 + 15 is more than the text needs
    const double height = host.form().Height();
    host.frame().SetIconSize(16); // the bar grows to 31: the limit 51 is 21 below the topmost at 30
    EXPECT_EQ(host.frame().TitleBarHeight(), 31);
    EXPECT_EQ(host.form().Height(), height + Twips(21));
    EXPECT_EQ(TopOf(host, L"Label1"), Twips(51));
    EXPECT_EQ(TopOf(host, L"Label3"), Twips(101));
    host.frame().SetIconSize(14); // the limit 49 is 2 above the topmost now: everything goes up again
    EXPECT_EQ(TopOf(host, L"Label1"), Twips(49));
    EXPECT_EQ(host.form().Height(), height + Twips(19));
}

TEST_F(FrameLayout, WithoutContainedControlsANewIconSizeMovesNothing) {
    FrameHost host{PropertyBag{}};
    const double height = host.form().Height();
    host.frame().SetIconSize(30);
    EXPECT_EQ(host.frame().TitleBarHeight(), 45);
    EXPECT_EQ(host.form().Height(), height);
}

TEST_F(FrameLayout, ChangeAllBackgroundsRecoloursTheControlsButThoseInTheWindowColour) {
    FrameHost host{PropertyBag{{L"backcolorstyle", 2}, {L"custombackcolor", 0xD8E9ECu}, {L"changeallbackgrounds", true}},
                   {Inside(L"Label", L"Label1", 40), Inside(L"TextBox", L"Text1", 70)}};
    EXPECT_EQ(host.form().Get<forms::Label>(L"Label1").BackColor(), 0xD8E9ECu);
    EXPECT_EQ(host.form().Get<forms::TextBox>(L"Text1").BackColor(), 0x80000005u);
    EXPECT_EQ(host.At(150, 150), 0xD8E9ECu);
}

TEST_F(FrameLayout, AForcedRefreshRenewsTheBackgroundWhateverChangeAllBackgroundsSays) {
    FrameHost host{HouseLook(), {}, L"", L"", 9};
    host.Activate(true);
    host.frame().SetBackColorStyle(1);
    EXPECT_EQ(host.At(150, 150), GetSysColor(COLOR_BTNFACE)) << "an unforced refresh keeps it";
    host.frame().RefreshFrame(true);
    EXPECT_EQ(host.At(150, 150), 0xFFFFFFu);
}

} // namespace
} // namespace tarvolin::test

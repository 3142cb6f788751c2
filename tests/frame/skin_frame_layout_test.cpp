// The bar's height from the frame's font and icon size, and the host layout that follows it: the
// contained controls kept clear of the bar, the host grown or shrunk by as much, the backgrounds.
#include <gtest/gtest.h>

#include "controls/button/skin_button.h"
#include "controls/panel/titled_panel.h"
#include "controls/tabstrip/tab_strip_control.h"
#include "forms/back_colored.h"
#include "forms/intrinsic/combo_box.h"
#include "tests/frame/frame_fixture.h"
#include "tests/frame/frame_mouse.h"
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

// Every control of the host that has a back colour takes the frame's background, each through its
// public colours: the run time's kinds, the buttons, the tab strip behind its tabs, a panel's body.
// Those in the window colour and the grips keep theirs, and so do the frame's own parts.
TEST_F(FrameLayout, ChangeAllBackgroundsRecoloursEveryControlWithABackColourButThoseInTheWindowColour) {
    controls::RegisterSkinButton();
    controls::RegisterTabStrip();
    controls::RegisterTitledPanel();
    auto with = [](forms::ControlDefinition control, PropertyBag settings) {
        control.settings = std::move(settings);
        return control;
    };
    constexpr forms::OleColor kFrameBack = 0xD8E9EC;
    FrameHost host{
        PropertyBag{{L"backcolorstyle", 2}, {L"custombackcolor", kFrameBack}, {L"changeallbackgrounds", true}},
        {Inside(L"Label", L"Label1", 40), Inside(L"TextBox", L"Text1", 40),
         with(Inside(L"TextBox", L"Text2", 40), PropertyBag{{L"backcolor", 0xF4F4F4u}}),
         Inside(L"CheckBox", L"Check1", 40), Inside(L"PictureBox", L"Picture1", 40), Inside(L"Frame", L"Frame1", 40),
         with(Inside(L"SkinButton", L"Button1", 70), PropertyBag{{L"buttonstyle", 5}, {L"backcolor", 0x606060u}}),
         Inside(L"TabStrip", L"Strip1", 70), Inside(L"TitledPanel", L"Panel1", 70), Inside(L"ComboBox", L"Combo1", 100),
         with(Inside(L"ComboBox", L"Combo2", 100), PropertyBag{{L"backcolor", 0xF4F4F4u}})}};
    MouseAt(host, WM_MOUSEMOVE, 100, 100); // the grips come with the first move
    ASSERT_TRUE(host.frame().GripsCreated());
    host.frame().RefreshFrame(false);

    forms::Form& form = host.form();
    auto back = [&](const wchar_t* name) {
        return dynamic_cast<forms::BackColored&>(*form.FindControl(name)).BackColor();
    };
    for (const wchar_t* name :
         {L"Label1", L"Text2", L"Check1", L"Picture1", L"Frame1", L"Button1", L"Strip1", L"Panel1", L"Combo2"})
        EXPECT_EQ(back(name), kFrameBack) << std::string(name, name + wcslen(name));
    for (const wchar_t* name : {L"Text1", L"Combo1"})
        EXPECT_EQ(back(name), 0x80000005u) << std::string(name, name + wcslen(name));
    for (const wchar_t* grip : {L"m_picRight", L"m_picBottom"})
        EXPECT_EQ(back(grip), static_cast<forms::OleColor>(host.frame().DarkColor()));

    // through the members their windows' code reads
    EXPECT_EQ(form.Get<controls::SkinButton>(L"Button1").BackColor(), kFrameBack);
    EXPECT_EQ(form.Get<controls::TabStripControl>(L"Strip1").Strip().TabStripBackColor(), kFrameBack);
    const auto& panel = form.Get<controls::TitledPanel>(L"Panel1");
    EXPECT_EQ(panel.BackLightColor(), kFrameBack);
    EXPECT_EQ(panel.BackDarkColor(), kFrameBack);
    EXPECT_EQ(panel.HeaderDarkColor(), controls::panel::kDefaultPanelColors.HeaderDarkColor);
    EXPECT_EQ(form.Get<forms::ComboBox>(L"Combo2").BackColor(), kFrameBack);
    EXPECT_EQ(host.At(150, 150), kFrameBack);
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

/*
 * Checks the button's property logic against a FakeSite: what the setters change and announce, and
 * how settings are restored from and saved to a PropertyBag. A test acts on a fresh Rig, then
 * reads both the button's properties and what the site recorded, such as notices in order,
 * redraws, font and hooks. Notices pile up from call to call, so a test clears them before the
 * step it is about. The settings tests go through ReadProperties and WriteProperties, where a
 * value at its writing default is left out of the bag.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include "forms/error.h"
#include "tests/button/fake_button_site.h"

namespace tarvolin::controls {
namespace {

using forms::FontDescription;
using forms::PictureRef;
using forms::PropertyBag;
using test::FakeSite;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A function rather than a constant, because the system colour depends on the user's settings.
OleColor Face() {
    return GetSysColor(COLOR_BTNFACE);
}
OleColor Text() {
    return GetSysColor(COLOR_BTNTEXT);
}

// The site must stay above the button, which binds to it while being built.
struct Rig {
    FakeSite site;
    ButtonCore button{site};
};

TEST(ButtonProperties, StyleBringsItsDefaultColours) {
    struct Case {
        long style;
        OleColor back, fore;
        bool focusRect;
    };
    // Each row gives a style and the face colour, text colour and focus rectangle setting expected
    // after switching to it.
    const Case cases[] = {
        {0, Face(), Text(), true},      {1, Face(), Text(), true},       {2, 0xE7EBEC, Text(), false},
        {4, 0xE3E3E3, Text(), false},   {5, 0xAA6D00, 0xFFFFFF, true},   {6, 0xE1D6D5, Text(), true},
        {7, 0xFFD1AD, 0x8B4215, false}, {10, 0xFFD1AD, 0x8B4215, false}, {12, Face(), Text(), false},
        {13, 0xFCE1CA, Text(), false},  {14, 0xD0D0D0, Text(), false},   {15, 0xE6CAA7, Text(), true},
        {20, 0x123456, Text(), false}, // not a look: the face stays
    };
    for (const Case& c : cases) {
        Rig rig;
        // No style in the table has this face colour, so it can survive only where the style
        // brings none, as with 20. The focus flag starts true, so a false can come only from
        // SetButtonStyle.
        rig.button.MutableProperties().BackColor = 0x123456;
        rig.button.MutableProperties().ShowFocusRect = true;
        rig.button.SetButtonStyle(c.style);
        const ButtonProperties& p = rig.button.Properties();
        EXPECT_EQ(p.BackColor, c.back) << c.style;
        EXPECT_EQ(p.ForeColor, c.fore) << c.style;
        EXPECT_EQ(p.ShowFocusRect, c.focusRect) << c.style;
        // One notice only, although the colours and the focus flag may change along with the
        // style.
        EXPECT_THAT(rig.site.notices, ElementsAre(L"ButtonStyle")) << c.style;
    }
}

TEST(ButtonProperties, ValueAndCheckBoxMode) {
    Rig rig;
    rig.button.HookMessage(WM_MOUSEMOVE, 0); // hot
    rig.button.SetValue(true);               // outside check-box mode there is no value
    EXPECT_FALSE(rig.button.Properties().Value);
    // The look is normal even though the pointer has moved over the button and the value was
    // refused.
    EXPECT_EQ(rig.button.Input().ButtonState, 0);
    EXPECT_THAT(rig.site.notices, IsEmpty());

    rig.button.SetCheckBoxMode(true);
    rig.button.SetValue(true);
    // Drops the notices of the two setup calls, so the list below belongs to leaving check-box
    // mode alone.
    rig.site.notices.clear();
    rig.button.SetCheckBoxMode(false); // keeps the value, shows the normal look
    EXPECT_TRUE(rig.button.Properties().Value);
    EXPECT_EQ(rig.button.Input().ButtonState, 0);
    // Value is announced too, and first, although it has not changed.
    EXPECT_THAT(rig.site.notices, ElementsAre(L"Value", L"CheckBoxMode"));
}

TEST(ButtonProperties, PicturesAndTheirNotices) {
    Rig rig;
    const forms::PicturePtr picture = rig.site.LoadPicture(PictureRef{1});
    rig.button.SetPictureHover(picture); // without a picture it is both
    EXPECT_EQ(rig.button.Properties().Picture, picture);
    EXPECT_EQ(rig.button.Properties().PictureHover, picture);
    // One call, two notices: the picture it filled in is announced before the one that was set.
    EXPECT_THAT(rig.site.notices, ElementsAre(L"Picture", L"PictureHover"));
    rig.site.notices.clear();
    rig.button.SetPicture(nullptr);
    // Taking the picture away is not announced.
    EXPECT_THAT(rig.site.notices, IsEmpty());
}

// The focus rectangle setting is among these, so a change to it becomes visible only with the next
// drawing.
TEST(ButtonProperties, SettersThatDoNotRedraw) {
    Rig rig;
    rig.button.SetShowFocusRect(true);
    rig.button.SetHandPointer(true);
    rig.button.SetMousePointer(2);
    EXPECT_EQ(rig.site.redraws, 0);
    EXPECT_THAT(rig.site.notices, ElementsAre(L"ShowFocusRect", L"HandPointer", L"MousePointer"));
}

TEST(ButtonProperties, MousePointerAndIcon) {
    Rig rig;
    // Caught by hand so that the error number can be checked. 40000 is beyond 32767, the largest
    // signed 16-bit value, and must be reported as an overflow rather than wrapped.
    try {
        rig.button.SetMousePointer(40000);
        ADD_FAILURE() << "no overflow";
    } catch (const forms::RuntimeError& error) {
        EXPECT_EQ(error.Number(), forms::kOverflow);
    }
    // Setting an icon switches the pointer to 99 by itself, and an empty reference puts it back to
    // 0.
    rig.button.SetMouseIcon(PictureRef{7});
    EXPECT_EQ(rig.button.MousePointer(), 99);
    rig.button.SetMouseIcon(PictureRef{});
    EXPECT_EQ(rig.button.MousePointer(), 0);
}

TEST(ButtonProperties, CaptionTakesItsAccessKey) {
    Rig rig;
    rig.button.SetCaption(L"退出(&X)");
    // The key is kept in lower case, whatever the caption uses.
    EXPECT_EQ(rig.button.AccessKeys(), L"x");
    // A doubled ampersand stands for a literal one, so there is no access key, and the x of the
    // previous caption must go. The caption itself keeps both characters.
    rig.button.SetCaption(L"A&&B");
    EXPECT_EQ(rig.button.AccessKeys(), L"");
    EXPECT_EQ(rig.button.Properties().Caption, L"A&&B");
}

// The defaults of a restore are not those of a new instance: here the style is 1, the focus
// rectangle is off and the caption has no number.
TEST(ButtonSettings, RestoreFromAnEmptyDescription) {
    Rig rig;
    rig.button.ReadProperties(PropertyBag{});
    const ButtonProperties& p = rig.button.Properties();
    EXPECT_EQ(p.ButtonStyle, 1);
    EXPECT_EQ(p.BackColor, Face());
    EXPECT_EQ(p.ForeColor, Text());
    EXPECT_EQ(p.Caption, L"SkinButton");
    EXPECT_TRUE(p.Enabled);
    EXPECT_FALSE(p.ShowFocusRect);
    EXPECT_EQ(p.PictureAlign, 1);
    EXPECT_EQ(p.CaptionAlign, 1);
    EXPECT_EQ(p.MaskColor, 0xE0E0E0u);
    EXPECT_EQ(rig.site.font, rig.site.ambientFont);
    EXPECT_TRUE(rig.site.hooked);
    EXPECT_GE(rig.site.regions, 1); // the resize handling ran

    PropertyBag saved;
    rig.button.WriteProperties(saved);
    // Everything at its default but the caption, which is read and written with two defaults.
    ASSERT_EQ(saved.Entries().size(), 1u);
    EXPECT_EQ(saved.ReadString(L"caption", L""), L"SkinButton");
}

TEST(ButtonSettings, RestoreFromAFullDescriptionKeysInAnyCase) {
    // The keys are in mixed case because lookup must ignore case.
    const PropertyBag bag{
        {L"buttonstyle", 5},
        {L"SHOWFOCUSRECT", true},
        {L"Font", FontDescription{L"Tahoma", 8.25}},
        {L"backcolor", 0x606060u},
        {L"Enabled", false},
        {L"caption", L"连接(&C)"},
        {L"value", true},
        {L"MousePointer", 2},
        {L"handpointer", true},
        {L"picture", PictureRef{101}},
        {L"PICTUREHOVER", PictureRef{102}},
        {L"picturesize", 2},
        {L"maskcolor", 0x00FF00u},
        {L"usemaskcolor", true},
        {L"checkboxmode", true},
        {L"picturealign", 3},
        {L"captionalign", 0},
        {L"forecolor", 0xFFFFFFu},
    };
    Rig rig;
    rig.button.ReadProperties(bag);
    const ButtonProperties& p = rig.button.Properties();
    EXPECT_EQ(p.ButtonStyle, 5);
    EXPECT_TRUE(p.ShowFocusRect);
    EXPECT_EQ(rig.site.font.name, L"Tahoma");
    EXPECT_EQ(p.BackColor, 0x606060u); // stored colours stay: no style defaults on a restore
    EXPECT_FALSE(p.Enabled);
    // Restoring Enabled must reach the control on the site as well as the stored property.
    EXPECT_FALSE(rig.site.controlEnabled);
    EXPECT_EQ(p.Caption, L"连接(&C)");
    EXPECT_EQ(rig.button.AccessKeys(), L"c");
    EXPECT_TRUE(p.Value);
    EXPECT_EQ(rig.site.mousePointer, 2);
    EXPECT_TRUE(p.HandPointer);
    EXPECT_NE(rig.button.HandCursor(), nullptr);
    EXPECT_NE(p.Picture, nullptr);
    EXPECT_NE(p.PictureHover, nullptr);
    EXPECT_EQ(p.PictureSize, 2);
    EXPECT_EQ(p.MaskColor, 0x00FF00u);
    EXPECT_TRUE(p.UseMaskColor);
    EXPECT_TRUE(p.CheckBoxMode);
    EXPECT_EQ(p.PictureAlign, 3);
    EXPECT_EQ(p.CaptionAlign, 0);
    EXPECT_EQ(p.ForeColor, 0xFFFFFFu);

    PropertyBag saved;
    rig.button.WriteProperties(saved);
    // All 18 settings differ from their defaults, so all are written back. An entry added here
    // with its default value would be left out and break the count.
    ASSERT_EQ(saved.Entries().size(), bag.Entries().size());
    for (const PropertyBag::Entry& entry : bag.Entries()) {
        const PropertyBag::Value* value = saved.Find(entry.key);
        ASSERT_NE(value, nullptr) << "key " << std::string(entry.key.begin(), entry.key.end());
        // Two variants holding different types are never equal, so a colour saved as another type
        // than the one it was given in is compared through ReadColor.
        EXPECT_TRUE(*value == entry.value || (std::holds_alternative<std::uint32_t>(entry.value) &&
                                              saved.ReadColor(entry.key, 0) == std::get<std::uint32_t>(entry.value)));
    }
}

// Writing leaves out "SkinButton1" as the default, while reading fills a missing caption with
// "SkinButton", so the number is lost over one save and restore.
TEST(ButtonSettings, DefaultCaptionComesBackShorter) {
    Rig rig;
    rig.button.ReadProperties(PropertyBag{{L"caption", L"SkinButton1"}});
    PropertyBag saved;
    rig.button.WriteProperties(saved);
    EXPECT_FALSE(saved.Contains(L"Caption"));
    Rig again;
    again.button.ReadProperties(saved);
    EXPECT_EQ(again.button.Properties().Caption, L"SkinButton");
}

TEST(ButtonSettings, DesignSurfaceStartsNoHooksAndLoadsNoCursor) {
    Rig rig;
    // Set before ReadProperties, which decides there whether to start the hooks and load the
    // cursor. The stored handpointer alone does not load one.
    rig.site.userMode = false;
    rig.button.ReadProperties(PropertyBag{{L"handpointer", true}});
    EXPECT_FALSE(rig.site.hooked);
    EXPECT_EQ(rig.button.HandCursor(), nullptr);
}

// InitProperties sets up a button that has no stored settings: style 0, focus rectangle on, a
// numbered caption and its own font instead of the ambient one.
TEST(ButtonSettings, NewInstance) {
    Rig rig;
    rig.button.InitProperties();
    const ButtonProperties& p = rig.button.Properties();
    EXPECT_EQ(p.ButtonStyle, 0);
    EXPECT_TRUE(p.ShowFocusRect);
    EXPECT_EQ(p.Caption, L"SkinButton1");
    EXPECT_EQ(rig.site.font.name, L"Tahoma");
    EXPECT_EQ(p.BackColor, Face());
    EXPECT_EQ(p.ForeColor, Text());
}

} // namespace
} // namespace tarvolin::controls

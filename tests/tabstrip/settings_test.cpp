/*
 * Checks how a TabStrip loads its settings from a PropertyBag and saves them again, against a fake
 * site instead of a window. Tests pass a bag to UserControl_ReadProperties, look at the getters,
 * then collect the output of UserControl_WriteProperties in a second bag. The writer leaves out
 * values equal to the read defaults, so the list of saved keys shows both what was kept and what
 * counted as default. Loading must set state quietly, without notices, tab events or moved
 * controls.
 */
#include <gtest/gtest.h>

#include "tests/tabstrip/fake_strip_site.h"

namespace tarvolin::test {
namespace {

using controls::tabstrip::SystemColor;
using Bag = forms::PropertyBag;

// Keeps the order of the entries, so comparing two lists checks the order of saving as well as
// which keys are there. Values have to be compared separately.
std::vector<std::wstring> Keys(const Bag& bag) {
    std::vector<std::wstring> keys;
    for (const auto& entry : bag.Entries())
        keys.push_back(entry.key);
    return keys;
}

TEST(SavedSettings, RoundTripWithKeysInAnyCase) {
    const Bag stored{
        {L"tabcount", 2},
        {L"TABCAPTION(0)", L"&Connect"},
        {L"tabaccesskey(0)", 67},
        {L"tabcaption(1)", L"Tom && Jerry"},
        {L"tabenabled(1)", false},
        {L"TabPicture(0)", forms::PictureRef{101}},
        {L"activetab", 1},
        {L"TabStyle", 1},
        {L"tabtheme", 2},
        {L"ActiveTabBackEndColor", 0xF4F4F4u},
        {L"outerbordercolor", 0x80000014u},
        {L"inactivetabheight", 17},
        {L"usemousewheelscroll", false},
        {L"activetabfont", forms::FontDescription{L"Tahoma", 8.25, true}},
        {L"backcolor", 0xF4F4F4u},
        {L"enabled", false},
        {L"tabcontctrlcnt(0)", 4}, // read and of no effect
    };
    FakeSite site;
    TabStrip strip(site);
    // The keys are stored in mixed case and must all be found; the lists below show that saving
    // gives them their fixed spelling back.
    strip.UserControl_ReadProperties(stored);

    EXPECT_EQ(strip.TabCount(), 2);
    EXPECT_EQ(strip.TabCaption(0), L"&Connect");
    EXPECT_FALSE(strip.TabEnabled(1));
    EXPECT_EQ(strip.TabPicture(0), forms::PictureRef{101});
    EXPECT_EQ(strip.ActiveTab(), 1);
    EXPECT_EQ(strip.TabTheme(), 2);
    EXPECT_EQ(strip.ActiveTabBackEndColor(), 0xF4F4F4u);
    EXPECT_EQ(strip.OuterBorderColor(), 0x80000014u); // the colours stored win over the theme's
    EXPECT_EQ(strip.InActiveTabHeight(), 17);
    EXPECT_FALSE(strip.UseMouseWheelScroll());
    EXPECT_EQ(strip.ActiveTabFont().name, L"Tahoma");
    // No inactive font is stored, so the site's ambient font takes its place.
    EXPECT_EQ(strip.InActiveTabFont(), site.ambientFont);
    EXPECT_FALSE(site.enabled);
    // The stored code 67 is C. Tab 1 has no stored key, and the double ampersand in its caption
    // yields none.
    EXPECT_EQ(strip.AccessKeys(), L"C");
    EXPECT_TRUE(site.notices.empty()); // the restore runs no setter

    Bag saved;
    strip.UserControl_WriteProperties(saved);
    // The order is the tab count, then each tab's own keys, then ActiveTab, then the other
    // properties alphabetically. TabContCtrlCnt is read but not written back.
    EXPECT_EQ(Keys(saved),
              (std::vector<std::wstring>{L"TabCount", L"TabCaption(0)", L"TabAccessKey(0)", L"TabPicture(0)",
                                         L"TabCaption(1)", L"TabEnabled(1)", L"ActiveTab", L"ActiveTabBackEndColor",
                                         L"ActiveTabFont", L"BackColor", L"Enabled", L"InActiveTabHeight",
                                         L"OuterBorderColor", L"TabStyle", L"TabTheme", L"UseMouseWheelScroll"}));
    // Looked up in lower case although it was saved as TabAccessKey(0): the bag ignores case as
    // well.
    EXPECT_EQ(saved.ReadLong(L"tabaccesskey(0)", 0), 'C');

    // A second load and save must give the same keys and values as the first, so repeated saving
    // does not let settings drift.
    FakeSite again;
    TabStrip copy(again);
    copy.UserControl_ReadProperties(saved);
    Bag savedAgain;
    copy.UserControl_WriteProperties(savedAgain);
    EXPECT_EQ(Keys(savedAgain), Keys(saved));
    for (const auto& entry : saved.Entries())
        EXPECT_EQ(*savedAgain.Find(entry.key), entry.value) << entry.key;
}

TEST(SavedSettings, EveryKeyComesBackAndIsSavedInItsOrder) {
    // Two fonts that differ only in weight, so swapping the active and the inactive font would
    // show.
    const forms::FontDescription tahoma{L"Tahoma", 8.25}, bold{L"Tahoma", 8.25, true};
    // every value differs from its default; the keys stand in no particular order
    const Bag stored{
        {L"yradius", 25},
        {L"xradius", 24},
        {L"usethemedetection", true},
        {L"usemousewheelscroll", false},
        {L"usemaskcolor", false},
        {L"usefocusedcolor", false},
        {L"usecontrolbox", true},
        {L"topleftinnerbordercolor", 23u},
        {L"tabtheme", 22},
        {L"tabstyle", 21},
        {L"tabstripbackcolor", 20u},
        {L"showfocusrect", false},
        {L"picturesize", 19},
        {L"picturemaskcolor", 18u},
        {L"picturealign", 17},
        {L"outerbordercolor", 16u},
        {L"inactivetabheight", 15},
        {L"inactivetabforecolor", 14u},
        {L"inactivetabfont", tahoma},
        {L"inactivetabbackstartcolor", 13u},
        {L"inactivetabbackendcolor", 12u},
        {L"hovercolor", 11u},
        {L"forecolor", 10u},
        {L"focusedcolor", 9u},
        {L"enabled", false},
        {L"disabledtabforecolor", 8u},
        {L"disabledtabbackcolor", 7u},
        {L"bottomrightinnerbordercolor", 6u},
        {L"backcolor", 5u},
        {L"activetabheight", 4},
        {L"activetabforecolor", 3u},
        {L"activetabfont", bold},
        {L"activetabbackstartcolor", 2u},
        {L"activetabbackendcolor", 1u},
        {L"activetab", 1},
        {L"tabpicture(1)", forms::PictureRef{9}},
        {L"tabaccesskey(1)", 'O'},
        {L"tabenabled(1)", false},
        {L"tabcaption(1)", L"&Only"},
        {L"tabcount", 2},
    };
    FakeSite site;
    TabStrip strip(site);
    // Numbers such as 22 for TabTheme or 17 for PictureAlign must come back exactly as stored, so
    // loading neither clamps nor corrects them. From yradius down to activetabbackendcolor the
    // numbers run from 25 to 1 without a repeat, so two properties mixed up show as a wrong value.
    strip.UserControl_ReadProperties(stored);
    Bag saved;
    strip.UserControl_WriteProperties(saved);

    // Tab 0 has no stored settings and therefore no keys here. A new property has to be added at
    // its alphabetical place, and to the stored bag above with a value that is not its default.
    EXPECT_EQ(Keys(saved), (std::vector<std::wstring>{L"TabCount",
                                                      L"TabCaption(1)",
                                                      L"TabEnabled(1)",
                                                      L"TabAccessKey(1)",
                                                      L"TabPicture(1)",
                                                      L"ActiveTab",
                                                      L"ActiveTabBackEndColor",
                                                      L"ActiveTabBackStartColor",
                                                      L"ActiveTabFont",
                                                      L"ActiveTabForeColor",
                                                      L"ActiveTabHeight",
                                                      L"BackColor",
                                                      L"BottomRightInnerBorderColor",
                                                      L"DisabledTabBackColor",
                                                      L"DisabledTabForeColor",
                                                      L"Enabled",
                                                      L"FocusedColor",
                                                      L"ForeColor",
                                                      L"HoverColor",
                                                      L"InActiveTabBackEndColor",
                                                      L"InActiveTabBackStartColor",
                                                      L"InActiveTabFont",
                                                      L"InActiveTabForeColor",
                                                      L"InActiveTabHeight",
                                                      L"OuterBorderColor",
                                                      L"PictureAlign",
                                                      L"PictureMaskColor",
                                                      L"PictureSize",
                                                      L"ShowFocusRect",
                                                      L"TabStripBackColor",
                                                      L"TabStyle",
                                                      L"TabTheme",
                                                      L"TopLeftInnerBorderColor",
                                                      L"UseControlBox",
                                                      L"UseFocusedColor",
                                                      L"UseMaskColor",
                                                      L"UseMouseWheelScroll",
                                                      L"UseThemeDetection",
                                                      L"XRadius",
                                                      L"YRadius"}));
    for (const auto& entry : stored.Entries()) {
        const auto* value = saved.Find(entry.key);
        // Stops at a missing key, because the next line dereferences the pointer.
        ASSERT_NE(value, nullptr) << entry.key;
        EXPECT_EQ(*value, entry.value) << entry.key;
    }
}

// A strip has two sets of starting values: those of a new instance and those used when a stored
// bag lacks a key. They differ in the captions, the disabled tab colours and the weight of the
// active font. Making them alike would change how bags with missing keys load.
TEST(SavedSettings, ReadDefaultsDifferFromANewInstanceWhereTheyShould) {
    FakeSite site;
    // An unusual colour, set before either strip is initialised, so that a back colour taken from
    // anywhere but the site would show.
    site.ambientBackColor = 0x123456;
    TabStrip fresh(site), restored(site);
    fresh.UserControl_InitProperties();
    // In an empty bag each key is missing, so each property gets its read default.
    restored.UserControl_ReadProperties(Bag{});

    EXPECT_EQ(fresh.TabCount(), 3);
    EXPECT_EQ(restored.TabCount(), 3);
    for (long i = 0; i < 3; ++i) {
        // The captions differ by one space: "Tab 0" for a new instance, "Tab0" for a restored one.
        EXPECT_EQ(fresh.TabCaption(i), L"Tab " + std::to_wstring(i));
        EXPECT_EQ(restored.TabCaption(i), L"Tab" + std::to_wstring(i));
    }
    EXPECT_EQ(fresh.DisabledTabBackColor(), SystemColor(COLOR_BTNFACE));
    EXPECT_EQ(restored.DisabledTabBackColor(), SystemColor(COLOR_BTNSHADOW));
    EXPECT_EQ(fresh.DisabledTabForeColor(), SystemColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(restored.DisabledTabForeColor(), SystemColor(COLOR_BTNHIGHLIGHT));
    EXPECT_TRUE(fresh.ActiveTabFont().bold);
    EXPECT_FALSE(restored.ActiveTabFont().bold);
    EXPECT_EQ(fresh.InActiveTabFont(), site.ambientFont);
    EXPECT_EQ(fresh.TabStripBackColor(), 0x123456u);
    EXPECT_EQ(restored.TabStripBackColor(), 0x123456u);

    // everything else is alike: the new instance saves only what differs from the read defaults
    Bag saved;
    fresh.UserControl_WriteProperties(saved);
    // TabCount is absent because 3 is the read default too. InActiveTabFont and TabStripBackColor
    // are absent because they equal the site's ambient values.
    EXPECT_EQ(Keys(saved),
              (std::vector<std::wstring>{L"TabCaption(0)", L"TabCaption(1)", L"TabCaption(2)", L"ActiveTabFont",
                                         L"DisabledTabBackColor", L"DisabledTabForeColor"}));
}

// A count below 1 becomes a single tab. An active index outside 0 to count - 1 becomes 0 and is
// not moved to the nearest tab: with 4 tabs, both 4 and -1 give 0, while 3 is kept.
TEST(SavedSettings, AnUnusableStoredCountOrTabStillLoads) {
    // The first two fields are what the bag stores, the last two what the strip must report after
    // loading.
    const struct {
        std::int32_t count, active;
        long tabs, nowActive;
    } cases[] = {{0, 0, 1, 0}, {-3, 2, 1, 0}, {4, 4, 4, 0}, {4, -1, 4, 0}, {4, 3, 4, 3}};
    for (const auto& c : cases) {
        FakeSite site;
        TabStrip strip(site);
        strip.UserControl_ReadProperties(Bag{{L"tabcount", c.count}, {L"activetab", c.active}});
        EXPECT_EQ(strip.TabCount(), c.tabs) << c.count << " " << c.active;
        EXPECT_EQ(strip.ActiveTab(), c.nowActive) << c.count << " " << c.active;
    }
}

// Each tab's key is the one stored with it, whatever its caption marks; a caption set later marks its own.
TEST(SavedSettings, AccessKeysComeFromTheirStoredKeys) {
    FakeSite site;
    TabStrip strip(site);
    strip.UserControl_ReadProperties(Bag{{L"tabcount", 4},
                                         {L"tabcaption(0)", L"&Connect"},
                                         {L"tabaccesskey(0)", 88}, // an X that the caption does not mark
                                         {L"tabcaption(1)", L"Save &"},
                                         {L"tabcaption(2)", L"Plain"},
                                         {L"tabaccesskey(2)", 80},
                                         {L"tabcaption(3)", L"&Marked"}}); // and no key stored
    // 88 is X and 80 is P, joined in tab order. Tab 3 adds nothing although its caption marks an
    // M, because loading does not take keys from captions.
    EXPECT_EQ(strip.AccessKeys(), L"XP");
    EXPECT_EQ(strip.TabCaption(1), L"Save &");
    EXPECT_EQ(strip.Tabs()[0].AccessKeyCode, 'X');
    EXPECT_EQ(strip.Tabs()[3].AccessKeyCode, 0);

    EventLog log(strip);
    // Lower-case letters, while the stored code is the capital X, so the match must not depend on
    // case.
    int x = 'x', c = 'c';
    strip.UserControl_AccessKeyPress(c); // the caption's own letter selects nothing
    EXPECT_EQ(strip.ActiveTab(), 0);
    // Moves away from tab 0 first, so that the key press has a switch to make; the events of this
    // move are then cleared.
    strip.SetActiveTab(1);
    log.Clear();
    strip.UserControl_AccessKeyPress(x);
    EXPECT_EQ(strip.ActiveTab(), 0);
    // BeforeTabSwitch carries the tab about to be shown, TabSwitch the tab that was left.
    EXPECT_EQ(log.events, (std::vector<std::wstring>{L"BeforeTabSwitch(0)", L"TabSwitch(1)"}));

    // Setting a caption does take the key from it: E replaces the stored X, and tab 2 keeps its P.
    strip.SetTabCaption(0, L"&Edit");
    EXPECT_EQ(strip.AccessKeys(), L"EP");
    Bag saved;
    strip.UserControl_WriteProperties(saved);
    EXPECT_EQ(saved.ReadLong(L"tabaccesskey(0)", 0), 'E');
    EXPECT_EQ(saved.ReadLong(L"tabaccesskey(2)", 0), 'P');
    // A tab without a key saves no entry at all, not a 0.
    EXPECT_EQ(saved.Find(L"tabaccesskey(3)"), nullptr);
}

// Loading only sets the index. The control is placed before the load, so a switch run by mistake
// would show as a changed left position or as a logged event.
TEST(SavedSettings, AStoredActiveTabSetsTheIndexWithoutASwitch) {
    FakeSite site;
    TabStrip strip(site);
    EventLog log(strip);
    FakeControl& control = site.Add(50180);
    strip.UserControl_ReadProperties(Bag{{L"tabcount", 6}, {L"activetab", 5}});
    EXPECT_EQ(strip.ActiveTab(), 5);
    EXPECT_EQ(control.left, 50180);
    EXPECT_TRUE(log.events.empty());
}

// Painting needs a real RGB, but the property must keep the system colour itself, so that it still
// follows the user's colour scheme after a save.
TEST(SavedSettings, ASystemColourIsHeldAndSavedAsSet) {
    FakeSite site;
    TabStrip strip(site);
    strip.UserControl_InitProperties();
    strip.SetOuterBorderColor(SystemColor(COLOR_3DDKSHADOW));
    strip.Refresh();
    // COLOR_3DDKSHADOW is index 21, or 0x15, held with the high bit set. Getting it back after a
    // Refresh shows that drawing did not store the resolved colour.
    EXPECT_EQ(strip.OuterBorderColor(), 0x80000015u);
    strip.SetHoverColor(0x00FF00);
    Bag saved;
    strip.UserControl_WriteProperties(saved);
    // Left out because it equals the read default; a colour resolved to RGB would no longer
    // compare equal and would be written.
    EXPECT_FALSE(saved.Contains(L"OuterBorderColor"));
    EXPECT_EQ(saved.ReadColor(L"HoverColor", 0), 0x00FF00u);
}

} // namespace
} // namespace tarvolin::test

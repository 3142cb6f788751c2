/*
 * Checks a tab strip's captions, access keys, pictures and enabled flags against a fake site. Most
 * tests build a CaptionedStrip, act on it through its setters or its UserControl_ entry points,
 * and compare the state it then reports. The site's notices show which property changes the strip
 * announced, and the log which events it raised; both are cleared after the set-up where only
 * later steps should count. Refused calls are expected as RuntimeError exceptions.
 */
#include <gtest/gtest.h>

#include "controls/tabstrip/tab_access_key.h"
#include "tests/tabstrip/fake_strip_site.h"

namespace tarvolin::test {
namespace {

using controls::tabstrip::AccessKeyCode;

// Two ampersands together stand for a literal one. In "R&&&D" the first two pair up and the third
// marks D; in "&&&" the third has nothing after it, so the code is 0.
TEST(AccessKey, IsTheCharacterAfterTheLastSingleAmpersandUpperCased) {
    const struct {
        const wchar_t* caption;
        long code;
    } cases[] = {
        {L"&Connect", 'C'},   {L"Save &As", 'A'}, {L"&Save &As", 'A'}, {L"&save", 'S'},
        {L"Tom && Jerry", 0}, {L"R&&&D", 'D'},    {L"Save &", 0},      {L"R&&D&&", 0},
        {L"连接宽带", 0},     {L"", 0},           {L"&&&", 0},         {L"&é", L'É'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccessKeyCode(c.caption), c.code) << testing::PrintToString(c.caption);
    // A code of 0 does not tell a caption without a key from one with a dangling ampersand. This
    // function does, and the strip refuses the dangling kind.
    EXPECT_TRUE(controls::tabstrip::EndsInLoneAmpersand(L"Save &"));
    EXPECT_TRUE(controls::tabstrip::EndsInLoneAmpersand(L"&&&"));
    EXPECT_FALSE(controls::tabstrip::EndsInLoneAmpersand(L"Tom &&"));
}

// The order of the members matters: strip is built on site and log on strip, and they are
// destroyed in reverse. After UserControl_InitProperties the valid tab indexes are 0 to 2.
struct CaptionedStrip {
    FakeSite site;
    TabStrip strip{site};
    EventLog log{strip};
    CaptionedStrip() { strip.UserControl_InitProperties(); }
};

template <class Call> void ExpectRuntimeError(Call call, long number, const wchar_t* source) {
    try {
        call();
        // A call that returns normally must fail the test as well, or a missing error would pass
        // unnoticed.
        ADD_FAILURE() << "no error, expected " << number;
    } catch (const forms::RuntimeError& error) {
        EXPECT_EQ(error.Number(), number);
        EXPECT_EQ(error.Source(), source);
        EXPECT_EQ(error.Description(), forms::RuntimeError::StandardDescription(number));
    }
}

TEST(TabCaption, KeepsTheAccessKeysOfTheStrip) {
    CaptionedStrip s;
    s.strip.SetTabCaption(0, L"&Connect");
    s.strip.SetTabCaption(1, L"&Edit");
    s.strip.SetTabCaption(2, L"&Edit too");
    // The keys stand in tab order, and a key shared by two tabs appears twice. A tab without a key
    // adds nothing, which is why the last string below has two letters.
    EXPECT_EQ(s.strip.AccessKeys(), L"CEE");
    s.strip.SetTabCaption(1, L"&View");
    EXPECT_EQ(s.strip.AccessKeys(), L"CVE");
    s.strip.SetTabCaption(0, L"Tom && Jerry");
    EXPECT_EQ(s.strip.AccessKeys(), L"VE");
    EXPECT_EQ(s.strip.TabCaption(0), L"Tom && Jerry");
    // One notice for each of the five sets above. The list was not cleared, so this also shows
    // that UserControl_InitProperties gave none.
    EXPECT_EQ(s.site.notices, std::vector<std::wstring>(5, L"TabCaption"));
}

TEST(TabCaption, ALoneAmpersandAtTheEndFailsAndChangesNothing) {
    CaptionedStrip s;
    s.strip.SetTabCaption(1, L"&Keep");
    s.site.notices.clear();
    ExpectRuntimeError([&] { s.strip.SetTabCaption(1, L"Save &"); }, forms::kInvalidProcedureCall,
                       L"TabStrip.TabCaption");
    EXPECT_EQ(s.strip.TabCaption(1), L"&Keep");
    EXPECT_EQ(s.strip.AccessKeys(), L"K");
    EXPECT_TRUE(s.site.notices.empty());
}

TEST(TabIndex, OutOfRangeFailsOnSetsAndReadsEmptyOnGets) {
    CaptionedStrip s;
    for (long bad : {-1L, 3L}) {
        ExpectRuntimeError([&] { s.strip.SetTabCaption(bad, L"x"); }, forms::kSubscriptOutOfRange,
                           L"TabStrip.TabCaption");
        ExpectRuntimeError([&] { s.strip.SetTabEnabled(bad, false); }, forms::kSubscriptOutOfRange,
                           L"TabStrip.TabEnabled");
        // The picture getter raises the error as the setters do, unlike the caption and enabled
        // getters below, which answer with an empty value.
        ExpectRuntimeError([&] { s.strip.TabPicture(bad); }, forms::kSubscriptOutOfRange, L"TabStrip.TabPicture");
        ExpectRuntimeError([&] { s.strip.SetTabPicture(bad, forms::PictureRef{7}); }, forms::kSubscriptOutOfRange,
                           L"TabStrip.TabPicture");
        EXPECT_EQ(s.strip.TabCaption(bad), L"");
        EXPECT_FALSE(s.strip.TabEnabled(bad));
    }
    EXPECT_TRUE(s.site.notices.empty());
}

TEST(AccessKeyPress, SelectsTheFirstEnabledInactiveTabWithTheKey) {
    CaptionedStrip s;
    s.strip.SetTabCount(4);
    s.strip.SetTabCaption(0, L"&Connect");
    s.strip.SetTabCaption(1, L"&Save");
    s.strip.SetTabCaption(2, L"Di&sabled");
    s.strip.SetTabCaption(3, L"&Second save");
    s.strip.SetTabEnabled(2, false);
    s.strip.SetActiveTab(1);
    s.log.Clear();

    int key = 'c';
    s.strip.UserControl_AccessKeyPress(key);
    EXPECT_EQ(key, 'C'); // the caller's value is upper-cased with it
    EXPECT_EQ(s.strip.ActiveTab(), 0);

    // From tab 0 the first S is tab 1. With tab 1 active it is skipped and tab 3 is found, then
    // tab 1 is the first inactive one again.
    const long expected[] = {1, 3, 1, 3}; // two tabs keyed S alternate; the disabled one is passed over
    for (long tab : expected) {
        key = 's';
        s.strip.UserControl_AccessKeyPress(key);
        EXPECT_EQ(s.strip.ActiveTab(), tab);
    }

    s.log.Clear();
    key = 'C';
    s.strip.SetTabEnabled(0, false);
    s.strip.UserControl_AccessKeyPress(key); // only a disabled tab has it
    key = 'X';
    s.strip.UserControl_AccessKeyPress(key); // no tab has it
    EXPECT_EQ(s.strip.ActiveTab(), 3);
    EXPECT_TRUE(s.log.events.empty());
}

TEST(AccessKeyPress, SelectsNothingWhileAnotherSwitchIsUnderWay) {
    CaptionedStrip s;
    s.strip.SetTabCaption(2, L"&Two");
    std::vector<long> inside;
    // BeforeTabSwitch comes before the active tab changes, so the nested key press finds tab 0
    // still active and must leave it so.
    s.strip.BeforeTabSwitch.Connect([&](short, bool&) {
        int key = 't';
        s.strip.UserControl_AccessKeyPress(key); // as when a handler lets pending messages run
        inside.push_back(s.strip.ActiveTab());
    });
    s.strip.SetTabCaption(1, L"&One");
    int key = 'o';
    s.strip.UserControl_AccessKeyPress(key);
    EXPECT_EQ(s.strip.ActiveTab(), 1);
    // A single entry also shows that the nested press did not raise the event a second time.
    EXPECT_EQ(inside, std::vector<long>{0});
}

TEST(TabPictures, StayWithTheirIndexAndAreReleasedAsAsked) {
    CaptionedStrip s;
    const forms::PictureRef a{101}, b{102}, c{103};
    s.strip.SetTabPicture(2, c);
    EXPECT_EQ(s.site.notices, std::vector<std::wstring>{L"TabPicture"});

    s.strip.CopyTabImagesFromImageList({a, b}); // a short list leaves tab 2 without one
    EXPECT_EQ(s.strip.TabPicture(0), a);
    EXPECT_EQ(s.strip.TabPicture(1), b);
    EXPECT_FALSE(s.strip.TabPicture(2));

    s.strip.SetTabPicture(2, c);
    s.strip.RemoveTabImages(-1, false); // releases nothing
    s.strip.RemoveTabImages(7);         // nor does a bad index
    EXPECT_EQ(s.strip.TabPicture(2), c);
    s.strip.RemoveTabImages(1);
    EXPECT_FALSE(s.strip.TabPicture(1));
    EXPECT_EQ(s.strip.TabPicture(0), a);

    s.strip.InsertTab(-1, L"First");
    EXPECT_EQ(s.strip.TabPicture(0), a); // the new tab takes the picture of its index
    EXPECT_EQ(s.strip.TabPicture(2), c);
    // An index past the last tab would raise an error here, so this read also shows that the strip
    // now has a fourth tab.
    EXPECT_FALSE(s.strip.TabPicture(3));

    s.strip.RemoveTabImages();
    for (long i = 0; i < s.strip.TabCount(); ++i)
        EXPECT_FALSE(s.strip.TabPicture(i));
}

TEST(TabEnabled, DisablingTheActiveTabKeepsItActive) {
    CaptionedStrip s;
    s.strip.SetActiveTab(1);
    s.site.notices.clear();
    s.strip.SetTabEnabled(1, false);
    EXPECT_EQ(s.strip.ActiveTab(), 1);
    EXPECT_FALSE(s.strip.TabEnabled(1));
    EXPECT_EQ(s.site.notices, std::vector<std::wstring>{L"TabEnabled"});
    // Tab 1 has to lose its place first, or selecting it again would prove nothing. Being disabled
    // keeps a tab from access keys, not from SetActiveTab.
    s.strip.SetActiveTab(0);
    s.strip.SetActiveTab(1); // code may still select it
    EXPECT_EQ(s.strip.ActiveTab(), 1);
}

} // namespace
} // namespace tarvolin::test

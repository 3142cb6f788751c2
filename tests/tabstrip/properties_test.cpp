/*
 * Checks what the surroundings of a TabStrip get to see: change notices, fonts, events, errors and
 * fixed texts. The strip runs against a FakeSite, which collects the notices and provides the
 * ambient font and the user mode. Except for the version test, each test with a strip calls
 * UserControl_InitProperties before it uses the properties.
 */
#include <gtest/gtest.h>

#include <functional>

#include "controls/tabstrip/strip/open_file_dialog.h"
#include "tests/tabstrip/fake_strip_site.h"

namespace tarvolin::test {
namespace {

TEST(Properties, EverySetterNotifiesWithItsNameEvenForTheSameValue) {
    FakeSite site;
    TabStrip strip(site);
    strip.UserControl_InitProperties();
    const std::pair<const wchar_t*, std::function<void()>> setters[] = {
        {L"ActiveTabBackEndColor", [&] { strip.SetActiveTabBackEndColor(strip.ActiveTabBackEndColor()); }},
        {L"ActiveTabFont", [&] { strip.SetActiveTabFont(strip.ActiveTabFont()); }},
        {L"Enabled", [&] { strip.SetEnabled(true); }},
        {L"FocusedColor", [&] { strip.SetFocusedColor(1); }},
        {L"InActiveTabFont", [&] { strip.SetInActiveTabFont(strip.InActiveTabFont()); }},
        {L"ShowFocusRect", [&] { strip.SetShowFocusRect(true); }},
        {L"TabStyle", [&] { strip.SetTabStyle(9); }}, // enumerations are not checked
        {L"TabTheme", [&] { strip.SetTabTheme(strip.TabTheme()); }},
        {L"UseMouseWheelScroll", [&] { strip.SetUseMouseWheelScroll(true); }},
        {L"XRadius", [&] { strip.SetXRadius(-4); }},
    };
    for (const auto& [name, set] : setters) {
        // The second round sets the value that the first has just stored.
        for (int twice = 0; twice < 2; ++twice) {
            // Cleared before each call, so the comparison demands exactly one notice per call and
            // none for a related property.
            site.notices.clear();
            set();
            EXPECT_EQ(site.notices, std::vector<std::wstring>{name});
        }
    }
    EXPECT_EQ(strip.TabStyle(), 9);
}

TEST(Properties, AFontIsAValueThatOnlyItsSetterChanges) {
    FakeSite site;
    TabStrip strip(site);
    strip.UserControl_InitProperties();
    forms::FontDescription font = strip.InActiveTabFont();
    // This changes the local copy only. The strip must not follow until the copy goes back through
    // the setter.
    font.bold = true;
    EXPECT_FALSE(strip.InActiveTabFont().bold);
    EXPECT_TRUE(strip.ActiveTabFont().bold); // made bold apart from the inactive tabs' and the ambient font
    EXPECT_FALSE(site.ambientFont.bold);
    site.notices.clear();
    strip.SetInActiveTabFont(font);
    EXPECT_TRUE(strip.InActiveTabFont().bold);
    EXPECT_EQ(site.notices, std::vector<std::wstring>{L"InActiveTabFont"});
}

TEST(Properties, TheFirstRefreshInARunningProgramRaisesAfterCompleteInit) {
    for (bool userMode : {true, false}) {
        FakeSite site;
        site.userMode = userMode;
        TabStrip strip(site);
        // Attached before the first call so that no early event is missed. Show and Refresh both
        // follow, yet the event is expected once, and not at all when userMode is false.
        EventLog log(strip);
        strip.UserControl_InitProperties();
        strip.UserControl_Show();
        strip.Refresh();
        EXPECT_EQ(log.events, userMode ? std::vector<std::wstring>{L"AfterCompleteInit"} : std::vector<std::wstring>{});
    }
}

TEST(Properties, ErrorsOfHandlersLeaveUnderTheStripsProcedure) {
    FakeSite site;
    TabStrip strip(site);
    strip.UserControl_InitProperties();
    // The error is thrown in the middle of the switch that SetActiveTab starts. It must come out
    // with the handler's number and text, but with the strip's procedure as its source in place of
    // Form1.
    strip.BeforeTabSwitch.Connect([](short, bool&) { throw forms::RuntimeError(5, L"from a handler", L"Form1"); });
    try {
        strip.SetActiveTab(1);
        // Reached only if no error came out of SetActiveTab.
        FAIL() << "no error";
    } catch (const forms::RuntimeError& error) {
        EXPECT_EQ(error.Number(), 5);
        EXPECT_EQ(error.Description(), L"from a handler");
        EXPECT_EQ(error.Source(), L"TabStrip.ActiveTab");
    }
    // The throwing handler is still connected, so a BeforeTabSwitch raised by the insertion would
    // fail here.
    EXPECT_NO_THROW(strip.InsertTab(0)); // its moves raise no switch events
}

TEST(Properties, Version) {
    FakeSite site;
    TabStrip strip(site);
    EXPECT_EQ(strip.Version(false), L"1.0.85");
    // The space before the closing bracket is part of the expected text.
    EXPECT_EQ(strip.Version(true), L"1.0.85 (11/13/2006 8:07:02 AM )");
}

TEST(Properties, TheOpenFileFilterPairsNamesAndPatterns) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded zeros, where a plain literal would end at the first. Windows
    // wants the list closed by two zeros: one is written here, the other is the terminator behind
    // every std::wstring.
    EXPECT_EQ(controls::tabstrip::OpenFileFilter(L""), L"All Files (*.*)\0*.*\0"s);
    EXPECT_EQ(controls::tabstrip::OpenFileFilter(L"Text|*.txt|Logs|*.log"), L"Text\0*.txt\0Logs\0*.log\0"s);
    // A bar at the end closes the last pattern and does not start an empty pair.
    EXPECT_EQ(controls::tabstrip::OpenFileFilter(L"Text|*.txt|"), L"Text\0*.txt\0"s);
}

} // namespace
} // namespace tarvolin::test

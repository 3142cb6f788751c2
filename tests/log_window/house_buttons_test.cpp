// The house buttons of the usage-log window, on its panel, and of the hand entry, on its frame, show
// what they stand on in every state.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

#include "app/windows/log_window.h"
#include "controls/panel/titled_panel.h"
#include "forms/window_definition.h"
#include "tests/support/dialer_windows.h"
#include "tests/support/fake_clock.h"
#include "tests/support/house_buttons.h"
#include "tests/support/message_pump.h"
#include "tests/support/temp_folder.h"
#include "tests/usagelog/log_fixture.h"

namespace tarvolin::test {

using namespace app;
namespace {

using controls::SkinButton;

// The log window is given a pointer to main_, so main_ is loaded before the window is built and is
// declared earlier, which makes it outlive the window even without the reset in TearDown.
class HouseButtons : public DialerWindows {
protected:
    static void SetUpTestSuite() {
        DialerWindows::SetUpTestSuite();
        controls::RegisterTitledPanel();
    }
    void SetUp() override {
        DialerWindows::SetUp();
        ASSERT_EQ(LogDatabase::Create(path_, L"口令"), LogError::None);
        main_.Load();
        window_ = std::make_unique<ForName>(LogWithPassword(path_, L"口令"), &main_, clock_);
        window_->Show();
        Pump();
    }
    void TearDown() override {
        window_.reset();
        DialerWindows::TearDown();
    }

    // A function-local static keeps the returned reference valid for every test's main_.
    static const forms::WindowDefinition& MainStandIn() {
        static const forms::WindowDefinition table{.caption = L"Main"};
        return table;
    }

    TempFolder folder_;
    std::wstring path_ = folder_.Path() + L"\\NetLogs.dll";
    FakeClock clock_;
    forms::Form main_{L"Main", MainStandIn()};
    std::unique_ptr<ForName> window_;
};

TEST_F(HouseButtons, OfTheLogWindowOnTheirPanel) {
    for (const wchar_t* name : {L"cmdSearch", L"cmdAdd", L"cmdDel", L"cmdExit"}) {
        const std::string where(name, name + wcslen(name));
        ExpectEveryStateShowsWhatItStandsOn(window_->Get<SkinButton>(name), where.c_str());
    }
}

TEST_F(HouseButtons, OfTheHandEntry) {
    Click(window_->Get<SkinButton>(L"cmdAdd"));
    // The log window creates the entry window itself, so the test has to look it up among the
    // loaded forms. The count is asserted before the first element is used.
    const std::vector<forms::Form*> entries = LoadedFormsNamed(L"ForAdds");
    ASSERT_EQ(entries.size(), 1u);
    // Lets the window that has just opened handle its waiting messages before its pixels are
    // compared.
    Pump();
    // These names belong to the entry window, so they are looked up there and not in window_.
    for (const wchar_t* name : {L"SkinButton1", L"SkinButton2"}) {
        const std::string where(name, name + wcslen(name));
        ExpectEveryStateShowsWhatItStandsOn(entries[0]->Get<SkinButton>(name), where.c_str());
    }
}

} // namespace
} // namespace tarvolin::test

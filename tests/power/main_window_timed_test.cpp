/*
 * Drives the main window's timed tab through its real controls: a test opens the window, sets
 * boxes, pickers and text, clicks cmdTime and checks what is enabled, the applied times and the
 * recorded power calls. No real time has to pass, since the test writes clock.now itself and calls
 * Timer2_Timer once for each tick it wants. Where a change by the user matters, the picker's own
 * notification is sent to its parent window.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "controls/button/skin_button.h"
#include "forms/intrinsic/check_box.h"
#include "forms/intrinsic/combo_box.h"
#include "forms/ready/date_picker.h"
#include "tests/support/main_window_rig.h"
#include "tests/power/power_fixture.h"

namespace tarvolin::test {

using namespace app;
namespace {

using Calls = std::vector<std::string>;

class MainWindowTimed : public MainWindowRig {
protected:
    bool Enabled(const wchar_t* name) const { return Main().Get<forms::Control>(name).Enabled(); }
    bool ApplyEnabled() const { return Main().Get<controls::SkinButton>(L"cmdTime").Enabled(); }
    forms::CheckBox& Box(const wchar_t* name) const { return Main().Get<forms::CheckBox>(name); }
    forms::DatePicker& Picker(const wchar_t* name) const { return Main().Get<forms::DatePicker>(name); }
    // The picker's notice of a change by the user, as its window sends it to its parent.
    void UserChanges(const wchar_t* name) const {
        const HWND picker = Picker(name).hWnd();
        NMDATETIMECHANGE change{};
        change.nmhdr.hwndFrom = picker;
        change.nmhdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(picker));
        change.nmhdr.code = DTN_DATETIMECHANGE;
        // GDT_VALID says that st holds a date and time.
        change.dwFlags = GDT_VALID;
        change.st = Picker(name).Value();
        // SendMessageW returns only after the parent has handled the notice, so a test may check
        // the result on its next line.
        SendMessageW(GetParent(picker), WM_NOTIFY, change.nmhdr.idFrom, reinterpret_cast<LPARAM>(&change));
    }
};

TEST_F(MainWindowTimed, TheBoxesAndPickersEnableTheirControlsAndApply) {
    ForMain& main = Open();
    EXPECT_FALSE(Enabled(L"ComTime"));
    EXPECT_TRUE(Enabled(L"DTPicker1") && Enabled(L"DTPicker2") && Enabled(L"DTPicker3") && Enabled(L"DTPicker4"));
    EXPECT_FALSE(ApplyEnabled());

    Box(L"Check1").SetValue(1);
    EXPECT_TRUE(Enabled(L"ComTime") && Enabled(L"DTPicker1") && Enabled(L"DTPicker2"));
    EXPECT_TRUE(ApplyEnabled());
    Click(main.Get<controls::SkinButton>(L"cmdTime"));
    EXPECT_FALSE(ApplyEnabled());

    // Check3 was not ticked here, yet a change in its picker still gives something to apply.
    UserChanges(L"DTPicker4");
    EXPECT_TRUE(ApplyEnabled());
    Click(main.Get<controls::SkinButton>(L"cmdTime"));

    Box(L"Check1").SetValue(0);
    EXPECT_FALSE(Enabled(L"ComTime") || Enabled(L"DTPicker1") || Enabled(L"DTPicker2"));
    EXPECT_TRUE(ApplyEnabled());
    // Ticking first makes the unticking a real change; until then pickers 3 and 4 keep the enabled
    // state they opened with.
    Box(L"Check3").SetValue(1);
    Box(L"Check3").SetValue(0);
    EXPECT_FALSE(Enabled(L"DTPicker3") || Enabled(L"DTPicker4"));
}

TEST_F(MainWindowTimed, AnAppliedRestartRunsAtTheDisplayTickOfItsSecond) {
    ForMain& main = Open();
    Box(L"Check1").SetValue(1);
    Box(L"Check3").SetValue(1);
    main.Get<forms::ComboBox>(L"ComTime").SetText(L"重启");
    Picker(L"DTPicker1").SetValue(At(2026, 12, 15, 0, 0, 0));
    // The date comes from DTPicker1 and the time of day from DTPicker2, so its 1 January is
    // dropped and 2026-12-15 20:00:00 results.
    Picker(L"DTPicker2").SetValue(At(2026, 1, 1, 20, 0, 0));
    Picker(L"DTPicker3").SetValue(At(2026, 12, 16, 0, 0, 0));
    Picker(L"DTPicker4").SetValue(At(2026, 1, 1, 7, 30, 5));
    Click(main.Get<controls::SkinButton>(L"cmdTime"));
    EXPECT_EQ(main.PowerActionAt, L"2026-12-15 20:00:00");
    EXPECT_EQ(main.BreakAt, L"2026-12-16 07:30:05");

    clock.now = At(2026, 12, 15, 19, 59, 59, 600);
    main.Timer2_Timer();
    EXPECT_TRUE(power.calls.empty());
    clock.now = At(2026, 12, 15, 20, 0, 0, 600);
    main.Timer2_Timer();
    EXPECT_EQ(power.calls, (Calls{"privilege", RebootCall()}));
    clock.now = At(2026, 12, 15, 20, 0, 1, 600);
    main.Timer2_Timer();
    EXPECT_EQ(power.calls.size(), 2u);
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
} // namespace tarvolin::test

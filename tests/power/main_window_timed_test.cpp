#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/windows/main_window.h"
#include "app/remote_access_layer.h"
#include "app/recording_message_boxes.h"
#include "app/usagelog/log_writer.h"
#include "controls/button/skin_button.h"
#include "forms/intrinsic/check_box.h"
#include "forms/intrinsic/combo_box.h"
#include "forms/ready/date_picker.h"
#include "platform/interface_table_double.h"
#include "platform/recording_message_sink.h"
#include "platform/recording_system_power.h"
#include "platform/recording_tray_icon.h"
#include "platform/remote_access_double.h"
#include "tests/main_window/dialer_windows.h"
#include "tests/power/power_fixture.h"

namespace tarvolin::app::test {
namespace {

using Calls = std::vector<std::string>;

class MainWindowTimed : public DialerWindows {
protected:
    ForMain& Open() {
        main_ = std::make_unique<ForMain>(connect, writer, clock);
        main_->Load();
        return *main_;
    }
    void TearDown() override {
        main_.reset();
        DialerWindows::TearDown();
    }
    bool Enabled(const wchar_t* name) const { return main_->Get<forms::Control>(name).Enabled(); }
    bool ApplyEnabled() const { return main_->Get<controls::SkinButton>(L"cmdTime").Enabled(); }
    forms::CheckBox& Box(const wchar_t* name) const { return main_->Get<forms::CheckBox>(name); }
    forms::DatePicker& Picker(const wchar_t* name) const { return main_->Get<forms::DatePicker>(name); }
    // The picker's notice of a change by the user, as its window sends it to its parent.
    void UserChanges(const wchar_t* name) const {
        const HWND picker = Picker(name).hWnd();
        NMDATETIMECHANGE change{};
        change.nmhdr.hwndFrom = picker;
        change.nmhdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(picker));
        change.nmhdr.code = DTN_DATETIMECHANGE;
        change.dwFlags = GDT_VALID;
        change.st = Picker(name).Value();
        SendMessageW(GetParent(picker), WM_NOTIFY, change.nmhdr.idFrom, reinterpret_cast<LPARAM>(&change));
    }

    platform::RemoteAccessDouble ras;
    ModConnect connect{ras, ras.Pause()};
    UsageLogWriter writer{UsageLog(L"Z:\\nonexistent\\NetLogs.dll", [] { return std::optional<std::wstring>(); })};
    FakeClock clock;
    platform::RecordingSystemPower power;
    platform::ScopedSystemPower powerInPlace{power};
    platform::InterfaceTableDouble table;
    platform::ScopedInterfaceTable tableInPlace{table};
    platform::RecordingMessageSink sink;
    platform::ScopedMessageSink sinkInPlace{sink};
    platform::RecordingTrayIcon tray;
    platform::ScopedTrayIcon trayInPlace{tray};
    RecordingMsgBox boxes;
    ScopedMsgBoxPresenter boxesInPlace{boxes};

private:
    std::unique_ptr<ForMain> main_;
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

    UserChanges(L"DTPicker4");
    EXPECT_TRUE(ApplyEnabled());
    Click(main.Get<controls::SkinButton>(L"cmdTime"));

    Box(L"Check1").SetValue(0);
    EXPECT_FALSE(Enabled(L"ComTime") || Enabled(L"DTPicker1") || Enabled(L"DTPicker2"));
    EXPECT_TRUE(ApplyEnabled());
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
} // namespace tarvolin::app::test

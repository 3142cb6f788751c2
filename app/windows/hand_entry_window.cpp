/*
 * Runs the form for typing in a log record. Loading it connects the two buttons and fills the
 * controls; the first button gathers their values, appends them as a record on a connection of its
 * own and has the log window load again, and the second unloads the form. The log window is held
 * as a plain pointer, so it must outlive this form or be null.
 */
#include "app/windows/hand_entry_window.h"

#include "app/windows/hand_entry_window_table.h"
#include "app/windows/main_window.h"
#include "app/windows/log_window.h"
#include "app/message_boxes.h"
#include "app/usagelog/hand_entry_record.h"
#include "app/usagelog/log_listing.h"
#include "controls/button/skin_button.h"
#include "forms/intrinsic/combo_box.h"
#include "forms/intrinsic/text_box.h"
#include "forms/ready/date_picker.h"
#include "platform/clock.h"

namespace tarvolin::app {

ForAdds::ForAdds(UsageLog log, ForName* logWindow, platform::Clock& clock)
    : Form(L"ForAdds", ForAddsDefinition()), log_(std::move(log)), logWindow_(logWindow), clock_(clock) {
    // The buttons are looked up by name when the form loads, not in the constructor, and are
    // connected before Form_Load sets the starting values.
    LoadEvent.Connect([this] {
        Get<controls::SkinButton>(L"SkinButton1").Click.Connect([this] { SkinButton1_Click(); });
        Get<controls::SkinButton>(L"SkinButton2").Click.Connect([this] { SkinButton2_Click(); });
        Form_Load();
    });
}

void ForAdds::Form_Load() {
    if (ForMain* main = ForMain::Current()) SetIcon(main->Icon());
    auto& combo = Get<forms::ComboBox>(L"Combo1");
    combo.AddItem(L"正常断网");
    combo.AddItem(L"异常断网");
    combo.SetText(L"正常断网");
    // Read once, so the three pickers start from the same moment even when a second or midnight
    // passes in between.
    SYSTEMTIME now = clock_.LocalNow();
    now.wMilliseconds = 0;
    // the duration starts as the clock's time, not as zero
    Get<forms::DatePicker>(L"DTPicker1").SetValue(now);
    Get<forms::DatePicker>(L"DTPicker2").SetValue(now);
    Get<forms::DatePicker>(L"DTPicker3").SetValue(now);
}

void ForAdds::SkinButton1_Click() {
    HandEntry entry;
    entry.Date = Get<forms::DatePicker>(L"DTPicker1").Value();
    entry.StartTime = Get<forms::DatePicker>(L"DTPicker2").Value();
    entry.Duration = Get<forms::DatePicker>(L"DTPicker3").Value();
    entry.BreakNet = Get<forms::ComboBox>(L"Combo1").Text();
    // The boxes are numbered against their order here: Text2 holds the sent amount, Text1 the
    // received.
    entry.SendData = Get<forms::TextBox>(L"Text2").Text();
    entry.ReceData = Get<forms::TextBox>(L"Text1").Text();

    LogError error = LogError::None;
    {
        // The log is opened per click; when that fails there is no database, and the reason is
        // taken from the result instead.
        LogOpened opened = log_.Open();
        error = opened.Database ? opened.Database->Append(HandEntryRecord(entry)) : opened.Error;
    }  // closed before anything is told or read again
    if (error != LogError::None) {
        ModMain::ShowMsgBox(LogAccessText(error), 0, L"错误提示", this);
        // Leaves the form open with its values, so the user can try again.
        return;
    }
    if (logWindow_) logWindow_->Form_Load();
}

void ForAdds::SkinButton2_Click() {
    Unload();
}

} // namespace tarvolin::app

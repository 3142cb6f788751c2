/*
 * Carries out the tab's reads and writes on the main window's controls, looking each one up by
 * name at every call. No control or value is kept, so an answer is the control's state at that
 * moment.
 */
#include "app/power/main_timed_view.h"

#include "controls/button/skin_button.h"
#include "forms/form.h"
#include "forms/intrinsic/check_box.h"
#include "forms/intrinsic/combo_box.h"
#include "forms/ready/date_picker.h"

namespace tarvolin::app {

bool MainTimedView::Check1Ticked() {
    // The value is a number, not a bool: 1 alone reads as ticked.
    return main_.Get<forms::CheckBox>(L"Check1").Value() == 1;
}
bool MainTimedView::Check3Ticked() {
    return main_.Get<forms::CheckBox>(L"Check3").Value() == 1;
}

void MainTimedView::SetPowerActionControlsEnabled(bool enabled) {
    main_.Get<forms::ComboBox>(L"ComTime").SetEnabled(enabled);
    main_.Get<forms::DatePicker>(L"DTPicker1").SetEnabled(enabled);
    main_.Get<forms::DatePicker>(L"DTPicker2").SetEnabled(enabled);
}
void MainTimedView::SetDisconnectControlsEnabled(bool enabled) {
    main_.Get<forms::DatePicker>(L"DTPicker3").SetEnabled(enabled);
    main_.Get<forms::DatePicker>(L"DTPicker4").SetEnabled(enabled);
}
void MainTimedView::SetApplyEnabled(bool enabled) {
    main_.Get<controls::SkinButton>(L"cmdTime").SetEnabled(enabled);
}

// Hands back the picker's whole SYSTEMTIME, date and time alike; choosing the part that counts is
// left to the caller, as MomentText does.
SYSTEMTIME MainTimedView::PickerValue(const wchar_t* name) {
    return main_.Get<forms::DatePicker>(name).Value();
}
SYSTEMTIME MainTimedView::PowerActionDate() {
    return PickerValue(L"DTPicker1");
}
SYSTEMTIME MainTimedView::PowerActionTime() {
    return PickerValue(L"DTPicker2");
}
SYSTEMTIME MainTimedView::DisconnectDate() {
    return PickerValue(L"DTPicker3");
}
SYSTEMTIME MainTimedView::DisconnectTime() {
    return PickerValue(L"DTPicker4");
}

std::wstring MainTimedView::PowerActionName() {
    return main_.Get<forms::ComboBox>(L"ComTime").Text();
}

} // namespace tarvolin::app

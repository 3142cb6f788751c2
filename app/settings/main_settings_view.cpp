/*
 * Carries the settings handlers' requests to the main form's check boxes, found by name, and to
 * the online session. It keeps no state of its own, so each call reads or sets what the form or
 * the session holds at that moment.
 */
#include "app/settings/main_settings_view.h"

#include "app/message_boxes.h"
#include "app/online/online_session.h"
#include "forms/form.h"
#include "forms/intrinsic/check_box.h"

namespace tarvolin::app {

int MainSettingsView::CheckAutoValue() {
    return main_.Get<forms::CheckBox>(L"CheckAuto").Value();
}
void MainSettingsView::SetCheckAutoValue(int value) {
    main_.Get<forms::CheckBox>(L"CheckAuto").SetValue(value);
}
int MainSettingsView::CheckLanValue() {
    return main_.Get<forms::CheckBox>(L"CheckLan").Value();
}
int MainSettingsView::CheckOnLanValue() {
    return main_.Get<forms::CheckBox>(L"CheckOnLan").Value();
}
void MainSettingsView::SetCheckOnLanValue(int value) {
    main_.Get<forms::CheckBox>(L"CheckOnLan").SetValue(value);
}

bool MainSettingsView::HasDialled() {
    return online_.HasDialled();
}
void MainSettingsView::ResetDropSeconds() {
    online_.ResetDropSeconds();
}

bool MainSettingsView::ShowMessage(std::wstring_view text) {
    // Taken before the box opens, because the form can be unloaded while it is up; afterwards the
    // token is asked and main_ is not touched.
    const forms::AliveToken token = main_.Token();
    ModMain::ShowMsgBox(text, 0, L"提示", &main_);
    return static_cast<bool>(token);
}

} // namespace tarvolin::app

/*
 * Connects the tab's events to the applied times. A click or picker change enables the apply
 * button, applying copies the picked moments into the window's fields, and the tick watches the
 * power field and runs its action.
 */
#include "app/power/timed_tab.h"

#include "app/power/power_actions.h"
#include "app/power/timed_view.h"
#include "forms/format.h"
#include "platform/clock.h"

namespace tarvolin::app {

std::wstring MomentText(const SYSTEMTIME& date, const SYSTEMTIME& time) {
    return forms::FormatYmd(date) + L" " + forms::FormatHms(time);
}

void TimedTab::Check1_Click() {
    view_.SetApplyEnabled(true);
    view_.SetPowerActionControlsEnabled(view_.Check1Ticked());
}

void TimedTab::Check3_Click() {
    view_.SetApplyEnabled(true);
    view_.SetDisconnectControlsEnabled(view_.Check3Ticked());
}

void TimedTab::DTPicker_Change() {
    view_.SetApplyEnabled(true);
}

void TimedTab::cmdTime_Click() {
    // An unticked box leaves its field untouched, so a time applied earlier stays there.
    if (view_.Check1Ticked()) view_.PowerActionAt() = MomentText(view_.PowerActionDate(), view_.PowerActionTime());
    if (view_.Check3Ticked()) view_.BreakAt() = MomentText(view_.DisconnectDate(), view_.DisconnectTime());
    view_.SetApplyEnabled(false);
}

void TimedTab::PowerActionTick() {
    if (!powerDue_.TakeDue(view_.PowerActionAt(), view_.Check1Ticked(), clock_.LocalNow())) return;
    // The action is read only when the time falls due, so a choice made after applying still
    // counts; another text runs nothing.
    const std::wstring action = view_.PowerActionName();
    if (action == L"关机")
        ModTime::PowerOff();
    else if (action == L"重启")
        ModTime::Reboot();
}

} // namespace tarvolin::app

/*
 * Joins the TimedView interface to a form and two time strings that belong to someone else.
 * Control calls go to the form, while the times are handed out by reference, so what a handler
 * assigns lands directly in the owner's string.
 */
#pragma once

#include <string>

#include "app/power/timed_view.h"

namespace tarvolin::forms {
class Form;
}

namespace tarvolin::app {

// The "定时操作" tab's controls on the main window, and the window's two time fields.
class MainTimedView final : public TimedView {
public:
    // The form and both strings are held by reference and must outlive this view.
    MainTimedView(forms::Form& main, std::wstring& powerActionAt, std::wstring& breakAt)
        : main_(main), powerActionAt_(powerActionAt), breakAt_(breakAt) {}

    bool Check1Ticked() override;
    bool Check3Ticked() override;
    void SetPowerActionControlsEnabled(bool enabled) override;
    void SetDisconnectControlsEnabled(bool enabled) override;
    void SetApplyEnabled(bool enabled) override;
    SYSTEMTIME PowerActionDate() override;
    SYSTEMTIME PowerActionTime() override;
    SYSTEMTIME DisconnectDate() override;
    SYSTEMTIME DisconnectTime() override;
    std::wstring PowerActionName() override;
    std::wstring& PowerActionAt() override { return powerActionAt_; }
    std::wstring& BreakAt() override { return breakAt_; }

private:
    SYSTEMTIME PickerValue(const wchar_t* name);

    forms::Form& main_;
    std::wstring& powerActionAt_;
    std::wstring& breakAt_;
};

} // namespace tarvolin::app

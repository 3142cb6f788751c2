#pragma once

#include <windows.h>

#include <string>

#include "app/settings/settings_view.h"

namespace tarvolin::app {

// The message for a start-with-Windows value that could not be written (on) or deleted (off), by the code.
std::wstring AutoRunFailureText(bool on, LSTATUS code);

// The check boxes of the tab "相关设置": start with Windows and connect on open, saved for the next start,
// and the automatic re-dial, which is refused until the program has connected once.
class SettingsTab {
public:
    explicit SettingsTab(SettingsView& view) : view_(view) {}
    SettingsTab(const SettingsTab&) = delete;
    SettingsTab& operator=(const SettingsTab&) = delete;

    void CheckAuto_Click();
    void CheckLan_Click();
    void CheckOnLan_Click();

private:
    SettingsView& view_;
    // CheckAuto goes back to what the machine does after a failed write or delete
    bool revertingAuto_ = false;
};

} // namespace tarvolin::app

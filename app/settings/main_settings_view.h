#pragma once

#include "app/settings/settings_view.h"

namespace tarvolin::forms {
class Form;
}

namespace tarvolin::app {

class OnlineSession;

// The settings tab's boxes on the main window, and the main window's online periods.
class MainSettingsView final : public SettingsView {
public:
    MainSettingsView(forms::Form& main, OnlineSession& online) : main_(main), online_(online) {}

    int CheckAutoValue() override;
    void SetCheckAutoValue(int value) override;
    int CheckLanValue() override;
    int CheckOnLanValue() override;
    void SetCheckOnLanValue(int value) override;
    bool HasDialled() override;
    void ResetDropSeconds() override;
    bool ShowMessage(std::wstring_view text) override;

private:
    forms::Form& main_;
    OnlineSession& online_;
};

} // namespace tarvolin::app

#pragma once

#include <string_view>

namespace tarvolin::app {

// What the settings tab's handlers read and set on the main window.
class SettingsView {
public:
    virtual ~SettingsView() = default;

    // The boxes CheckAuto, CheckLan and CheckOnLan: 0 unticked, 1 ticked, 2 grey. Setting a value other than
    // the box's own raises that box's click, as a click by the user does.
    virtual int CheckAutoValue() = 0;
    virtual void SetCheckAutoValue(int value) = 0;
    virtual int CheckLanValue() = 0;
    virtual int CheckOnLanValue() = 0;
    virtual void SetCheckOnLanValue(int value) = 0;

    // The online periods: whether the program has connected once, and the re-dial's count of seconds.
    virtual bool HasDialled() = 0;
    virtual void ResetDropSeconds() = 0;

    // A message over the main window (flags 0, caption "提示"); false when the window was unloaded while the
    // box was up.
    virtual bool ShowMessage(std::wstring_view text) = 0;
};

} // namespace tarvolin::app

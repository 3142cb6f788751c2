#pragma once

#include <windows.h>

#include <string>

namespace tarvolin::app {

// What the "定时操作" tab's handlers read and set on the main window.
class TimedView {
public:
    virtual ~TimedView() = default;

    // Check1 ("定时关机:") and Check3 ("定时断网:") ticked (value 1).
    virtual bool Check1Ticked() = 0;
    virtual bool Check3Ticked() = 0;

    // ComTime, DTPicker1 and DTPicker2; DTPicker3 and DTPicker4; the button cmdTime ("应用").
    virtual void SetPowerActionControlsEnabled(bool enabled) = 0;
    virtual void SetDisconnectControlsEnabled(bool enabled) = 0;
    virtual void SetApplyEnabled(bool enabled) = 0;

    // The pickers' values: only the date part of a date picker and the time part of a time picker count.
    virtual SYSTEMTIME PowerActionDate() = 0; // DTPicker1
    virtual SYSTEMTIME PowerActionTime() = 0; // DTPicker2
    virtual SYSTEMTIME DisconnectDate() = 0;  // DTPicker3
    virtual SYSTEMTIME DisconnectTime() = 0;  // DTPicker4

    // ComTime's text as it stands (the box is editable).
    virtual std::wstring PowerActionName() = 0;

    // The main window's PowerActionAt and BreakAt ("yyyy-mm-dd hh:mm:ss"; empty until the first apply).
    virtual std::wstring& PowerActionAt() = 0;
    virtual std::wstring& BreakAt() = 0;
};

} // namespace tarvolin::app

#pragma once

#include <windows.h>

namespace tarvolin::forms {

// A child control of the system (edit, combo, button, common control) tells its parent what happened
// (WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR*); the parent hands the message back to the child's object.
class ReflectTarget {
public:
    virtual ~ReflectTarget() = default;
    // True when the message was handled; result is then what the parent's procedure returns.
    virtual bool OnReflected(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
};

void SetReflectTarget(HWND child, ReflectTarget* target);
void ClearReflectTarget(HWND child);

// Every container's window procedure calls this first; true means: return result.
bool ReflectToChild(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);

} // namespace tarvolin::forms

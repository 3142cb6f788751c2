#include "forms/form.h"

#include "platform/front_window.h"
#include "platform/open_boxes.h"

namespace tarvolin::forms {

void Form::Show(bool modal, Form* owner) {
    Load();
    if (!loaded_) return;
    const AliveToken token = Token();
    HWND ownerWindow = owner ? owner->hWnd() : nullptr;
    if (modal && !ownerWindow) {
        Window* active = Window::FromHandle(GetActiveWindow());
        if (active && active != this && dynamic_cast<Form*>(active)) ownerWindow = active->hWnd();
    }
    if (ownerWindow) platform::StandInFront(hWnd(), ownerWindow);
    if (!shownOnce_) ApplyStartUpPosition(ownerWindow);
    shownOnce_ = true;

    const int resizesBefore = resizeCount_;
    const bool wasVisible = Visible();
    int command = SW_SHOW;
    if (!wasVisible) {
        // a window held disabled takes no activation: what holds it takes the foreground (BringForward); nor
        // does one shown while a box is up, which would take the foreground from the box for a moment
        const bool held = !IsWindowEnabled(hWnd()) || (!modal && platform::FrontOpenBox());
        command = windowState_ == WindowState::Minimized   ? (held ? SW_SHOWMINNOACTIVE : SW_SHOWMINIMIZED)
                  : windowState_ == WindowState::Maximized ? SW_SHOWMAXIMIZED
                                                           : (held ? SW_SHOWNOACTIVATE : SW_SHOWNORMAL);
    }
    ShowWindow(hWnd(), command);
    if (!token) return;
    if (!wasVisible && resizeCount_ == resizesBefore) {
        ++resizeCount_;
        Resize.Raise();  // the first showing is a resize too
        if (!token) return;
    }
    if (!wasVisible) {
        for (Control* control : Controls()) {
            DispatchScope scope(*control);
            control->FormShown();
            if (!token) return;
        }
    }
    if (!modal) {
        // also a form in sight already, or minimised: the user asked for it; one first shown minimised stays so
        if (wasVisible || windowState_ != WindowState::Minimized) platform::BringForward(hWnd());
        return;
    }
    RunModal();
}

void Form::Hide() {
    Load();
    if (!loaded_) return;
    EndModal();
    ShowWindow(hWnd(), SW_HIDE);
}

bool Form::HandleComeForward() {
    const AliveToken token = Token();
    ComeForward.Raise();
    if (!token || !Visible()) return false;
    platform::BringForward(hWnd());
    return true;
}

} // namespace tarvolin::forms

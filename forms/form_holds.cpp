/*
 * Disables windows through counted-apart holds, the form's own and those on forms behind it, so
 * that ending one leaves the others in force.
 */
#include "forms/form.h"

#include <algorithm>

#include "platform/front_window.h"

namespace tarvolin::forms {

bool Form::Enabled() const {
    return hWnd() ? IsWindowEnabled(hWnd()) != FALSE : enabled_;
}

void Form::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!hWnd()) return;
    if (enabled)
        ownHold_.Release(); // still disabled while anything else holds it
    else if (!ownHold_.Held())
        ownHold_ = platform::WindowHold(hWnd());
}

void Form::KeepDisabledBehind(Form& other) {
    if (&other == this || !hWnd() || !other.hWnd()) return;
    // A form already held gets no second entry.
    if (std::any_of(holds_.begin(), holds_.end(),
                    [&](const platform::WindowHold& hold) { return hold.Held() == other.hWnd(); }))
        return;
    holds_.emplace_back(other.hWnd(), hWnd());
    platform::StandInFront(hWnd(), other.hWnd());
}

void Form::ReleaseHolds() {
    holds_.clear();
    // enabled_ keeps its value: a form disabled by SetEnabled(false) still answers False once its
    // window is gone.
    ownHold_.Release();
}

} // namespace tarvolin::forms

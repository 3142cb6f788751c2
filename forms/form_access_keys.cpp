/*
 * Gives a typed access key to the first control, in creation order, that declares it and can be
 * used now.
 */
#include "forms/form.h"

#include <algorithm>
#include <cwctype>

#include "forms/in_sight.h"

namespace tarvolin::forms {

bool Form::RouteAccessKey(int keyAscii) {
    const wint_t typed = std::towlower(static_cast<wint_t>(keyAscii));
    for (Control* control : Controls()) {
        HWND window = control->hWnd();
        if (!window || !IsWindowVisible(window) || !IsWindowEnabled(window) || !InSight(window)) continue;
        const std::wstring keys = control->AccessKeys();
        if (std::none_of(keys.begin(), keys.end(), [typed](wchar_t k) { return std::towlower(k) == typed; }))
            continue;
        // The handler may remove its own control; the scope marks a dispatch running, so the
        // control is not freed under it.
        DispatchScope scope(*control);
        int key = keyAscii;
        control->AccessKeyPressed(key);
        return true;
    }
    return false;
}

} // namespace tarvolin::forms

#include "forms/front_window.h"

#include <algorithm>
#include <vector>

#include "forms/form.h"
#include "platform/foreground.h"
#include "platform/open_boxes.h"
#include "platform/shown_window.h"
#include "platform/window_holds.h"

namespace tarvolin::forms {

namespace {

bool TakesInput(HWND window) {
    return platform::IsShown(window) && IsWindowEnabled(window);
}

void Raise(HWND window) {
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The program's form highest in the stacking order that takes input.
HWND FrontForm() {
    const std::vector<Form*> forms = LoadedForms();
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT))
        if (TakesInput(window) &&
            std::any_of(forms.begin(), forms.end(), [window](const Form* form) { return form->hWnd() == window; }))
            return window;
    return nullptr;
}

// The window the system would activate for another program: its highest one that takes input.
HWND FrontOfAnotherProgram() {
    const DWORD self = GetCurrentProcessId();
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
        if (process != self && TakesInput(window) && !(exStyle & (WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE))) return window;
    }
    return nullptr;
}

// The form in front of the window takes the foreground, and takes it again once the messages pending now have
// run (platform::TakeForegroundAgainSoon), for as long as it still holds the window then.
void HolderTakesForeground(HWND window, HWND holder) {
    Raise(holder);
    SetForegroundWindow(holder);
    platform::TakeForegroundAgainSoon([window] { return platform::HolderInFront(window); });
}

} // namespace

void BringForward(HWND asked) {
    HWND window = GetAncestor(asked, GA_ROOT);
    if (!window) return;
    HWND holder = nullptr;
    if (platform::IsShown(window)) {
        Raise(window);
        holder = platform::HolderInFront(window);
        if (holder) Raise(holder);
    }
    if (platform::BringOpenBoxesForward(window)) return; // a box up stays in front of both
    if (!platform::IsShown(window)) return;
    if (holder) return HolderTakesForeground(window, holder);
    HWND popup = GetLastActivePopup(window);
    SetForegroundWindow(TakesInput(popup) ? popup : window);
}

HWND WindowInFront(HWND asked) {
    HWND window = GetAncestor(asked, GA_ROOT);
    if (!window || TakesInput(window)) return window;
    if (HWND box = platform::FrontOpenBox()) return box;
    if (HWND holder = platform::HolderInFront(window)) return holder;
    return window;
}

void HandOnForeground(HWND left) {
    if (platform::BringOpenBoxesForward(left)) return; // a box up takes it back
    HWND window = GetAncestor(left, GA_ROOT);
    if (!window || GetForegroundWindow() != window || TakesInput(window)) return;
    if (HWND holder = platform::HolderInFront(window)) return HolderTakesForeground(window, holder);
    HWND front = FrontForm();
    if (!front) front = FrontOfAnotherProgram();
    if (front) SetForegroundWindow(front);
}

} // namespace tarvolin::forms

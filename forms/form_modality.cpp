#include "forms/form.h"

#include "forms/key_routing.h"

namespace tarvolin::forms {

void Form::RunModal() {
    if (modal_) return;
    modal_ = true;
    openBox_.emplace(hWnd(), GetWindow(hWnd(), GW_OWNER));
    for (Form* other : LoadedForms())
        if (other != this) openBox_->Hold(other->hWnd());
    RunModalLoop();
    EndModal();
}

void Form::RunModalLoop() {
    const AliveToken token = Token();
    MSG msg;
    while (token && IsWindowVisible(hWnd())) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(msg.wParam));  // the outer loop must end too
            break;
        }
        if (got < 0) break;
        DispatchQueued(msg);
    }
}

void Form::EndModal() {
    if (!modal_) return;
    modal_ = false;
    // the others are enabled before this window goes (but those something else holds), or the system activates
    // another program
    openBox_.reset();
    // the modal loop may be waiting in GetMessage with nothing else to come: wake it to see it is done
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
}

} // namespace tarvolin::forms

#include "forms/form.h"

#include "forms/key_routing.h"

namespace tarvolin::forms {

void Form::RunModal() {
    if (modal_) return;
    modal_ = true;
    openBox_.emplace(hWnd());
    for (Form* other : LoadedForms()) {
        if (other != this && other->hWnd() && IsWindowEnabled(other->hWnd())) {
            disabledByModal_.push_back(other->hWnd());
            EnableWindow(other->hWnd(), FALSE);
        }
    }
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
    // enable the others before this window goes, or the system activates another program
    for (HWND other : disabledByModal_)
        if (IsWindow(other)) EnableWindow(other, TRUE);
    disabledByModal_.clear();
    openBox_.reset();
    // the modal loop may be waiting in GetMessage with nothing else to come: wake it to see it is done
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
}

} // namespace tarvolin::forms

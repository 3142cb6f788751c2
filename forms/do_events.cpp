#include "forms/do_events.h"

#include <windows.h>

#include "forms/key_routing.h"

namespace tarvolin::forms {

bool DoEvents() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam)); // re-post so the outer loop ends too
            return false;
        }
        DispatchQueued(msg);
    }
    return true;
}

} // namespace tarvolin::forms

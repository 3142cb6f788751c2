#pragma once

#include <windows.h>

#include "tests/frame/frame_fixture.h"

namespace tarvolin::test {

// A mouse message at a point of the frame's own pixels, as the system delivers it.
inline void MouseAt(FrameHost& host, UINT msg, int x, int y, WPARAM keys = 0) {
    SendMessageW(host.frame().hWnd(), msg, keys,
                 MAKELPARAM(static_cast<WORD>(static_cast<short>(x)), static_cast<WORD>(static_cast<short>(y))));
}

// The host window's own messages, seen before its procedure: the system's move is only witnessed.
class MoveWitness {
public:
    explicit MoveWitness(HWND host) : host_(host) {
        self() = this;
        old_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
    }
    ~MoveWitness() {
        SetWindowLongPtrW(host_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old_));
        self() = nullptr;
    }
    int moves = 0;
    bool captureHeld = false;

private:
    static MoveWitness*& self() {
        static MoveWitness* current = nullptr;
        return current;
    }
    static LRESULT CALLBACK Proc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        MoveWitness* w = self();
        if (msg == WM_NCLBUTTONDOWN && wParam == HTCAPTION && lParam == 0) {
            ++w->moves;
            w->captureHeld = w->captureHeld || GetCapture() != nullptr;
            return 0;
        }
        return CallWindowProcW(w->old_, hWnd, msg, wParam, lParam);
    }
    HWND host_;
    WNDPROC old_ = nullptr;
};

} // namespace tarvolin::test

#pragma once

#include <windows.h>

#include "forms/control.h"

namespace tarvolin::forms {

// A control of ours that paints itself whole, through a memory bitmap, on WM_PAINT and WM_PRINTCLIENT;
// the mouse passes through it to its container, and it lies under every windowed sibling.
class PaintedControl : public Control {
protected:
    PaintedControl();

    void CreatePaintedWindow(const wchar_t* className, const wchar_t* text, HWND parent, const RECT& pixels);
    virtual void Paint(HDC dc, const RECT& client) = 0;
    bool Lightweight() const override { return true; }
    void Redraw();
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
};

} // namespace tarvolin::forms

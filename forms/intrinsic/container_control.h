#pragma once

#include <windows.h>

#include "forms/back_colored.h"
#include "forms/control.h"
#include "forms/intrinsic/colors.h"

namespace tarvolin::forms {

// A windowed control that holds others: it paints its back colour and the lines it contains, and
// answers a transparent child's request for what lies behind it (WM_ERASEBKGND, WM_PRINTCLIENT).
class ContainerControl : public Control, public ControlContainer, public BackColored {
public:
    OleColor BackColor() const override { return back_.Color(); }
    void SetBackColor(OleColor color) override;

    HWND ContainerWindow() const override { return hWnd(); }
    Form* ContainerForm() const override { return HostForm(); }

protected:
    ContainerControl();

    // Creates the window of the given class of ours with the style bits on top of ChildStyle().
    void CreateContainerWindow(const wchar_t* className, HWND parent, const RECT& pixels, DWORD exStyle = 0);
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void ReadProperties(const PropertyBag& settings) override;

private:
    void PaintBackground(HDC dc);
    void PaintLines(HDC dc);

    ColorBrush back_{kButtonFace};
};

} // namespace tarvolin::forms

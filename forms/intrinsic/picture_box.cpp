/*
 * Turns raw mouse messages into events with a button, a shift state and a scaled position, and
 * keeps border and cursor in step with the window. The setters store their value first or check
 * it, then touch the window if there is one, so settings can arrive before or after creation.
 * Since an event handler may unload the form, HandleMessage holds a token across each event and
 * tests it before using the object again.
 */
#include "forms/intrinsic/picture_box.h"

#include <windowsx.h>

#include "forms/error.h"
#include "forms/units.h"
#include "forms/input.h"

namespace tarvolin::forms {

HCURSOR CursorOfMousePointer(int shape) {
    const wchar_t* id = nullptr;
    switch (shape) {
    case 1:
        id = IDC_ARROW;
        break;
    case 2:
        id = IDC_CROSS;
        break;
    case 3:
        id = IDC_IBEAM;
        break;
    case 5:
    case 15:
        id = IDC_SIZEALL;
        break;
    case 6:
        id = IDC_SIZENESW;
        break;
    case 7:
        id = IDC_SIZENS;
        break;
    case 8:
        id = IDC_SIZENWSE;
        break;
    case 9:
        id = IDC_SIZEWE;
        break;
    case 10:
        id = IDC_UPARROW;
        break;
    case 11:
        id = IDC_WAIT;
        break;
    case 12:
        id = IDC_NO;
        break;
    case 13:
        id = IDC_APPSTARTING;
        break;
    case 14:
        id = IDC_HELP;
        break;
    default:
        // Null covers 0, 4 and values outside 1 to 15; SetMousePointer relies on it to reject a
        // shape.
        return nullptr;
    }
    return LoadCursorW(nullptr, id);
}

void PictureBox::SetBorderStyle(Border border) {
    border_ = border;
    if (!hWnd()) return;
    SetWindowLongPtrW(hWnd(), GWL_EXSTYLE, BorderExStyle());
    // SWP_FRAMECHANGED makes the window work out its frame again; without it the new edge would
    // not show until a later resize.
    SetWindowPos(hWnd(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void PictureBox::SetMousePointer(int shape) {
    // Checked before storing, so a refused shape leaves the old one in place. 0 needs its own test
    // because it has no cursor here.
    if (shape != 0 && !CursorOfMousePointer(shape))
        throw RuntimeError(kInvalidPropertyValue, RuntimeError::StandardDescription(kInvalidPropertyValue));
    mousePointer_ = shape;
    POINT cursor;
    // a new shape shows at once under the pointer, as during a drag that holds the capture
    if (hWnd() && GetCursorPos(&cursor) && WindowFromPoint(cursor) == hWnd())
        SetCursor(shape ? CursorOfMousePointer(shape) : LoadCursorW(nullptr, IDC_ARROW));
}

void PictureBox::CreateWindowIn(HWND parent, const RECT& pixels) {
    CreateContainerWindow(L"TarvolinPictureBox", parent, pixels, BorderExStyle());
}

void PictureBox::RaiseMouse(const Event<int, int, float, float>& event, int button, LPARAM lParam) {
    // The macros keep the sign: with the mouse captured, the pointer can be left of or above the
    // box, and -5 must not become 65531.
    float x = static_cast<float>(GET_X_LPARAM(lParam));
    float y = static_cast<float>(GET_Y_LPARAM(lParam));
    if (scale_ == Scale::Twips) {
        x = static_cast<float>(PixelScale::Screen().TwipsX(x));
        y = static_cast<float>(PixelScale::Screen().TwipsY(y));
    }
    RaiseEvent(event, button, ShiftState(), x, y);
}

LRESULT PictureBox::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    const AliveToken token = Token();
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        SetCapture(hWnd());
        RaiseMouse(MouseDown, ButtonOfMessage(msg), lParam);
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        RaiseMouse(MouseUp, ButtonOfMessage(msg), lParam);
        // wParam lists the buttons still down: with left and right held, releasing left keeps the
        // capture until right is up too. The token comes first because the MouseUp handler may
        // have ended this object.
        if (token && hWnd() && GetCapture() == hWnd() && ButtonsFromKeyFlags(wParam) == 0) ReleaseCapture();
        break;
    case WM_MOUSEMOVE:
        RaiseMouse(MouseMove, ButtonsFromKeyFlags(wParam), lParam);
        break;
    case WM_SETCURSOR:
        if (mousePointer_ && LOWORD(lParam) == HTCLIENT) {
            SetCursor(CursorOfMousePointer(mousePointer_));
            return TRUE;
        }
        break;
    }
    // a handler may have unloaded the form: the window is then gone
    if (!token || !hWnd()) return 0;
    return ContainerControl::HandleMessage(msg, wParam, lParam);
}

void PictureBox::ReadProperties(const PropertyBag& settings) {
    ContainerControl::ReadProperties(settings);
    SetBorderStyle(static_cast<Border>(settings.ReadInteger(L"BorderStyle", 1)));
    // A value other than 3 falls back to twips.
    SetScaleMode(settings.ReadInteger(L"ScaleMode", 1) == 3 ? Scale::Pixels : Scale::Twips); // 1 twips, 3 pixels
    SetMousePointer(settings.ReadInteger(L"MousePointer", 0));
}

} // namespace tarvolin::forms

/*
 * Runs the window behind a drawn control: it creates the window, keeps the surface as large as the
 * client area and turns window messages into virtual notices for derived classes. Painting only
 * copies from the surface, while mouse and key messages go through HandleMouse and HandleKey. A
 * notice may destroy the control, so the mouse, key and focus handling takes an AliveToken and
 * tests it before touching the control again. Drawing on a container spreads through ContainerDrew
 * to the controls standing on it.
 */
#include "forms/user_control.h"

#include <windowsx.h>

#include "forms/form.h"
#include "forms/input.h"

namespace tarvolin::forms {

namespace {

constexpr const wchar_t* kUserControlClass = L"TarvolinUserControl";

} // namespace

UserControl::UserControl() = default;

// The window goes here, while surface_ and backdrop_ still exist for messages that arrive during
// its destruction. Overrides of derived classes are no longer reached at this point.
UserControl::~UserControl() { DestroyHandle(); }

void UserControl::SetDefault(bool isDefault) {
    if (default_ == isDefault) return;
    // Stored before the notice, because a handler that calls GetAmbient reads default_.
    default_ = isDefault;
    AmbientChanged(L"DisplayAsDefault");
}

void UserControl::SetCanGetFocus(bool canGetFocus) {
    canGetFocus_ = canGetFocus;
    // One way only: allowing the focus again does not bring the tab stop back.
    if (!canGetFocus) SetTabStop(false);
}

Ambient UserControl::GetAmbient() const {
    Ambient ambient;
    ambient.displayAsDefault = default_;
    ambient.displayName = Name();
    if (const Form* form = HostForm()) {
        ambient.userMode = form->UserMode();
        ambient.backColor = form->BackColor();
        ambient.foreColor = form->ForeColor();
        // A clone, so a control that alters its ambient font leaves the form's font as it is.
        ambient.font = form->Font()->Clone();
    } else {
        ambient.font = Font::Create({});
    }
    return ambient;
}

void UserControl::PropertyChanged(std::wstring_view name) { PropertyChangedNotice.Raise(std::wstring(name)); }

void UserControl::Invalidate() {
    if (!hWnd()) return;
    InvalidateRect(hWnd(), nullptr, FALSE);
    // Controls standing on this one may clear to a copy of its pixels, which the new drawing has
    // made out of date.
    ContainerDrew(*this);
}

void UserControl::Invalidate(const RECT& area) {
    if (!hWnd()) return;
    InvalidateRect(hWnd(), &area, FALSE);
    ContainerDrew(*this, &area);
}

void UserControl::Refresh() {
    if (!hWnd()) return;
    InvalidateRect(hWnd(), nullptr, FALSE);
    ContainerDrew(*this);
    // Sends WM_PAINT directly instead of waiting for the message loop to get to it.
    UpdateWindow(hWnd());
}

void UserControl::ClearToBackdrop() {
    // Until this first clear RetakeBackdrop does nothing, and ContainerDrew passes the control
    // over.
    if (!backdrop_) backdrop_ = std::make_unique<Backdrop>();
    backdrop_->Take(hWnd(), surface_.Width(), surface_.Height(), surface_.BackColor());
    backdrop_->DrawTo(surface_.Dc());
    if (surface_.Picture()) surface_.Picture()->Draw(surface_.Dc(), 0, 0);
}

void UserControl::RetakeBackdrop() {
    // If the control redraws and invalidates itself in answer, ContainerDrew carries the change on
    // to the controls it holds.
    if (backdrop_ && backdrop_->Take(hWnd(), surface_.Width(), surface_.Height(), surface_.BackColor()))
        OnBackdropChanged();
}

void ContainerDrew(const ControlContainer& container, const RECT* area) {
    if (!container.AcceptsControls()) return;
    for (Control* control : container.ContainedControls()) {
        auto* user = dynamic_cast<UserControl*>(control);
        if (!user || !user->backdrop_ || !user->hWnd()) continue;
        RECT place{}, overlap{};
        GetWindowRect(user->hWnd(), &place);
        // GetWindowRect answers in screen coordinates, but area is in the container's client
        // coordinates. The 2 maps both corners of the rectangle. Right and bottom edges are
        // exclusive, so an area ending at x = 50 does not touch a control starting at 50.
        MapWindowPoints(HWND_DESKTOP, container.ContainerWindow(), reinterpret_cast<POINT*>(&place), 2);
        if (area && !IntersectRect(&overlap, &place, area)) continue;
        user->RetakeBackdrop();
    }
}

void UserControl::CreateWindowIn(HWND parent, const RECT& pixels) {
    RegisterWindowClass(kUserControlClass, CS_DBLCLKS);  // no background brush: the surface covers all
    DWORD style = ChildStyle() | WS_CLIPCHILDREN;
    if (!canGetFocus_) style &= ~static_cast<DWORD>(WS_TABSTOP);
    CreateHandle(acceptsControls_ ? WS_EX_CONTROLPARENT : 0, kUserControlClass, L"", style, pixels, parent);
    if (const Form* form = HostForm()) {
        surface_.SetFont(form->Font()->Description());
        surface_.SetForeColor(form->ForeColor());
    }
    RECT client{};
    if (hWnd()) GetClientRect(hWnd(), &client);
    surface_.Resize(client.right, client.bottom);
}

void UserControl::RectChanged() {
    RECT client{};
    if (hWnd()) GetClientRect(hWnd(), &client);
    surface_.Resize(client.right, client.bottom);
    // resized_ makes the first call count as a resize even if the client area is 0 x 0, the size
    // the last values start with. After that, a control that stays 100 x 40 has only moved and
    // just needs a new backdrop.
    if (resized_ && client.right == lastWidth_ && client.bottom == lastHeight_) { // moved, not resized
        RetakeBackdrop();
        return;
    }
    // The new size is noted before OnResize, so that a nested call made by the handler compares
    // with it.
    resized_ = true;
    lastWidth_ = client.right;
    lastHeight_ = client.bottom;
    OnResize();
}

void UserControl::AccessKeyPressed(int& keyAscii) { OnAccessKeyPress(keyAscii); }

void UserControl::AmbientChanged(const std::wstring& name) { OnAmbientChanged(name); }

void UserControl::FormShown() {
    // IsWindowVisible also needs every parent to be visible, so a control inside a hidden
    // container gets no OnShow here.
    if (hWnd() && IsWindowVisible(hWnd())) OnShow();
}

LRESULT UserControl::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_PAINT: {
        platform::PaintDC paint(hWnd());
        surface_.CopyTo(paint.get(), paint.area());
        return 0;
    }
    // Claims the erasing as done; otherwise the background could flash before the surface is
    // copied over it.
    case WM_ERASEBKGND: return 1;
    case WM_PRINTCLIENT: {
        // a transparent child (a label) asks for what lies behind it
        RECT client;
        GetClientRect(hWnd(), &client);
        surface_.CopyTo(reinterpret_cast<HDC>(wParam), client);
        return 0;
    }
    case WM_SHOWWINDOW:
        // A zero lParam means the control itself was shown, not its parent changing state. The
        // message comes before the window turns visible, so the parent is asked instead. In a form
        // still hidden, OnShow is left to FormShown.
        if (wParam && lParam == 0 && IsWindowVisible(GetParent(hWnd()))) OnShow();
        return Control::HandleMessage(msg, wParam, lParam);
    case WM_SETFOCUS: {
        FocusMayHaveLeftSight();
        const AliveToken token = Token();
        OnEnterFocus();
        if (token) OnGotFocus();
        return 0;
    }
    case WM_KILLFOCUS: {
        const AliveToken token = Token();
        OnLostFocus();
        if (token) OnExitFocus();
        return 0;
    }
    // Claims arrows and characters from dialog-style keyboard handling, but not Tab, which stays
    // free to move the focus.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_MOUSEMOVE:
        Control::HandleMessage(msg, wParam, lParam);  // the tool tip sees the mouse too
        return HandleMouse(msg, wParam, lParam);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_CHAR: return HandleKey(msg, wParam, lParam);
    default: return Control::HandleMessage(msg, wParam, lParam);
    }
}

LRESULT UserControl::HandleMouse(UINT msg, WPARAM wParam, LPARAM lParam) {
    const AliveToken token = Token();
    const float x = static_cast<float>(GET_X_LPARAM(lParam));
    const float y = static_cast<float>(GET_Y_LPARAM(lParam));
    const int shift = ShiftState();
    const int button = ButtonOfMessage(msg);
    switch (msg) {
    case WM_MOUSEMOVE: OnMouseMove(ButtonsFromKeyFlags(wParam), shift, x, y); return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: {
        // The focus moves before the press is reported, so the control losing it is notified
        // first. Its handlers may destroy this one, hence the test that follows.
        if (canGetFocus_ && GetFocus() != hWnd()) {
            ::SetFocus(hWnd());
            if (!token || !hWnd()) return 0;
        }
        SetCapture(hWnd());
        const bool doubleClick = msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
        // A double click arrives as down, up, double click, up. Disarming here keeps the second
        // release from raising another OnClick.
        if (button == kLeftButton) clickArmed_ = !doubleClick;
        if (doubleClick) OnDblClick();
        else OnMouseDown(button, shift, x, y);
        return 0;
    }
    default: {  // a button up
        // wParam tells which buttons are still down: with left and right held, letting go of the
        // left leaves MK_RBUTTON set and the capture stays.
        if (!(wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) && GetCapture() == hWnd()) ReleaseCapture();
        // Read and cleared before OnMouseUp, after which the control may no longer exist.
        const bool click = button == kLeftButton && clickArmed_;
        if (button == kLeftButton) clickArmed_ = false;
        OnMouseUp(button, shift, x, y);
        if (!token || !hWnd() || !click) return 0;
        RECT client;
        GetClientRect(hWnd(), &client);
        // Under capture a release can come from outside the window, even at negative coordinates,
        // which these signed macros keep. Such a release is no click.
        const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (PtInRect(&client, at)) OnClick();
        return 0;
    }
    }
}

LRESULT UserControl::HandleKey(UINT msg, WPARAM wParam, LPARAM lParam) {
    const AliveToken token = Token();
    if (msg == WM_CHAR) {
        int keyAscii = static_cast<int>(wParam);
        OnKeyPress(keyAscii);
        return 0;
    }
    // Handlers may change both values, but afterwards only a keyCode of 0 matters: DefaultProc
    // still gets the original wParam.
    int keyCode = static_cast<int>(wParam);
    int shift = ShiftState();
    if (msg == WM_KEYUP || msg == WM_SYSKEYUP)
        OnKeyUp(keyCode, shift);
    else if (HIWORD(lParam) & KF_REPEAT)
        OnKeyRepeat(keyCode, shift);
    else
        OnKeyDown(keyCode, shift);
    // the system's keys (Alt+F4, F10) keep working unless the handler took the key
    if (token && hWnd() && keyCode != 0 && (msg == WM_SYSKEYDOWN || msg == WM_SYSKEYUP))
        return DefaultProc(msg, wParam, lParam);
    return 0;
}

} // namespace tarvolin::forms

#include "controls/button/button_core.h"

namespace tarvolin::controls {

namespace {

constexpr int kLeftButton = 1;
constexpr int kCtrl = 2, kAlt = 4;
constexpr int kEnter = VK_RETURN, kEscape = VK_ESCAPE, kSpace = VK_SPACE;
constexpr double kMinimumTwips = 220;

// A key that comes with Alt is the system's (the window menu, menu access), whatever else is held with it, as
// Alt+Shift, which switches the input language; with Ctrl too it is AltGr, an ordinary key.
bool SystemKey(int shift) {
    return (shift & kAlt) && !(shift & kCtrl);
}

} // namespace

void ButtonCore::Initialize() {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExA(&version);
    in_.m_bIsNT = (version.dwPlatformId & 2) != 0;
}

void ButtonCore::ShowHandCursor() const {
    if (props_.HandPointer && m_hHandCursor) SetCursor(m_hHandCursor);
}

// A release clicks one pixel or more inside: never on the first or last row or column.
bool ButtonCore::InsideForClick(float x, float y) {
    const SIZE size = site_.SurfaceSize();
    return x > 0 && x < static_cast<float>(size.cx - 1) && y > 0 && y < static_cast<float>(size.cy - 1);
}

// The capture a Space press took would hold the mouse for as long as the button lives.
void ButtonCore::ReleaseSpaceCapture() {
    if (!in_.m_bSpaceCapture) return;
    in_.m_bSpaceCapture = false;
    if (site_.OwnsCapture()) site_.ReleaseCapture();
}

bool ButtonCore::PressMouse(int button, int shift, float x, float y) {
    in_.lastMouseDown = {button, shift, x, y};
    ShowHandCursor();
    if (button != kLeftButton) return true;
    in_.m_bHasFocus = true;
    in_.m_bMouseDown = true;
    if (m_Tracking.m_bMouseInside) in_.ButtonState = 2;
    RedrawButton();
    return site_.RaiseMouseDown(button, shift, x, y);
}

void ButtonCore::MouseMove(int button, int shift, float x, float y) {
    const HWND own = site_.Window();
    if (!m_Tracking.CursorOver(own)) {
        m_Tracking.Forget();
        if (!site_.RaiseMouseLeave()) return;
    }
    m_Tracking.TrackMouseLeave(own);
    if (m_Tracking.m_bMouseInside) {
        ShowHandCursor();
        if (in_.m_bMouseDown)
            in_.ButtonState = 2;
        else if (!in_.m_bSpaceDown)
            in_.ButtonState = 1;
        RedrawButton();
    }
    site_.RaiseMouseMove(button, shift, x, y);
}

void ButtonCore::MouseUp(int button, int shift, float x, float y) {
    ShowHandCursor();
    if (button == kLeftButton) {
        in_.m_bMouseDown = false;
        if (InsideForClick(x, y)) {
            if (props_.CheckBoxMode) props_.Value = !props_.Value;
            RedrawButton();
            if (!site_.RaiseClick()) return;
        }
    }
    site_.RaiseMouseUp(button, shift, x, y);
}

// The run time reports the second press of a double click as a double click; replaying it as a
// press makes its release click again.
void ButtonCore::DblClick() {
    ShowHandCursor();
    const auto last = in_.lastMouseDown;
    if (last.button != kLeftButton) return;
    site_.TakeCapture();
    in_.ButtonState = 2;
    RedrawButton();
    if (!PressMouse(last.button, last.shift, last.x, last.y)) return;
    site_.RaiseDblClick();
}

// One press is one action: a held key's repeats click nothing, or Enter would click again whatever its first
// click left the focus on (the next record to delete, a window opened again).
void ButtonCore::KeyDown(int keyCode, int shift, bool repeated) {
    switch (keyCode) {
    case kEnter:
        if (!repeated && !SystemKey(shift) && !site_.RaiseClick()) return;
        break;
    case kSpace:
        if (SystemKey(shift)) return; // the window menu's key
        if (repeated) break;          // the press was taken at the first key down, here or by another control
        if (!in_.m_bMouseDown) {
            in_.m_bSpaceDown = true;
            if (props_.CheckBoxMode) {
                props_.Value = !props_.Value;
            } else if (in_.ButtonState != 2) {
                in_.ButtonState = 2;
                RedrawButton();
            }
        }
        if (!site_.OwnsCapture()) {
            site_.TakeCapture();
            in_.m_bSpaceCapture = true;
        }
        break;
    case VK_LEFT:
    case VK_UP:
        site_.MoveFocus(false);
        break;
    case VK_RIGHT:
    case VK_DOWN:
        site_.MoveFocus(true);
        break;
    default:
        break;
    }
    site_.RaiseKeyDown(keyCode, shift);
}

void ButtonCore::KeyUp(int keyCode, int shift) {
    if (keyCode != kSpace) return;
    // Only a release whose press this button took clicks: not the end of Alt+Space, nor of a Space
    // pressed on another control or before the focus, the host's activation or an access key came here;
    // nor one with Alt held meanwhile, which ends the press without a click.
    const bool pressedHere = in_.m_bSpaceDown && !SystemKey(shift);
    // Before Click: a handler that opens a box must not find the mouse held by this button.
    if (!in_.m_bMouseDown) ReleaseSpaceCapture();
    if (m_Tracking.m_bMouseInside && in_.m_bMouseDown) {
        in_.ButtonState = 2;
        RedrawButton();
    } else {
        in_.ButtonState = m_Tracking.m_bMouseInside ? 1 : 0;
        RedrawButton();
        if (pressedHere && !site_.RaiseClick()) return;
    }
    if (!site_.RaiseKeyUp(keyCode, shift)) return;
    in_.m_bSpaceDown = false;
    in_.m_bMouseDown = false;
    in_.m_bSpaceCapture = false;
}

void ButtonCore::AccessKeyPress(int keyAscii) {
    if (!props_.Enabled) return;
    if (in_.m_bSpaceDown) {
        in_.m_bSpaceDown = false;
        in_.m_bMouseDown = false;
    }
    if (props_.CheckBoxMode) {
        if (keyAscii == kEscape || keyAscii == kEnter) return;
        props_.Value = !props_.Value;
        if (!props_.Value) in_.ButtonState = 0;
        RedrawButton();
    }
    if (!site_.DoEvents()) return;
    site_.RaiseClick();
}

// The focus mark shows at once where the focus lands, as it goes at once when the focus leaves.
void ButtonCore::GotFocus() {
    in_.m_bHasFocus = true;
    if (m_Tracking.m_bMouseInside)
        in_.ButtonState = 1;
    else if (!in_.m_bMouseDown)
        in_.ButtonState = 0;
    RedrawButton();
}

void ButtonCore::LostFocus() {
    ReleaseSpaceCapture();
    in_.m_bHasFocus = in_.m_bMouseDown = in_.m_bSpaceDown = false;
    in_.ButtonState = in_.m_bParentActive && m_Tracking.m_bMouseInside ? 1 : 0;
    RedrawButton();
    if (in_.m_bIsDefault) RedrawButton();
}

void ButtonCore::AmbientChanged(std::wstring_view propertyName) {
    in_.m_bIsDefault = site_.AmbientDisplayAsDefault();
    if (propertyName == L"DisplayAsDefault") RedrawButton();
    if (propertyName == L"BackColor") RedrawButton();
}

void ButtonCore::Resize() {
    site_.EnforceMinimumSize(kMinimumTwips);
    ApplyButtonRegion();
    RedrawButton();
}

void ButtonCore::HookMessage(UINT message, WPARAM wParam) {
    switch (message) {
    case WM_ACTIVATE:
    case WM_NCACTIVATE: {
        // WM_ACTIVATE's high word only says whether the window is minimized.
        const bool active = (message == WM_ACTIVATE ? LOWORD(wParam) : wParam) != 0;
        if (active) {
            in_.m_bParentActive = true;
            // the focus the run time gave back before this after-call, or one the window kept while it was
            // inactive, which brings no new got-focus: the mark shows either way
            if (site_.HasFocus()) in_.m_bHasFocus = true;
            in_.ButtonState = 0;
            if (in_.m_bIsDefault) RedrawButton();
            RedrawButton();
        } else {
            in_.m_bMouseDown = in_.m_bSpaceDown = in_.m_bHasFocus = in_.m_bParentActive = false;
            in_.ButtonState = 0;
            RedrawButton();
        }
        break;
    }
    case WM_MOUSEMOVE:
        if (!m_Tracking.OnMouseMove(site_.Window())) return; // the first move of an entry only
        if (!in_.m_bSpaceDown) in_.ButtonState = 1;
        RedrawButton();
        site_.RaiseMouseEnter();
        break;
    case WM_MOUSELEAVE:
        m_Tracking.OnMouseLeave();
        if (in_.m_bSpaceDown) return; // the look stays until Space is released
        if (props_.Enabled) in_.ButtonState = 0;
        RedrawButton();
        site_.RaiseMouseLeave();
        break;
    default:
        break;
    }
}

} // namespace tarvolin::controls

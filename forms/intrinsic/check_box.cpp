/*
 * Keeps the check box's properties in the object and copies them to a system button when there is
 * one, so they can be set before the window exists. CreateWindowIn hands the stored values to a
 * new window. Clicks and colour requests come back through HandleReflected, and a click goes on to
 * SetValue, the same path code uses.
 */
#include "forms/intrinsic/check_box.h"

#include "forms/error.h"
#include "forms/rgb_from_ole_color.h"

namespace tarvolin::forms {

void CheckBox::SetCaption(std::wstring caption) {
    caption_ = std::move(caption);
    if (hWnd()) SetWindowTextW(hWnd(), caption_.c_str());
}

void CheckBox::SetValue(int value) {
    if (value < 0 || value > 2)
        throw RuntimeError(kInvalidPropertyValue, RuntimeError::StandardDescription(kInvalidPropertyValue));
    // Also ends the recursion when a Click handler sets the value that is already there.
    if (value == value_) return;
    value_ = value;
    if (hWnd()) SendMessageW(hWnd(), BM_SETCHECK, value, 0); // BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE
    // Raised last, so a handler that reads Value or looks at the box finds the new state.
    RaiseEvent(Click);
}

void CheckBox::SetBackColor(OleColor color) {
    back_.SetColor(color);
    if (hWnd()) InvalidateRect(hWnd(), nullptr, TRUE);
}

void CheckBox::SetForeColor(OleColor color) {
    // Called for its exception alone: a bad colour throws before fore_ changes.
    CheckedRgb(color);
    fore_ = color;
    if (hWnd()) InvalidateRect(hWnd(), nullptr, TRUE);
}

void CheckBox::SetFont(FontDescription font) {
    font_.Set(std::move(font));
    if (hWnd()) SendMessageW(hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
}

void CheckBox::CreateWindowIn(HWND parent, const RECT& pixels) {
    // not an automatic box: the value changes here, so that code and the user raise Click alike
    CreateSystemHandle(0, L"BUTTON", caption_.c_str(), ChildStyle() | BS_3STATE, pixels, parent);
    if (!hWnd()) return;
    SendMessageW(hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    // Shows a value that was set before the window existed; BM_SETCHECK sends no click back.
    SendMessageW(hWnd(), BM_SETCHECK, value_, 0);
}

bool CheckBox::HandleReflected(UINT msg, WPARAM wParam, LPARAM, LRESULT& result) {
    if (msg == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        // The button does not change its own mark, so the next value is worked out here: 0 becomes
        // 1, while 1 and 2 become 0.
        SetValue(value_ == 0 ? 1 : 0); // a grey box unticks
        result = 0;
        return true;
    }
    if (msg == WM_CTLCOLORSTATIC || msg == WM_CTLCOLORBTN) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, RgbFromOleColor(fore_));
        SetBkColor(dc, back_.Rgb());
        // The brush stays owned by back_; Windows paints with it and does not delete it.
        result = reinterpret_cast<LRESULT>(back_.Brush());
        return true;
    }
    return false;
}

void CheckBox::ReadProperties(const PropertyBag& settings) {
    SetCaption(settings.ReadString(L"Caption", L""));
    SetBackColor(settings.ReadColor(L"BackColor", kButtonFace));
    SetForeColor(settings.ReadColor(L"ForeColor", kButtonText));
    SetFont(settings.ReadFont(L"Font", ControlFont::Default()));
    // the stored value is where the box starts, not a change
    const int value = settings.ReadInteger(L"Value", 0);
    if (value < 0 || value > 2)
        throw RuntimeError(kInvalidPropertyValue, RuntimeError::StandardDescription(kInvalidPropertyValue), L"Value");
    // Stored directly, since SetValue would raise Click while the form is loading.
    value_ = value;
    if (hWnd()) SendMessageW(hWnd(), BM_SETCHECK, value, 0);
}

} // namespace tarvolin::forms

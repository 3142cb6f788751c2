/*
 * Wraps the system edit window and keeps its settings in fields, so they can be set before the
 * window exists and are applied by CreateWindowIn. Once there is a window, the setters pass each
 * change on to it, while text and selection are read back from it. Colours work differently: the
 * edit asks for them at each paint, and HandleReflected answers from the stored values. Select-all
 * on focus spans three messages, tied together by focusByClick_.
 */
#include "forms/intrinsic/text_box.h"

#include <utility>

#include "forms/error.h"
#include "forms/rgb_from_ole_color.h"

namespace tarvolin::forms {

std::wstring TextBox::Text() const {
    if (!hWnd()) return text_;
    // The extra place is for the terminator that GetWindowTextW writes; resizing to its returned
    // count drops it again, so "abc" takes four places and ends as three.
    std::wstring text(GetWindowTextLengthW(hWnd()) + 1, L'\0');
    text.resize(GetWindowTextW(hWnd(), text.data(), static_cast<int>(text.size())));
    return text;
}

void TextBox::SetText(const std::wstring& text) {
    text_ = text;
    if (hWnd()) SetWindowTextW(hWnd(), text.c_str());
}

void TextBox::SetPasswordChar(wchar_t shown) {
    passwordChar_ = shown;
    if (!hWnd()) return;
    SendMessageW(hWnd(), EM_SETPASSWORDCHAR, shown, 0);
    // The edit does not redraw by itself when the character changes, so the old display would
    // remain.
    InvalidateRect(hWnd(), nullptr, TRUE);
}

void TextBox::SetMaxLength(int characters) {
    if (characters < 0)
        throw RuntimeError(kInvalidPropertyValue, RuntimeError::StandardDescription(kInvalidPropertyValue));
    maxLength_ = characters;
    if (hWnd()) SendMessageW(hWnd(), EM_SETLIMITTEXT, characters, 0); // 0 lifts the limit
}

void TextBox::SetLocked(bool locked) {
    locked_ = locked;
    if (hWnd()) SendMessageW(hWnd(), EM_SETREADONLY, locked, 0);
}

void TextBox::SetBorderStyle(Border border) {
    border_ = border;
    if (!hWnd()) return;
    SetWindowLongPtrW(hWnd(), GWL_EXSTYLE, border == Border::FixedSingle ? WS_EX_CLIENTEDGE : 0);
    // The zero position and size are ignored because of the flags; the call serves only to have
    // the frame recalculated for the new style.
    SetWindowPos(hWnd(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TextBox::SetBackColor(OleColor color) {
    back_.SetColor(color);
    if (hWnd()) InvalidateRect(hWnd(), nullptr, TRUE);
}

void TextBox::SetForeColor(OleColor color) {
    // The result is not used; the call stands before the assignment so that, if it throws, the old
    // colour stays.
    CheckedRgb(color);
    fore_ = color;
    if (hWnd()) InvalidateRect(hWnd(), nullptr, TRUE);
}

void TextBox::SetFont(FontDescription font) {
    font_.Set(std::move(font));
    if (hWnd()) SendMessageW(hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
}

int TextBox::SelStart() const {
    DWORD start = 0;
    if (hWnd()) SendMessageW(hWnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    return static_cast<int>(start);
}

int TextBox::SelLength() const {
    DWORD start = 0, end = 0;
    if (hWnd()) SendMessageW(hWnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // The end is one past the last selected character: a selection from 2 to 5 has length 3.
    // Without a window both stay 0.
    return static_cast<int>(end - start);
}

void TextBox::SetSelection(int start, int length) {
    if (hWnd()) SendMessageW(hWnd(), EM_SETSEL, start, start + length);
}

void TextBox::CreateWindowIn(HWND parent, const RECT& pixels) {
    DWORD style = ChildStyle() | ES_AUTOHSCROLL | (passwordChar_ ? ES_PASSWORD : 0) | (locked_ ? ES_READONLY : 0);
    CreateSystemHandle(border_ == Border::FixedSingle ? WS_EX_CLIENTEDGE : 0, L"EDIT", text_.c_str(), style, pixels,
                       parent);
    if (!hWnd()) return;
    SendMessageW(hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    // ES_PASSWORD alone brings the edit's default mask character, so the chosen one has to be sent
    // as well.
    if (passwordChar_) SendMessageW(hWnd(), EM_SETPASSWORDCHAR, passwordChar_, 0);
    if (maxLength_) SendMessageW(hWnd(), EM_SETLIMITTEXT, maxLength_, 0);
}

LRESULT TextBox::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_LBUTTONDOWN: {
        // the edit places the caret after it takes the focus; the selection waits for the release
        focusByClick_ = selectAllOnFocus_ && GetFocus() != hWnd();
        // The edit takes the focus inside this call, so WM_SETFOCUS arrives nested and must
        // already find focusByClick_ set.
        return Control::HandleMessage(msg, wParam, lParam);
    }
    case WM_LBUTTONUP: {
        LRESULT result = Control::HandleMessage(msg, wParam, lParam);
        // Runs after the edit has finished the click. A user who dragged over some text keeps that
        // selection; a plain click selects everything. The exchange clears the flag in both cases,
        // so later clicks in the focused box just place the caret.
        if (std::exchange(focusByClick_, false) && SelLength() == 0) SendMessageW(hWnd(), EM_SETSEL, 0, -1);
        return result;
    }
    case WM_SETFOCUS: {
        LRESULT result = Control::HandleMessage(msg, wParam, lParam);
        // Selecting here during a click would be undone when the edit places the caret.
        if (selectAllOnFocus_ && !focusByClick_) SendMessageW(hWnd(), EM_SETSEL, 0, -1);
        return result;
    }
    default:
        return Control::HandleMessage(msg, wParam, lParam);
    }
}

bool TextBox::HandleReflected(UINT msg, WPARAM wParam, LPARAM, LRESULT& result) {
    if (msg != WM_CTLCOLOREDIT && msg != WM_CTLCOLORSTATIC) return false; // a locked box asks for static colours
    HDC dc = reinterpret_cast<HDC>(wParam);
    SetTextColor(dc, RgbFromOleColor(fore_));
    SetBkColor(dc, back_.Rgb());
    // The text colours cover only the character cells; this brush fills the rest. It stays owned
    // by back_, so the receiver must not delete it.
    result = reinterpret_cast<LRESULT>(back_.Brush());
    return true;
}

void TextBox::ReadProperties(const PropertyBag& settings) {
    SetText(settings.ReadString(L"Text", L""));
    const std::wstring password = settings.ReadString(L"PasswordChar", L"");
    SetPasswordChar(password.empty() ? 0 : password[0]);
    SetMaxLength(settings.ReadLong(L"MaxLength", 0));
    SetLocked(settings.ReadBoolean(L"Locked", false));
    SetBorderStyle(static_cast<Border>(settings.ReadInteger(L"BorderStyle", 1)));
    SetBackColor(settings.ReadColor(L"BackColor", kWindowBackground));
    SetForeColor(settings.ReadColor(L"ForeColor", kWindowText));
    SetFont(settings.ReadFont(L"Font", ControlFont::Default()));
    SetSelectAllOnFocus(settings.ReadBoolean(L"SelectAllOnFocus", false));
}

} // namespace tarvolin::forms

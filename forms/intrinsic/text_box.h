#pragma once

#include <windows.h>

#include <string>

#include "forms/back_colored.h"
#include "forms/control.h"
#include "forms/intrinsic/colors.h"
#include "forms/intrinsic/control_font.h"

namespace tarvolin::forms {

// A one-line text box (EDIT). MaxLength limits what the user types, not what code sets; a locked
// box can be read and selected but not changed.
class TextBox : public Control, public BackColored {
public:
    enum class Border { None = 0, FixedSingle = 1 };

    std::wstring Text() const;
    void SetText(const std::wstring& text);
    wchar_t PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(wchar_t shown); // 0 shows the text itself
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int characters); // 0: no limit
    bool Locked() const { return locked_; }
    void SetLocked(bool locked);
    Border BorderStyle() const { return border_; }
    void SetBorderStyle(Border border);
    OleColor BackColor() const override { return back_.Color(); }
    void SetBackColor(OleColor color) override;
    OleColor ForeColor() const { return fore_; }
    void SetForeColor(OleColor color);
    const FontDescription& Font() const { return font_.Description(); }
    void SetFont(FontDescription font);

    // Whether the whole text is selected when the box gets the focus, by the keyboard or a click.
    bool SelectAllOnFocus() const { return selectAllOnFocus_; }
    void SetSelectAllOnFocus(bool select) { selectAllOnFocus_ = select; }
    int SelStart() const;
    int SelLength() const;
    void SetSelection(int start, int length);

protected:
    void CreateWindowIn(HWND parent, const RECT& pixels) override;
    void ReadProperties(const PropertyBag& settings) override;
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool HandleReflected(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    std::wstring text_; // until the window exists
    wchar_t passwordChar_ = 0;
    int maxLength_ = 0;
    bool locked_ = false;
    Border border_ = Border::FixedSingle;
    ColorBrush back_{kWindowBackground};
    OleColor fore_ = kWindowText;
    ControlFont font_;
    bool selectAllOnFocus_ = false;
    bool focusByClick_ = false;
};

} // namespace tarvolin::forms

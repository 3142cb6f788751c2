#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "forms/back_colored.h"
#include "forms/control.h"
#include "forms/intrinsic/colors.h"
#include "forms/intrinsic/control_font.h"

namespace tarvolin::forms {

// A drop-down combo box: with a text the user may type (DropdownCombo) or a pick from the list only
// (DropdownList). Its height follows its font; the list drops below it. The back colour is that of the
// box's text and of its list; a disabled box keeps the system's grey.
class ComboBox : public Control, public BackColored {
public:
    enum class Kind { DropdownCombo = 0, DropdownList = 2 };

    explicit ComboBox(Kind kind = Kind::DropdownCombo) : kind_(kind) {}

    Kind Style() const { return kind_; }

    void AddItem(const std::wstring& text, int index = -1); // -1 appends
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return static_cast<int>(items_.size()); }
    const std::wstring& List(int index) const;

    // The picked item, -1 when none is (or the text was typed).
    int ListIndex() const;
    void SetListIndex(int index);
    std::wstring Text() const;
    // A drop-down list takes only the text of one of its items (matched exactly) and picks it.
    void SetText(const std::wstring& text);

    const FontDescription& Font() const { return font_.Description(); }
    void SetFont(FontDescription font);
    OleColor BackColor() const override { return back_.Color(); }
    void SetBackColor(OleColor color) override;

protected:
    void CreateWindowIn(HWND parent, const RECT& pixels) override;
    void ReadProperties(const PropertyBag& settings) override;
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool HandleReflected(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void CheckIndex(int index, int last) const;
    // The colours of the box's text field and of its list, which ask for them as an edit and a list box do.
    bool AnswerColours(UINT msg, WPARAM wParam, LRESULT& result);

    Kind kind_;
    std::vector<std::wstring> items_;
    int listIndex_ = -1; // until the window exists
    std::wstring text_;
    ControlFont font_;
    ColorBrush back_{kWindowBackground};
};

} // namespace tarvolin::forms

#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/intrinsic/control_font.h"

namespace tarvolin::forms {

// A drop-down combo box: with a text the user may type (DropdownCombo) or a pick from the list only
// (DropdownList). Its height follows its font; the list drops below it.
class ComboBox : public Control {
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

protected:
    void CreateWindowIn(HWND parent, const RECT& pixels) override;
    void ReadProperties(const PropertyBag& settings) override;
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void CheckIndex(int index, int last) const;

    Kind kind_;
    std::vector<std::wstring> items_;
    int listIndex_ = -1; // until the window exists
    std::wstring text_;
    ControlFont font_;
};

} // namespace tarvolin::forms

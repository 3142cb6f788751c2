#pragma once

#include <windows.h>

#include <string>

#include "forms/back_colored.h"
#include "forms/control.h"
#include "forms/event.h"
#include "forms/intrinsic/colors.h"
#include "forms/intrinsic/control_font.h"

namespace tarvolin::forms {

// A check box with Value 0 (unticked), 1 (ticked) or 2 (grey, set only by code). Every change of the
// value raises Click, whether the user clicked or code set it; setting the value it has raises nothing.
class CheckBox : public Control, public BackColored {
public:
    const std::wstring& Caption() const { return caption_; }
    void SetCaption(std::wstring caption);
    int Value() const { return value_; }
    void SetValue(int value);
    OleColor BackColor() const override { return back_.Color(); }
    void SetBackColor(OleColor color) override;
    OleColor ForeColor() const { return fore_; }
    void SetForeColor(OleColor color);
    const FontDescription& Font() const { return font_.Description(); }
    void SetFont(FontDescription font);

    Event<> Click;

protected:
    void CreateWindowIn(HWND parent, const RECT& pixels) override;
    void ReadProperties(const PropertyBag& settings) override;
    bool HandleReflected(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    std::wstring caption_;
    int value_ = 0;
    ColorBrush back_{kButtonFace};
    OleColor fore_ = kButtonText;
    ControlFont font_;
};

} // namespace tarvolin::forms

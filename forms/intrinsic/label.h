#pragma once

#include <windows.h>

#include <string>

#include "forms/back_colored.h"
#include "forms/intrinsic/painted_control.h"
#include "forms/intrinsic/colors.h"
#include "forms/intrinsic/control_font.h"

namespace tarvolin::forms {

enum class Alignment { Left = 0, Right = 1, Center = 2 };

// A caption in a window of its own, wrapped at its width. A transparent label shows what its
// container paints behind it; the mouse passes through to the container.
class Label : public PaintedControl, public BackColored {
public:
    enum class Back { Transparent = 0, Opaque = 1 };

    const std::wstring& Caption() const { return caption_; }
    void SetCaption(std::wstring caption);
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment);
    Back BackStyle() const { return backStyle_; }
    void SetBackStyle(Back style);
    OleColor BackColor() const override { return back_.Color(); }
    void SetBackColor(OleColor color) override;
    OleColor ForeColor() const { return fore_; }
    void SetForeColor(OleColor color);
    const FontDescription& Font() const { return font_.Description(); }
    void SetFont(FontDescription font);

protected:
    void CreateWindowIn(HWND parent, const RECT& pixels) override;
    void ReadProperties(const PropertyBag& settings) override;
    void Paint(HDC dc, const RECT& client) override;

private:
    std::wstring caption_;
    Alignment alignment_ = Alignment::Left;
    Back backStyle_ = Back::Opaque;
    ColorBrush back_{kButtonFace};
    OleColor fore_ = kButtonText;
    ControlFont font_;
};

} // namespace tarvolin::forms

#pragma once

#include <windows.h>

#include "platform/handles.h"
#include "forms/property_bag.h"

namespace tarvolin::forms {

// The run time's default colours, as OLE colours (system-colour indexes).
inline constexpr OleColor kButtonFace = 0x8000000F;
inline constexpr OleColor kButtonText = 0x80000012;
inline constexpr OleColor kWindowBackground = 0x80000005;
inline constexpr OleColor kWindowText = 0x80000008;

// The BGR value of an OLE colour; a colour the system cannot translate raises error 380.
COLORREF CheckedRgb(OleColor color);

// A colour a control paints with, kept as the OLE colour that was set, with a brush made when needed.
class ColorBrush {
public:
    explicit ColorBrush(OleColor color) : color_(color) {}

    OleColor Color() const { return color_; }
    void SetColor(OleColor color);
    COLORREF Rgb() const;
    HBRUSH Brush();

private:
    OleColor color_;
    platform::unique_hbrush brush_;
};

} // namespace tarvolin::forms

#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "forms/property_bag.h"

namespace tarvolin::controls::panel {

// The row colours (BGR) of the panel's vertical gradient: `rows` lines from the light colour at the
// top, stepping toward the dark one so that line span - 1 has it. The steps accumulate in single
// precision, as the panel has always drawn them, so a row is not recomputed from its index.
// Nothing (no value) when a colour cannot be translated or the span is a single line.
std::optional<std::vector<COLORREF>> VerticalGradientRows(forms::OleColor light, forms::OleColor dark, int span,
                                                          int rows);

// The gradient's rows as one-pixel lines from x left to right (excluded), the first at row top.
// False when it drew nothing.
bool DrawVerticalGradient(HDC dc, forms::OleColor light, forms::OleColor dark, int span, int left, int right, int top,
                          int rows);

} // namespace tarvolin::controls::panel

/*
 * Keeps a description and its GDI font in step: the description is stored first, then the font is
 * built from the stored copy.
 */
#include "forms/intrinsic/control_font.h"

#include "forms/font.h"

namespace tarvolin::forms {

ControlFont::ControlFont(FontDescription description)
    : description_(std::move(description)), font_(MakeFont(description_)) {}

void ControlFont::Set(FontDescription description) {
    description_ = std::move(description);
    font_ = MakeFont(description_);
}

platform::unique_hfont MakeFont(const FontDescription& description) {
    return Font(description).CreateHandle();
}

} // namespace tarvolin::forms

/*
 * Turns a font description into a GDI font, rebuilt each time the description is set.
 */
#include "forms/intrinsic/font.h"

#include <cwchar>

#include "forms/rounding.h"
#include "forms/units.h"

namespace tarvolin::forms {

ControlFont::ControlFont(FontDescription description)
    : description_(std::move(description)), font_(MakeFont(description_)) {}

void ControlFont::Set(FontDescription description) {
    description_ = std::move(description);
    font_ = MakeFont(description_);
}

unique_hfont MakeFont(const FontDescription& description) {
    // Zeroed, so the face name copied below, cut at 31 characters, stays terminated. The negative
    // height asks for character height without internal leading: size 9 is 180 twips, at 96 dpi 12
    // pixels, so -12.
    LOGFONTW font{};
    // 1440 twips an inch, 20 twips a point
    font.lfHeight = -static_cast<LONG>(RoundHalfEven(PixelScale::Screen().PixelsY(description.size * 20)));
    font.lfWeight = description.bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = description.italic;
    font.lfUnderline = description.underline;
    font.lfStrikeOut = description.strikethrough;
    font.lfCharSet = static_cast<BYTE>(description.charset);
    font.lfQuality = DEFAULT_QUALITY;
    wcsncpy(font.lfFaceName, description.name.c_str(), LF_FACESIZE - 1);
    return unique_hfont(CreateFontIndirectW(&font));
}

} // namespace tarvolin::forms

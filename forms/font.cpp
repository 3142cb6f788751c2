/*
 * Changes font attributes through one helper that tells listeners, and builds GDI fonts from the
 * current values on request.
 */
#include "forms/font.h"

#include <algorithm>

#include "forms/rounding.h"
#include "forms/units.h"

namespace tarvolin::forms {

template <class T> void Font::Change(T& field, T value, const wchar_t* name) {
    // The field is stored before the event, so a handler that calls CreateHandle gets the new
    // look. The event is raised even when the value is the same.
    field = std::move(value);
    Changed.Raise(std::wstring(name));
}

void Font::SetName(std::wstring name) { Change(description_.name, std::move(name), L"Name"); }
void Font::SetSize(double points) { Change(description_.size, points, L"Size"); }
void Font::SetBold(bool bold) { Change(description_.bold, bold, L"Bold"); }
void Font::SetItalic(bool italic) { Change(description_.italic, italic, L"Italic"); }
void Font::SetUnderline(bool underline) { Change(description_.underline, underline, L"Underline"); }
void Font::SetStrikethrough(bool strikethrough) { Change(description_.strikethrough, strikethrough, L"Strikethrough"); }
void Font::SetCharset(int charset) { Change(description_.charset, charset, L"Charset"); }

platform::unique_hfont Font::CreateHandle() const {
    // There are 1440 twips to an inch, so 15 twips a pixel gives 96 dpi.
    const double dpi = 1440.0 / PixelScale::Screen().TwipsPerPixelY();
    LOGFONTW log{};
    // A negative height asks for character height without internal leading. At 96 dpi, 9 points
    // give -12, and 10 points give 13.33, rounded to -13.
    log.lfHeight = -static_cast<LONG>(RoundHalfEven(description_.size * dpi / 72.0));
    log.lfWeight = description_.bold ? FW_BOLD : FW_NORMAL;
    log.lfItalic = description_.italic;
    log.lfUnderline = description_.underline;
    log.lfStrikeOut = description_.strikethrough;
    log.lfCharSet = static_cast<BYTE>(description_.charset);
    log.lfOutPrecision = OUT_DEFAULT_PRECIS;
    log.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    log.lfQuality = DEFAULT_QUALITY;
    // Longer names are cut to 31 characters; the zeroed structure supplies the terminator.
    const size_t length = std::min(description_.name.size(), static_cast<size_t>(LF_FACESIZE - 1));
    std::copy_n(description_.name.begin(), length, log.lfFaceName);
    return platform::unique_hfont(CreateFontIndirectW(&log));
}

} // namespace tarvolin::forms

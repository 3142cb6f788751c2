/*
 * Shortens a caption by cutting one wchar_t at a time from its end and measuring it again with the
 * dots.
 */
#include "controls/frame/title_bar_text.h"

namespace tarvolin::controls::frame {

std::wstring TrimWord(std::wstring_view text, long width, const TextMeasure& measure) {
    if (measure(text) <= width) return std::wstring(text);
    std::size_t n = text.size();
    std::wstring r(text);
    while (n != 0 && measure(r + L"...") > width) {
        --n;
        r.assign(text.substr(0, n));
    }
    // When not even one character fits beside the dots, n reaches 0 and the dots go too.
    return n == 0 ? std::wstring() : r + L"...";
}

} // namespace tarvolin::controls::frame

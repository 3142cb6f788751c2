/*
 * Finds the character after a caption's marking "&" and lowers its case; a caption without one
 * gives no key.
 */
#include "controls/button/button_access_key.h"

#include <windows.h>

namespace tarvolin::controls {

namespace {

wchar_t Lower(wchar_t key) {
    CharLowerBuffW(&key, 1);
    return key;
}

} // namespace

std::optional<wchar_t> AccessKeyOf(std::wstring_view caption) {
    if (caption.size() < 2) return std::nullopt;
    size_t mark = caption.find(L'&');
    if (mark == std::wstring_view::npos || mark + 1 == caption.size()) return std::nullopt;
    if (caption[mark + 1] != L'&') return Lower(caption[mark + 1]);
    // In "A&&B&C" the pair is at 1, the search resumes at 3, and the "&" at 4 yields "c".
    mark = caption.find(L'&', mark + 2);
    if (mark == std::wstring_view::npos || mark + 1 == caption.size()) return std::nullopt;
    if (caption[mark + 1] == L'&') return std::nullopt;
    return Lower(caption[mark + 1]);
}

} // namespace tarvolin::controls

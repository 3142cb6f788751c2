#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tarvolin::controls::frame {

// The width of a text in pixels, in the font the caption is drawn in.
using TextMeasure = std::function<long(std::wstring_view text)>;

// The caption as it fits `width`: whole, else the longest prefix that fits with "...", else empty.
std::wstring TrimWord(std::wstring_view text, long width, const TextMeasure& measure);

} // namespace tarvolin::controls::frame

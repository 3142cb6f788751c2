#pragma once

#include <string>

namespace tarvolin::app {

// The text that the log window matches inside StartTime, from its year, month and day boxes. A box
// reading "所有" takes any value; any other text, an empty one too, is taken as it stands. Year and
// day without a month put the engine's wildcard between them, so any month matches.
std::wstring BuildStartPattern(const std::wstring& year, const std::wstring& month, const std::wstring& day);

} // namespace tarvolin::app

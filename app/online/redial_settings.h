#pragma once

#include <optional>
#include <string_view>

namespace tarvolin::app {

// The re-dial interval box's text in seconds: "3秒" to "10分钟"; any other text gives 0.
int RedialIntervalSeconds(std::wstring_view text);

// The re-dial count box's text (it is editable) as a whole number, blanks around it allowed; none when it
// is not one, which turns the re-dial off. A count too large for an int stands at the int's top.
std::optional<int> RedialCountOf(std::wstring_view text);

} // namespace tarvolin::app

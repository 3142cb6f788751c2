#pragma once

// The duration text: ModMain::FormatDuration.

#include <string>

namespace tarvolin::app::ModMain {

// A number of seconds as the duration text: rounded to whole seconds (an exact half to even), then
// two-digit hours, minutes and seconds joined by ":", with the whole days and "天" in front from a day
// on ("1天01:01:01"). A count that does not fit a signed 32-bit number of seconds shows the overflow
// message through the current message sink and gives "".
std::wstring FormatDuration(double seconds);

} // namespace tarvolin::app::ModMain

#pragma once

#include <string_view>

namespace tarvolin::controls::tabstrip {

// A caption marks its access key with "&"; "&&" stands for a literal ampersand.
// The key is the character after the last single "&", upper-cased; 0 when there is none,
// which includes a lone "&" at the very end of the caption.
long AccessKeyCode(std::wstring_view caption);

// True when the last single "&" of the caption is its last character, so it marks nothing.
bool EndsInLoneAmpersand(std::wstring_view caption);

} // namespace tarvolin::controls::tabstrip

#pragma once

#include <optional>
#include <string_view>

namespace tarvolin::controls {

// The access key a caption marks with "&", in lower case. "&&" is a literal "&": one such pair is
// passed over to find the marking "&" after it.
std::optional<wchar_t> AccessKeyOf(std::wstring_view caption);

} // namespace tarvolin::controls

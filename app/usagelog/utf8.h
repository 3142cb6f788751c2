#pragma once

#include <string>
#include <string_view>

namespace tarvolin::app {

// SQLite takes file names, and PBKDF2 passwords, as UTF-8.
std::string Utf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);

} // namespace tarvolin::app

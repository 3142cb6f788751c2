#pragma once

#include <string>
#include <string_view>

namespace tarvolin::forms {

// Per-user program settings by application, section and key: one string value per key under
// HKCU\Software\VB and VBA Program Settings\<app>\<section>, the store earlier installations used, so
// their values are read. An application or section name that is empty or holds a backslash addresses
// nothing: reads give the default, writes and deletes fail.

// The stored text, or the default when the key (or a string value under it) is missing.
std::wstring GetSetting(std::wstring_view app, std::wstring_view section, std::wstring_view key,
                        std::wstring_view defaultValue = {});
// Creates the section when needed. False when the value could not be written.
bool SaveSetting(std::wstring_view app, std::wstring_view section, std::wstring_view key, std::wstring_view value);
// Removes one key, or a whole section. False when there was nothing to remove or it could not be removed.
bool DeleteSetting(std::wstring_view app, std::wstring_view section, std::wstring_view key);
bool DeleteSetting(std::wstring_view app, std::wstring_view section);

} // namespace tarvolin::forms

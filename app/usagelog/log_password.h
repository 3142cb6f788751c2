#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvolin::app {

inline constexpr wchar_t kLogFileName[] = L"NetLogs.dll";
inline constexpr wchar_t kLogPasswordSetting[] = L"LogDatabasePassword";

// The installation setting LogDatabasePassword, kept protected for the machine.
std::optional<std::wstring> LoadLogPassword();
bool StoreLogPassword(std::wstring_view password);

} // namespace tarvolin::app

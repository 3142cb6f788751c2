#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolin::platform {

// A secret protected with the platform's data-protection call for the current user: only this
// account (on this machine) reads it back.
std::optional<std::vector<std::uint8_t>> ProtectForUser(std::wstring_view secret);
std::optional<std::wstring> UnprotectForUser(std::span<const std::uint8_t> blob);

} // namespace tarvolin::platform

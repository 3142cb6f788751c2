#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolin::platform {

// A secret protected with the platform's data-protection call for this machine: any account of the
// machine can read it back, no other machine can.
std::optional<std::vector<std::uint8_t>> ProtectForMachine(std::wstring_view secret);
std::optional<std::wstring> UnprotectForMachine(std::span<const std::uint8_t> blob);

} // namespace tarvolin::platform

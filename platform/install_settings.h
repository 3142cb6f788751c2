#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tarvolin::platform {

// Values of the installation, under HKEY_LOCAL_MACHINE\Software\Tarvolin: the installer writes them
// (which needs an administrator), the program only reads them.
std::optional<std::vector<std::uint8_t>> ReadInstallValue(const wchar_t* name);
bool WriteInstallValue(const wchar_t* name, std::span<const std::uint8_t> data);

} // namespace tarvolin::platform

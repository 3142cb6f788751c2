/*
 * Reads and writes binary values under one machine-wide registry key. Both functions open the key
 * for the one right they need and close it on return; failure comes back as nullopt or false,
 * without the cause.
 */
#include "platform/install_settings.h"

#include <windows.h>

#include "platform/handles.h"

namespace tarvolin::platform {
namespace {

constexpr wchar_t kInstallKey[] = L"Software\\Tarvolin";

} // namespace

std::optional<std::vector<std::uint8_t>> ReadInstallValue(const wchar_t* name) {
    unique_hkey key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kInstallKey, 0, KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS) {
        key.release();  // a failed call hands out no key
        return std::nullopt;
    }
    DWORD type = 0, size = 0;
    if (RegQueryValueExW(key.get(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_BINARY)
        return std::nullopt;
    std::vector<std::uint8_t> data(size);
    // The value may have changed since the size query: if it grew, this call fails and nothing is
    // returned; if it shrank, size holds the new length and the resize cuts the tail.
    if (RegQueryValueExW(key.get(), name, nullptr, &type, data.data(), &size) != ERROR_SUCCESS) return std::nullopt;
    data.resize(size);
    return data;
}

bool WriteInstallValue(const wchar_t* name, std::span<const std::uint8_t> data) {
    unique_hkey key;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kInstallKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, key.put(), nullptr) !=
        ERROR_SUCCESS) {
        key.release();
        return false;
    }
    return RegSetValueExW(key.get(), name, 0, REG_BINARY, data.data(), static_cast<DWORD>(data.size())) ==
           ERROR_SUCCESS;
}

} // namespace tarvolin::platform

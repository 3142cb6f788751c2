#include "platform/install_settings.h"

#include <windows.h>

#include <memory>
#include <type_traits>

namespace tarvolin::platform {
namespace {

constexpr wchar_t kInstallKey[] = L"Software\\Tarvolin";

struct KeyCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using unique_hkey = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

} // namespace

std::optional<std::vector<std::uint8_t>> ReadInstallValue(const wchar_t* name) {
    HKEY raw = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kInstallKey, 0, KEY_QUERY_VALUE, &raw) != ERROR_SUCCESS) return std::nullopt;
    unique_hkey key(raw);
    DWORD type = 0, size = 0;
    if (RegQueryValueExW(key.get(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_BINARY)
        return std::nullopt;
    std::vector<std::uint8_t> data(size);
    if (RegQueryValueExW(key.get(), name, nullptr, &type, data.data(), &size) != ERROR_SUCCESS) return std::nullopt;
    data.resize(size);
    return data;
}

bool WriteInstallValue(const wchar_t* name, std::span<const std::uint8_t> data) {
    HKEY raw = nullptr;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kInstallKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &raw, nullptr) !=
        ERROR_SUCCESS)
        return false;
    unique_hkey key(raw);
    return RegSetValueExW(key.get(), name, 0, REG_BINARY, data.data(), static_cast<DWORD>(data.size())) ==
           ERROR_SUCCESS;
}

} // namespace tarvolin::platform

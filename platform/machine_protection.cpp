/*
 * Wraps the Windows data-protection calls for wide strings. Both functions describe the caller's
 * memory with a DATA_BLOB, let the system allocate the result and copy it out before
 * ProtectedOutput wipes and frees that buffer.
 */
#include "platform/machine_protection.h"

#include <windows.h>
#include <wincrypt.h>

namespace tarvolin::platform {
namespace {

// DATA_BLOB memory of the protection calls, wiped before it goes back.
class ProtectedOutput {
public:
    ProtectedOutput() = default;
    ~ProtectedOutput() {
        if (blob.pbData) {
            SecureZeroMemory(blob.pbData, blob.cbData);
            LocalFree(blob.pbData);
        }
    }
    ProtectedOutput(const ProtectedOutput&) = delete;
    ProtectedOutput& operator=(const ProtectedOutput&) = delete;

    DATA_BLOB blob{};
};

} // namespace

std::optional<std::vector<std::uint8_t>> ProtectForMachine(std::wstring_view secret) {
    // Blob sizes are in bytes and no terminator is added: three characters give 6 bytes.
    DATA_BLOB in{static_cast<DWORD>(secret.size() * sizeof(wchar_t)),
                 reinterpret_cast<BYTE*>(const_cast<wchar_t*>(secret.data()))};
    ProtectedOutput out;
    // Prompts are forbidden, so a call that would need one fails instead of waiting for the user.
    if (!CryptProtectData(&in, L"Tarvolin", nullptr, nullptr, nullptr,
                          CRYPTPROTECT_LOCAL_MACHINE | CRYPTPROTECT_UI_FORBIDDEN, &out.blob))
        return std::nullopt;
    return std::vector<std::uint8_t>(out.blob.pbData, out.blob.pbData + out.blob.cbData);
}

std::optional<std::wstring> UnprotectForMachine(std::span<const std::uint8_t> blob) {
    DATA_BLOB in{static_cast<DWORD>(blob.size()), const_cast<BYTE*>(blob.data())};
    ProtectedOutput out;
    // An odd byte count cannot be whole two-byte characters, so it is refused: 7 bytes fail where
    // 6 give three characters.
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out.blob) ||
        out.blob.cbData % sizeof(wchar_t) != 0)
        return std::nullopt;
    return std::wstring(reinterpret_cast<const wchar_t*>(out.blob.pbData), out.blob.cbData / sizeof(wchar_t));
}

} // namespace tarvolin::platform

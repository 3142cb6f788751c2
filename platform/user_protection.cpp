/*
 * Encrypts and decrypts a secret with the Windows data-protection calls, handing out copies while
 * OutputBlob wipes and frees the buffer Windows allocated. A refused call is answered with
 * nullopt.
 */
#include "platform/user_protection.h"

#include <windows.h>
#include <wincrypt.h>

namespace tarvolin::platform {
namespace {

// The output blob of the protection calls, wiped before its memory goes back.
struct OutputBlob {
    OutputBlob() = default;
    ~OutputBlob() {
        if (blob.pbData) {
            // The wipe needs the memory still allocated, so it comes before LocalFree, which is
            // how these calls want their output returned.
            SecureZeroMemory(blob.pbData, blob.cbData);
            LocalFree(blob.pbData);
        }
    }
    OutputBlob(const OutputBlob&) = delete;
    OutputBlob& operator=(const OutputBlob&) = delete;

    DATA_BLOB blob{};
};

} // namespace

std::optional<std::vector<std::uint8_t>> ProtectForUser(std::wstring_view secret) {
    // The size is in bytes: 5 characters of 2 bytes give 10.
    DATA_BLOB in{static_cast<DWORD>(secret.size() * sizeof(wchar_t)),
                 reinterpret_cast<BYTE*>(const_cast<wchar_t*>(secret.data()))};
    OutputBlob out;
    if (!CryptProtectData(&in, L"Tarvolin", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out.blob))
        return std::nullopt;
    return std::vector<std::uint8_t>(out.blob.pbData, out.blob.pbData + out.blob.cbData);
}

std::optional<std::wstring> UnprotectForUser(std::span<const std::uint8_t> blob) {
    DATA_BLOB in{static_cast<DWORD>(blob.size()), const_cast<BYTE*>(blob.data())};
    OutputBlob out;
    // A byte count that is no multiple of wchar_t's size cannot be text; out is still wiped on
    // this return.
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out.blob) ||
        out.blob.cbData % sizeof(wchar_t) != 0)
        return std::nullopt;
    return std::wstring(reinterpret_cast<const wchar_t*>(out.blob.pbData), out.blob.cbData / sizeof(wchar_t));
}

} // namespace tarvolin::platform

/*
 * Encrypts a password with the system's data protection, mixing in an entropy of its own, and
 * writes the encrypted bytes as prefixed hex text.
 */
#include "tests/support/protected_elsewhere.h"

#include <windows.h>
#include <wincrypt.h>

namespace tarvolin::test {

std::wstring ProtectedElsewhere(const std::wstring& password) {
    std::wstring secret = password;
    DATA_BLOB in{static_cast<DWORD>(secret.size() * sizeof(wchar_t)), reinterpret_cast<BYTE*>(secret.data())};
    char other[] = "another account";
    // The size counts the closing null too, so it is part of the entropy.
    DATA_BLOB entropy{sizeof other, reinterpret_cast<BYTE*>(other)}, out{};
    if (!CryptProtectData(&in, L"Tarvolin", &entropy, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return {};
    std::wstring text = L"DPAPI:";
    for (DWORD i = 0; i < out.cbData; ++i) {
        text += L"0123456789ABCDEF"[out.pbData[i] >> 4];
        text += L"0123456789ABCDEF"[out.pbData[i] & 15];
    }
    LocalFree(out.pbData);
    return text;
}

} // namespace tarvolin::test

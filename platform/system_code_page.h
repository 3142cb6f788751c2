#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvolin::platform {

// Texts for the interfaces whose contract is the system code page (936 on the target systems).
std::string ToSystemCodePage(std::wstring_view text);
std::wstring FromSystemCodePage(std::string_view bytes);

// The longest start of text whose system-code-page form fits in maxBytes, never half a character.
std::string ToSystemCodePageCut(std::wstring_view text, std::size_t maxBytes);

// Stores text into a fixed field: converted, cut to the field less its terminating zero, zero-terminated.
template <std::size_t N> void StoreText(CHAR (&field)[N], std::wstring_view text) {
    std::string bytes = ToSystemCodePageCut(text, N - 1);
    bytes.copy(field, bytes.size());
    field[bytes.size()] = 0;
    SecureZeroMemory(bytes.data(), bytes.size()); // the text may be a password
}

// A fixed field's text up to its first zero (or its end, when the service left none).
template <std::size_t N> std::wstring ReadText(const CHAR (&field)[N]) {
    std::size_t n = 0;
    while (n < N && field[n])
        ++n;
    return FromSystemCodePage(std::string_view(field, n));
}

} // namespace tarvolin::platform

/*
 * Converts text between UTF-16 and the system code page in two calls, one for the length and one
 * to fill a string of that size. A failed conversion gives an empty string.
 */
#include "platform/system_code_page.h"

namespace tarvolin::platform {

std::string ToSystemCodePage(std::wstring_view text) {
    // A length of 0 is an error to the Windows call, so empty text is answered here.
    if (text.empty()) return {};
    int n = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), bytes.data(), n, nullptr, nullptr);
    return bytes;
}

std::wstring FromSystemCodePage(std::string_view bytes) {
    if (bytes.empty()) return {};
    int n = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), n);
    return text;
}

std::string ToSystemCodePageCut(std::wstring_view text, std::size_t maxBytes) {
    std::string bytes = ToSystemCodePage(text);
    if (bytes.size() <= maxBytes) return bytes;
    // Cut between characters, so that no lead byte is left without its trail byte.
    std::size_t fits = 0;
    std::size_t used = 0;
    for (std::size_t i = 0; i < text.size();) {
        // A surrogate pair is measured and kept as one character.
        std::size_t len = IS_HIGH_SURROGATE(text[i]) && i + 1 < text.size() ? 2 : 1;
        std::size_t size = ToSystemCodePage(text.substr(i, len)).size();
        // With maxBytes 3 and two characters of 2 bytes, the first fits and 2 + 2 = 4 stops the
        // loop, so fits stays 1.
        if (used + size > maxBytes) break;
        used += size;
        i += len;
        fits = i;
    }
    return ToSystemCodePage(text.substr(0, fits));
}

} // namespace tarvolin::platform

/*
 * Converts between UTF-16 and UTF-8 with two Windows calls each way: the first measures the
 * result, the second fills a string of that size.
 */
#include "app/usagelog/utf8.h"

#include <windows.h>

namespace tarvolin::app {

std::string Utf8(std::wstring_view text) {
    // Windows treats a zero length as an error, so empty text is answered here.
    if (text.empty()) return {};
    int length = static_cast<int>(text.size());
    // With an explicit length no terminator is counted or written.
    int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, out.data(), size, nullptr, nullptr);
    return out;
}

std::wstring FromUtf8(std::string_view text) {
    if (text.empty()) return {};
    int length = static_cast<int>(text.size());
    int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, out.data(), size);
    return out;
}

} // namespace tarvolin::app

/*
 * Cuts one saved string into a list at a separator, for numbers also converting each part
 * strictly.
 */
#include "forms/intrinsic/saved_lists.h"

#include <cwchar>

#include "forms/error.h"

namespace tarvolin::forms {

namespace {

std::vector<std::wstring> Split(const std::wstring& text, wchar_t separator) {
    std::vector<std::wstring> parts;
    if (text.empty()) return parts;
    size_t start = 0;
    // Empty parts between separators are kept: "a,,b" gives three parts and "a," gives two.
    for (size_t end; (end = text.find(separator, start)) != std::wstring::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

std::vector<std::wstring> ReadTextList(const PropertyBag& settings, std::wstring_view key) {
    return Split(settings.ReadString(key, L""), L'\n');
}

std::vector<double> ReadNumberList(const PropertyBag& settings, std::wstring_view key) {
    std::vector<double> numbers;
    for (const std::wstring& part : Split(settings.ReadString(key, L""), L',')) {
        wchar_t* end = nullptr;
        const double number = std::wcstod(part.c_str(), &end);
        // An empty part would otherwise convert to 0 without complaint, and "12x" stops at the x;
        // both raise the error, which carries the key.
        if (part.empty() || *end != L'\0') throw RuntimeError(13, L"Type mismatch", std::wstring(key));
        numbers.push_back(number);
    }
    return numbers;
}

} // namespace tarvolin::forms

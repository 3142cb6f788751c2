#include "controls/tabstrip/tab_access_key.h"

#include <windows.h>

namespace tarvolin::controls::tabstrip {
namespace {

constexpr std::wstring_view::size_type kNone = std::wstring_view::npos;

// Index of the last single "&", skipping the "&&" pairs from the left as the caption is read.
std::wstring_view::size_type LastSingleAmpersand(std::wstring_view caption) {
    auto found = kNone;
    for (std::wstring_view::size_type i = 0; i < caption.size(); ++i) {
        if (caption[i] != L'&') continue;
        if (i + 1 < caption.size() && caption[i + 1] == L'&') {
            ++i;
            continue;
        }
        found = i;
    }
    return found;
}

} // namespace

long AccessKeyCode(std::wstring_view caption) {
    const auto at = LastSingleAmpersand(caption);
    if (at == kNone || at + 1 >= caption.size()) return 0;
    // the system's own case mapping, the one its access-key matching uses
    WCHAR key[2] = {caption[at + 1], 0};
    CharUpperBuffW(key, 1);
    return static_cast<long>(key[0]);
}

bool EndsInLoneAmpersand(std::wstring_view caption) {
    const auto at = LastSingleAmpersand(caption);
    return at != kNone && at + 1 == caption.size();
}

} // namespace tarvolin::controls::tabstrip

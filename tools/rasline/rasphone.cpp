// The phone-book tool's remove switch on the simulated line: `rasphone -r "<entry>"` takes the entry out
// of the state file. Any other use answers 2; an entry the phone book does not hold, 1.
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <string>

#include "tools/rasline/state_file.h"

namespace {

using namespace tarvolin;

std::string InCodePage(const std::wstring& text) {
    const int n =
        WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), n, nullptr, nullptr);
    return bytes;
}

int RemoveEntry(const std::wstring& name) {
    const std::string bytes = InCodePage(name);
    std::size_t removed = 0;
    const bool saved = rasline::ChangeState(rasline::StatePath(nullptr), [&](platform::LineState& state) {
        removed = std::erase_if(state.entries, [&](const platform::LineEntry& e) { return e.name == bytes; });
    });
    return saved && removed > 0 ? 0 : 1;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv) return 2;
    const int result = argc == 3 && std::wstring(argv[1]) == L"-r" ? RemoveEntry(argv[2]) : 2;
    LocalFree(argv);
    return result;
}

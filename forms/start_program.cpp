#include "forms/start_program.h"

#include "platform/handles.h"

namespace tarvolin::forms {

std::wstring QuoteArgument(std::wstring_view argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // backslashes are literal but before a quote, where each needs its own escape
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        quoted += c;
        backslashes = 0;
    }
    quoted.append(backslashes * 2, L'\\'); // they stand before the closing quote
    quoted += L'"';
    return quoted;
}

DWORD StartProgram(std::wstring_view commandLine, int show) {
    std::wstring line(commandLine); // CreateProcessW may write into it
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(show);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 0;
    platform::unique_handle owner(process.hProcess), thread(process.hThread);
    return process.dwProcessId;
}

} // namespace tarvolin::forms

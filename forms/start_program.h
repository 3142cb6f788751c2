#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tarvolin::forms {

// The argument in double quotes, with quotes and the backslashes before them escaped as the system's
// command-line parsing (CommandLineToArgvW, the C run time) expects, so that any text reaches the
// program as exactly one argument and can add no other.
std::wstring QuoteArgument(std::wstring_view argument);

// Starts a program from a command line (the program found as the system finds it) in a window shown as
// `show`, without waiting for it. Answers the new process's id, 0 when it could not be started.
DWORD StartProgram(std::wstring_view commandLine, int show = SW_SHOWNORMAL);

} // namespace tarvolin::forms

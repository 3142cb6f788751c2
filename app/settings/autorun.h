#pragma once

// Start with Windows: Autorun.

#include <windows.h>

#include <string>
#include <string_view>

namespace tarvolin::app::Autorun {

// The name of the program's value in the machine-wide start-up list.
inline constexpr char kValueName[] = "Tarvolin";

// The command that starts the program with Windows: the executable's full path in double quotes, so that a
// folder with blanks ("C:\Program Files\...") stays one program and cannot start another.
std::wstring StartupCommand(std::wstring_view folder, std::wstring_view exeName);
// The command of the executable that runs now.
std::wstring StartupCommand();

// True writes the start-with-Windows value with the command, false deletes the value. Answers ERROR_SUCCESS
// when the machine does as asked (a value already holding the command counts, and so does deleting a value
// that is not there), else the registry's code (ERROR_ACCESS_DENIED without the right to write under the
// local machine), or ERROR_NO_UNICODE_TRANSLATION for a path the system code page cannot hold.
LSTATUS SetAutoRun(bool on, std::wstring_view command);
LSTATUS SetAutoRun(bool on);

} // namespace tarvolin::app::Autorun

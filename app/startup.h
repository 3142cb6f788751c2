#pragma once

// The program's start: MofrmXP::Main.

#include <string_view>

namespace tarvolin::app::MofrmXP {

// The common controls the windows use (ICC_USEREX_CLASSES); a failure changes nothing.
void InitXPControls();
// Whether the folder holds the usage-log database as a normal file: a hidden or system file, or a
// folder of that name, counts as missing.
bool NetLogsPresent(std::wstring_view folder);
// The program: without the usage-log database it shows why and ends; otherwise it shows the main
// window and runs until the exit unloads it. Answers the exit code.
int Main();

} // namespace tarvolin::app::MofrmXP

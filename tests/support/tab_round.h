#pragma once

// FocusedName and TabRound: where the keyboard focus stands in a window, and where Tab takes it.

#include <string>
#include <vector>

#include "forms/form.h"

namespace tarvolin::test {

// The name of the window's control that has the focus or holds it (a combo box its edit), with its index
// in brackets for one of an array ("TextAbout(0)"); "" when none of the window's has it.
std::string FocusedName(const forms::Form& window);

// Presses Tab (or Shift+Tab) through the input queue until the focus is back where it started, at most 40
// times: the name of each control it met, the start last.
std::vector<std::string> TabRound(const forms::Form& window, bool forward);

} // namespace tarvolin::test

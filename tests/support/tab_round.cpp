/*
 * Finds which of a form's controls has the keyboard focus, and records where the focus goes as Tab
 * or Shift+Tab is pressed again and again.
 */
#include "tests/support/tab_round.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <map>

#include "tests/support/screen.h"

namespace tarvolin::test {

std::string FocusedName(const forms::Form& window) {
    std::map<HWND, std::string> names;
    for (forms::Control* control : window.Controls()) {
        if (!control->hWnd()) continue;
        std::string name(control->Name().begin(), control->Name().end());
        if (control->Index() >= 0) name += "(" + std::to_string(control->Index()) + ")";
        names[control->hWnd()] = name;
    }
    // The focus may be in a child the form does not list, such as a combo box's edit, so the
    // search climbs until it meets a listed control.
    for (HWND at = GetFocus(); at; at = GetParent(at))
        if (const auto found = names.find(at); found != names.end()) return found->second;
    return "";
}

std::vector<std::string> TabRound(const forms::Form& window, bool forward) {
    const std::string start = FocusedName(window);
    std::vector<std::string> met;
    for (int i = 0; i < 40; ++i) {
        EXPECT_TRUE(forward ? Type(VK_TAB) : TypeChord({VK_SHIFT}, VK_TAB));
        met.push_back(FocusedName(window));
        if (met.back() == start) break;
    }
    return met;
}

} // namespace tarvolin::test

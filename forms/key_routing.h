#pragma once

namespace tarvolin::forms {

// Keyboard routing for every message loop of the thread (ours, a modal form's, a menu's): Tab and
// Shift+Tab move the focus inside a form, Alt with a character goes to the form's access keys.
// Installed once, by the first form that loads.
void InstallKeyRouting();

} // namespace tarvolin::forms

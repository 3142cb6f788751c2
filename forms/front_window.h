#pragma once

// Which window of the program comes to the front, with the keyboard, when one is asked for or left:
// BringForward, WindowInFront, HandOnForeground.

#include <windows.h>

namespace tarvolin::forms {

// A window of the program was shown or asked to come forward: it comes to the front with the keyboard, but
// for what holds it: the boxes up stand in front of it (BringOpenBoxesForward), and so does a form that keeps
// it disabled behind itself (Form::KeepDisabledBehind), which then takes the keyboard in its place.
void BringForward(HWND window);

// The window that takes the foreground for this one: the window itself while it takes input, else the box up
// or the form that keeps it disabled behind itself, when one is in sight.
HWND WindowInFront(HWND window);

// A window of the program took the foreground for a while (a popup menu's owner) and still has it: one that
// takes no input (hidden, disabled) hands it on, to the box up, the form in front of it, the program's front
// form in sight, or else the front window of another program, as the system does when the active window goes.
void HandOnForeground(HWND window);

} // namespace tarvolin::forms

#pragma once

// SetStoredSize: a framed window's client area given its stored outer size.

namespace tarvolin::forms {
class Form;
}

namespace tarvolin::app {

// Gives a framed window's layout its stored size while the window still carries the system's caption
// and border: the client area gets the stored outer size, so every control stands where it is stored
// and none is cut off. The skinned frame makes the window borderless, where the two are one.
void SetStoredSize(forms::Form& form, double widthTwips, double heightTwips);

} // namespace tarvolin::app

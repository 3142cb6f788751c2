#pragma once

namespace tarvolin::forms {

// Runs every message queued for this thread, those that the handlers post meanwhile included, then returns
// true. Meeting WM_QUIT it stops, posts WM_QUIT again with the same exit code so the outer loop ends too,
// and returns false. Keyboard routing reaches these messages as it reaches every loop's (key_routing.h).
bool DoEvents();

} // namespace tarvolin::forms

#pragma once

namespace tarvolin::forms {

// Runs every message queued for this thread, those that the handlers post meanwhile included, then returns
// true. Meeting WM_QUIT it stops, posts WM_QUIT again with the same exit code so the outer loop ends too,
// and returns false. Each goes through DispatchQueued, as in every loop of ours.
bool DoEvents();

} // namespace tarvolin::forms

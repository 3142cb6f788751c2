#pragma once

namespace tarvolin::test {

// Runs every queued message of this thread.
void Pump();
// The keyboard state that the thread's GetKeyState reports: Shift 1, Ctrl 2, Alt 4.
void SetModifiers(int shift);

} // namespace tarvolin::test

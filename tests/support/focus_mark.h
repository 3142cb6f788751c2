#pragma once

// FocusMarkOnScreen: whether a house button (ButtonStyle 5) shows its focus mark where the user sees it.

#include <gtest/gtest.h>

#include "controls/button/skin_button.h"

namespace tarvolin::test {

// Runs the queued messages (the button's repaint among them), then reads the screen: the mark is the dotted
// outline of (3, 3, W - 6, H - 6), pressed (6, 6, W - 3, H - 3), over the face. Success when the outline is
// dotted as wanted (every other pixel or so off the face's colour) or, not wanted, all in the face's colour.
::testing::AssertionResult FocusMarkOnScreen(const controls::SkinButton& button, bool wanted);

} // namespace tarvolin::test

#pragma once

// The house buttons (ButtonStyle 5) of a real window against what they stand on.

#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "controls/button/skin_button.h"

namespace tarvolin::test {

// The pixels a house button of width x height leaves to what it stands on in a draw state: its last
// column and last row and the notches beside its shadow (top right, bottom left), or, pressed, the
// three-pixel bands along its top and its left.
std::vector<POINT> PixelsLeftToTheContainer(int width, int height, int state);

// Each of those pixels of the button's surface in its current state is the pixel of its container's
// surface under it.
::testing::AssertionResult ShowsWhatItStandsOn(const controls::SkinButton& button);
// On the screen, some of those pixels at the button's edge, in its current state, are each the pixel
// just outside the button beside it, as over a container of one colour there.
::testing::AssertionResult BlendsIntoItsSurroundingsOnScreen(const controls::SkinButton& button);

// Every look of a house button that the mouse gives it: normal, hot and pressed (normal alone for a
// disabled one), each on its surface against its container's and on the screen. The mouse is the user's,
// through the input queue: the pointer over the button, the left button down there, dragged out of the
// window and up again, which makes no click.
void ExpectEveryStateShowsWhatItStandsOn(const controls::SkinButton& button, const char* where);

} // namespace tarvolin::test

/*
 * Judges a button's focus mark by the screen's own pixels: once queued messages have run, it
 * copies the client area, walks the one-pixel outline of the mark's rectangle and counts the
 * pixels that differ from the face colour inside it.
 */
#include "tests/support/focus_mark.h"

#include <windows.h>

#include <vector>

#include "tests/support/message_pump.h"
#include "tests/support/screen.h"

namespace tarvolin::test {

::testing::AssertionResult FocusMarkOnScreen(const controls::SkinButton& button, bool wanted) {
    Pump();
    RECT client{};
    GetClientRect(button.hWnd(), &client);
    const int W = client.right, H = client.bottom;
    const POINT origin = OnScreen(button.hWnd(), 0, 0);
    const std::vector<COLORREF> shown = ScreenPixels({origin.x, origin.y, origin.x + W, origin.y + H});
    if (shown.size() != static_cast<size_t>(W) * static_cast<size_t>(H))
        return ::testing::AssertionFailure() << "the screen cannot be read";
    const auto at = [&](int x, int y) { return shown[static_cast<size_t>(y) * static_cast<size_t>(W) + x]; };
    const RECT mark = button.Input().ButtonState == 2 ? RECT{6, 6, W - 3, H - 3} : RECT{3, 3, W - 6, H - 6};
    const COLORREF face = at(mark.left + 2, mark.top + 2); // just inside the corner, where no caption reaches
    size_t outline = 0, off = 0;
    const auto look = [&](int x, int y) {
        ++outline;
        if (at(x, y) != face) ++off;
    };
    for (int x = mark.left; x < mark.right; ++x) {
        look(x, mark.top);
        look(x, mark.bottom - 1);
    }
    // The rows between the two edges only, so that no corner is counted twice.
    for (int y = mark.top + 1; y < mark.bottom - 1; ++y) {
        look(mark.left, y);
        look(mark.right - 1, y);
    }
    // Dotted means from one third to two thirds off the face: of 200 outline pixels, 67 to 133. A
    // solid frame, with all 200 off, is too many.
    const bool dotted = off * 3 >= outline && off * 3 <= outline * 2;
    if (wanted ? dotted : off == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << (wanted ? "no focus mark" : "a focus mark") << ": " << off << " of "
                                         << outline << " pixels of the outline off the face";
}

} // namespace tarvolin::test

#pragma once

#include <windows.h>

#include <initializer_list>
#include <iterator>
#include <vector>

namespace tarvolin::test {

// The pixel at a point of the screen, as the user sees it, as a BGR colour.
COLORREF ScreenPixel(POINT at);
// The pixels of an area of the screen, row by row.
std::vector<COLORREF> ScreenPixels(const RECT& area);
// A point of a window's client area on the screen.
POINT OnScreen(HWND window, int x, int y);
// The centre of a window on the screen.
POINT CentreOf(HWND window);
// A left click at a point of the screen, through the system's input queue: the window under the
// pointer gets it, as it gets the user's.
void ClickAt(POINT at);
// The same with the right button.
void RightClickAt(POINT at);
// The pointer moved to a point of the screen, and the left button pressed or released there, one input
// each through the input queue: the steps of a drag as the user makes it.
void MoveMouseTo(POINT at);
void LeftDownAt(POINT at);
void LeftUpAt(POINT at);
// A key pressed and released through the system's input queue: the window with the keyboard focus in the
// foreground gets it, as it gets the user's.
void TypeKey(WORD key);
// The ways a user's key may act twice: pressed again once the first press has acted, or held.
struct KeyTwice {
    const char* name;
    WORD key;
    bool held;
};
inline constexpr KeyTwice kKeysTwice[] = {
    {"Enter twice", VK_RETURN, false}, {"Space twice", VK_SPACE, false}, {"Enter held", VK_RETURN, true}};

// A key's down alone, or its release alone, through the input queue: a down while the key is down already is
// the keyboard's repeat, which the system marks as one.
void SendKey(WORD key, bool up = false);
// A key held down for the time, as the keyboard sends it through the input queue: one key down, then a key
// down every 50 ms while it is down, then the release.
void HoldKey(WORD key, DWORD milliseconds);
// A key pressed and released while the modifiers are held (pressed in order, released in reverse), in one
// batch through the input queue, for whichever window has the keyboard (another program's too).
void SendChord(std::initializer_list<WORD> held, WORD key);
// SendChord, then runs the thread's messages until the last release has been taken by a loop of the thread
// and handled (false when the deadline passed first).
bool TypeChord(std::initializer_list<WORD> held, WORD key);
// TypeChord without modifiers.
inline bool Type(WORD key) { return TypeChord({}, key); }

} // namespace tarvolin::test

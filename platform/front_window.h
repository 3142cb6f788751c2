#pragma once

// Which window of the program is in front, with the keyboard, and who stands in front of whom: the owner a
// window takes, the order windows are raised in, and the window that takes the foreground. StandInFront,
// KeepInFront, OwnersUnderWhatTheyOwn, AskedForTopmost, KeepInFrontOnTheDisplay, OwnedWindowsOutlive, WindowInFront,
// BringForward, ClickOnHeld, FollowOwnersMinimise, HandOnForeground, TakeForegroundForBoxes, KeyboardAfterBox,
// TakeForeground.

#include <windows.h>

namespace tarvolin::platform {

// From now on `front` stands in front of `behind` whatever raises `behind` (a click on it, its restore, its
// "always on top"), as a box stands in front of the window it was opened from: it takes `behind` as its owner,
// and is topmost exactly while `behind` is. Nothing changes owner for a window that stands in front of it already,
// or that `behind` stands in front of.
void StandInFront(HWND front, HWND behind);

// A window of the program changed its place in the stacking order: what stands in front of it goes over it
// again, topmost as it is or not (the system leaves the windows a window owns under it when it makes it topmost,
// and topmost when it makes it not).
void KeepInFront(HWND moved);

// Every window of the program in sight back over the window it stands in front of, where the display shows it,
// the owner going under it. Wine moves a window up on the display's news that a part of it came in sight, which
// may be older than the window placed over it since (a window standing in front of it, minimised and restored at
// once): the program learns of nothing. The display's news older than the user's input are in once the program
// takes that input (a key or button pressed), and a while after it placed them (TakeForeground's asks).
void OwnersUnderWhatTheyOwn();

// A window of the program asks to be topmost or not of its own accord (its "always on top"), before the system
// moves it: it is moved so now, what stands in front of it following, as the system may leave it or them where they
// stood, and stays so whatever the window it stands in front of does (over a topmost one, topmost).
void AskedForTopmost(HWND window, bool topmost);

// The display gave a window of the program its keyboard, or is about to (its activation): under Wine it raises
// that window over every other, and over what stands in front of it and its popup menu open, which go over it
// again.
void KeepInFrontOnTheDisplay(HWND raised);

// A window of the program goes: the windows standing in front of it stand in front of its owner instead (or of
// none), since the system would destroy them with it. A system box goes with it, as its call expects. The window
// the system activates in its place comes forward over another program's window that covers it.
void OwnedWindowsOutlive(HWND going);

// The window that takes the foreground and the keyboard for this one: the newest box up, else the newest window
// that holds it (or the one holding that in turn), else the window itself; of that one, the window standing in
// front of it that was last active, when it takes input.
HWND WindowInFront(HWND window);

// A window of the program was shown or asked to come forward. It is restored when minimised and raised, and
// so is what holds it, in front of it, and every window standing in front of them or box up that is minimised; the
// boxes up stand in front of both (it waits behind them, held); the window in front takes the foreground and the
// keyboard (TakeForeground), whichever that is by then.
void BringForward(HWND window);

// The user pressed a button on a window of the program held disabled (by a box, by a window kept in front of it):
// it comes forward as BringForward brings it, the window in front of it taking the foreground and the keyboard.
void ClickOnHeld(HWND held);

// A window of the program was minimised, or came back: the windows standing in front of it go with it, minimised,
// and those come back with it.
void FollowOwnersMinimise(HWND owner, bool minimised);

// A window of the program took the foreground for a while (a popup menu's owner, or the keyboard's stand-in for
// it) and still has it: a box up takes it back, a box about to open takes it from there; a window that takes no
// input (hidden, disabled), or the stand-in, hands it to the window in front of it, the program's front window in
// sight, or else the front window of another program, as the system does when the active window goes; one that
// takes input keeps it. A window that lost it meanwhile (the user clicked another program, the item brought a
// window forward) takes nothing back.
void HandOnForeground(HWND window);

// A box of the program opens: the newest box up takes the foreground as the system shows it, from another program
// too while the user sees nothing else of this one, and the display's keyboard, asked again as TakeForeground does.
void TakeForegroundForBoxes();

// A box of the program closed and its holds ended. When it had the foreground (a modal form, still in sight as
// its loop ends; a system box, which the system replaced by another program's window), or the dialog manager
// gave the keyboard to a window still held: the window in front of the program takes it, the next box up, else
// what the box came from (or what holds that), else the program's front window in sight. The window in front
// asks the display for its keyboard again, which the box took with it as it went.
void KeyboardAfterBox(HWND box, HWND cameFrom);

// The foreground and the keyboard to the window, once: for a window in sight the display's keyboard too, its
// focus left where it is (AskForTheDisplayKeyboard). The display may leave the request unanswered (another
// program asked after the message being handled came): the window asks again from later messages while it
// holds the foreground, or takes it back from the desktop, until the user's first key or button reaches the
// program; never while a key or button is held, never from a window the user or the program went to.
void TakeForeground(HWND window);

} // namespace tarvolin::platform

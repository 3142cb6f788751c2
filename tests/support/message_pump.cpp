/*
 * Empties the thread's message queue through the forms' own dispatch, and sets modifier keys in
 * the thread's key table without a key press.
 */
#include "tests/support/message_pump.h"

#include <windows.h>

#include "forms/key_routing.h"

namespace tarvolin::test {

void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        forms::DispatchQueued(msg);
}

void SetModifiers(int shift) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_SHIFT] = shift & 1 ? 0x80 : 0;
    keys[VK_CONTROL] = shift & 2 ? 0x80 : 0;
    keys[VK_MENU] = shift & 4 ? 0x80 : 0;
    SetKeyboardState(keys);
}

} // namespace tarvolin::test

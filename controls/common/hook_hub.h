#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>

#include "controls/common/message_table.h"

namespace tarvolin::controls {

// The owner's side of the window-message hook.
class HookCallback {
public:
    // bHandled set in a before-call ends the message at this owner; lReturn is then its result.
    virtual void zHook_Proc(bool bBefore, bool& bHandled, LRESULT& lReturn, HWND lng_hWnd, UINT uMsg, WPARAM wParam,
                            LPARAM lParam) = 0;

protected:
    ~HookCallback() = default;
};

class HookHub;

// One owner's hook on one window. The owner removes it before it goes away; the entry never keeps it alive.
struct HookEntry {
    HookEntry(HookCallback& callback, std::size_t slotLimit) : owner(&callback), before(slotLimit), after(slotLimit) {}

    HookCallback* owner;
    MessageTable before;
    MessageTable after;
    bool removed = false;
    HookHub* hub = nullptr; // null once the entry has left its window
};

// Puts the entry on the window's hub, installing the hub at the window's first entry. False, with the system's
// error code, when the window's procedure cannot be replaced. Throws only when memory runs out.
bool AttachHookEntry(HWND hwnd, const std::shared_ptr<HookEntry>& entry, DWORD& error);

// Stops every call to the entry's owner at once; the entry leaves the hub when no message is in progress
// through it, and the window gets its own procedure back when no entry is left.
void DetachHookEntry(HookEntry& entry) noexcept;

// Hubs alive in the process (a window keeps one while any owner hooks it or a message runs through it).
std::size_t LiveHookHubs() noexcept;

} // namespace tarvolin::controls

/*
 * Work is kept in a map under the id of a zero-delay thread timer; as WM_TIMER is produced once no
 * posted message is waiting, RunWaiting gets its turn after those.
 */
#include "platform/after_pending_messages.h"

#include <windows.h>

#include <map>
#include <utility>

namespace tarvolin::platform {

namespace {

std::map<UINT_PTR, std::function<void()>>& Waiting() {
    static std::map<UINT_PTR, std::function<void()>> waiting;
    return waiting;
}

void CALLBACK RunWaiting(HWND, UINT, UINT_PTR id, DWORD) {
    // A timer repeats until killed; left running, it would fire again in any message loop the work
    // opens.
    KillTimer(nullptr, id);
    auto found = Waiting().find(id);
    if (found == Waiting().end()) return;
    // Moved out and erased before the call: the id is free again, and work that calls
    // AfterPendingMessages may be given the same one.
    const std::function<void()> work = std::move(found->second);
    Waiting().erase(found);
    try {
        work();
    } catch (...) {
        // the work reports its own failures; none reaches the system's dispatch
    }
}

} // namespace

void AfterPendingMessages(std::function<void()> work) {
    const UINT_PTR id = SetTimer(nullptr, 0, 0, &RunWaiting);
    if (id) Waiting()[id] = std::move(work);
}

} // namespace tarvolin::platform

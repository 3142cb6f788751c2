/*
 * Keeps one list of holds for the whole program, a record for each reason a window is disabled. A
 * WindowHold owns its record through an id, and the window is enabled when the last record naming
 * it goes.
 */
#include "platform/window_holds.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tarvolin::platform {

namespace {

struct HoldRecord {
    unsigned id;
    HWND held;
    HWND holder;
};

// Oldest first; the user-interface thread alone takes holds.
std::vector<HoldRecord>& Records() {
    static std::vector<HoldRecord> records;
    return records;
}

unsigned NextId() {
    static unsigned last = 0;
    if (++last == 0) ++last; // 0 is a hold that took nothing
    return last;
}

} // namespace

WindowHold::WindowHold(HWND held, HWND holder) {
    if (!held || !IsWindow(held)) return;
    // A disabled window that already has a record is ours, so a further hold on it is added.
    if (!IsWindowEnabled(held) && !IsHeld(held)) return; // disabled by something else
    id_ = NextId();
    held_ = held;
    // Recorded before the window is disabled, because EnableWindow runs its WM_ENABLE code at
    // once, and that code may ask IsHeld.
    Records().push_back({id_, held, holder});
    EnableWindow(held, FALSE);
}

WindowHold::WindowHold(WindowHold&& other) noexcept : id_(other.id_), held_(other.held_) {
    other.id_ = 0;
    other.held_ = nullptr;
}

WindowHold& WindowHold::operator=(WindowHold&& other) noexcept {
    if (this != &other) {
        Release();
        id_ = std::exchange(other.id_, 0u);
        held_ = std::exchange(other.held_, nullptr);
    }
    return *this;
}

void WindowHold::Release() {
    if (!id_) return;
    // The record goes before IsHeld is asked, or the hold would count itself. With two holds on a
    // window, ending the first leaves one record and the window disabled; ending the second
    // enables it.
    std::erase_if(Records(), [this](const HoldRecord& record) { return record.id == id_; });
    id_ = 0;
    HWND held = std::exchange(held_, nullptr);
    if (!IsHeld(held) && IsWindow(held)) EnableWindow(held, TRUE);
}

bool IsHeld(HWND window) {
    const auto& records = Records();
    return window && std::any_of(records.begin(), records.end(),
                                 [window](const HoldRecord& record) { return record.held == window; });
}

HWND NewestHolder(HWND window) {
    const auto& records = Records();
    // Searched from the back, as new records are appended there.
    const auto holder = std::find_if(records.rbegin(), records.rend(), [window](const HoldRecord& record) {
        return record.held == window && record.holder != window && record.holder && IsWindowVisible(record.holder);
    });
    return holder == records.rend() ? nullptr : holder->holder;
}

void KeepHeldWindowsDisabled() {
    // taken first: a window's WM_ENABLE runs code of the program's, which may take or end holds
    std::vector<HWND> held;
    for (const HoldRecord& record : Records())
        held.push_back(record.held);
    for (HWND window : held)
        if (IsHeld(window) && IsWindow(window) && IsWindowEnabled(window)) EnableWindow(window, FALSE);
}

} // namespace tarvolin::platform

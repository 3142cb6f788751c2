/*
 * Keeps one owner's window hooks. sc_Hook checks the window, makes an entry and attaches it to the
 * window's hub; sc_AddMsg and sc_DelMsg then change the entry's two message tables, and unhooking
 * detaches it. A new entry lists no messages, so its owner hears nothing until sc_AddMsg. The
 * entry is shared with the hub, which may still need it while a message is in progress.
 */
#include "controls/common/hook_registry.h"

#include <algorithm>
#include <new>

namespace tarvolin::controls {

namespace {

std::wstring Hex(UINT value) {
    wchar_t text[12] = {};
    swprintf(text, 12, L"%X", value);
    return text;
}

// HookSide values are bits: Both is 3 and so includes Before (1) and After (2).
bool Includes(HookSide side, HookSide part) {
    return (static_cast<int>(side) & static_cast<int>(part)) != 0;
}

} // namespace

HookRegistry::HookRegistry(HookCallback& owner, std::wstring ownerType, HookPolicy policy, FailureReporter onFailure,
                           HookNotice& notice)
    : owner_(owner), ownerType_(std::move(ownerType)), policy_(policy), onFailure_(std::move(onFailure)),
      notice_(notice) {}

// The entries hold a plain pointer to the owner, so none may stay attached after it.
HookRegistry::~HookRegistry() {
    sc_UnhookAll();
}

bool HookRegistry::sc_Hook(HWND hwnd) {
    if (!IsWindow(hwnd)) {
        zReportError(L"sc_Hook", L"Invalid window handle");
        return false;
    }
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    if (process != GetCurrentProcessId()) {
        zReportError(L"sc_Hook", L"Window handle belongs to another process");
        return false;
    }
    // Set before the steps that can still fail, so a first hook refused further down also counts
    // as started.
    started_ = true;
    // A record of a window that has since gone (its handle now reused) no longer counts.
    std::erase_if(records_, [hwnd](const Record& record) { return record.hwnd == hwnd && !record.entry->hub; });
    std::shared_ptr<HookEntry> entry;
    try {
        entry = std::make_shared<HookEntry>(owner_, policy_.slotLimit);
        // Room is made before attaching, so that the push_back at the end cannot throw and leave
        // the hub with an entry that has no record.
        records_.reserve(records_.size() + 1);
    } catch (const std::bad_alloc&) {
        zReportError(L"sc_Hook", L"VirtualAlloc failed, error: " + std::to_wstring(ERROR_NOT_ENOUGH_MEMORY));
        return false;
    }
    if (!policy_.secondEntryAllowed && Find(hwnd) != records_.end()) {
        zReportError(L"sc_Hook", L"Window handle is already subclassed");
        return false;
    }
    DWORD error = 0;
    bool attached = false;
    try {
        attached = AttachHookEntry(hwnd, entry, error);
    } catch (const std::bad_alloc&) {
        zReportError(L"sc_Hook", L"VirtualAlloc failed, error: " + std::to_wstring(ERROR_NOT_ENOUGH_MEMORY));
        return false;
    }
    if (!attached) {
        zReportError(L"sc_Hook", L"SetWindowLong failed, error #" + std::to_wstring(error));
        return false;
    }
    records_.push_back({hwnd, std::move(entry)});
    return true;
}

void HookRegistry::sc_Unhook(HWND hwnd) {
    if (!started_) {
        zReportError(L"sc_Unhook", L"Window handle isn't subclassed");
        return;
    }
    if (!zMap_hWnd(hwnd)) return;
    auto record = Find(hwnd);
    // Detaching first stops the owner's calls; the hub's own reference keeps the entry alive if a
    // message is still running through it.
    DetachHookEntry(*record->entry);
    records_.erase(record);
}

void HookRegistry::sc_UnhookAll() {
    if (!started_) return;
    while (!records_.empty()) {
        DetachHookEntry(*records_.back().entry);
        records_.pop_back();
    }
    started_ = false;
}

// Finds the window's entry and applies the change to each table the side names. With Both, a full
// before-table is reported and the after-table is still tried.
template <class Change>
void HookRegistry::ChangeTables(std::wstring_view routine, HWND hwnd, HookSide side, Change change) {
    // Held here, so that an owner unhooking the window while a report is shown leaves nothing dangling.
    std::shared_ptr<HookEntry> entry = zMap_hWnd(hwnd);
    if (!entry) return;
    try {
        // The removed flag is read again for the second table, since a report from the first may
        // show a box during which the owner unhooks.
        if (Includes(side, HookSide::Before) && !entry->removed) change(entry->before);
        if (Includes(side, HookSide::After) && !entry->removed) change(entry->after);
    } catch (...) {
        if (onFailure_) onFailure_(routine, CaughtError());
    }
}

void HookRegistry::sc_AddMsg(HWND hwnd, UINT message, HookSide side) {
    ChangeTables(L"sc_AddMsg", hwnd, side, [&](MessageTable& table) { zAddMsg(message, table); });
}

void HookRegistry::sc_DelMsg(HWND hwnd, UINT message, HookSide side) {
    ChangeTables(L"sc_DelMsg", hwnd, side, [&](MessageTable& table) { zDelMsg(message, table); });
}

bool HookRegistry::Hooks(HWND hwnd) const {
    return std::any_of(records_.begin(), records_.end(), [hwnd](const Record& record) { return record.hwnd == hwnd; });
}

// Gives the oldest record when the policy allows several for one window, so sc_Unhook, sc_AddMsg
// and sc_DelMsg act on that one.
std::vector<HookRegistry::Record>::iterator HookRegistry::Find(HWND hwnd) {
    return std::find_if(records_.begin(), records_.end(), [hwnd](const Record& record) { return record.hwnd == hwnd; });
}

std::shared_ptr<HookEntry> HookRegistry::zMap_hWnd(HWND hwnd) {
    if (!started_) {
        zReportError(L"zMap_hWnd", L"Subclassing hasn't been started");
        return nullptr;
    }
    auto record = Find(hwnd);
    if (record == records_.end()) {
        zReportError(L"zMap_hWnd", L"Window handle isn't subclassed");
        return nullptr;
    }
    return record->entry;
}

// A message that is already listed passes silently; only Full is reported.
void HookRegistry::zAddMsg(UINT message, MessageTable& table) {
    if (table.Add(message) == MessageTable::AddResult::Full)
        zReportError(L"zAddMsg", L"Message table overflow. Either increase the value of Const MSG_ENTRIES or use "
                                 L"ALL_MESSAGES instead of specific message values");
}

// Also reports when the table means all messages, since Delete then refuses a single one.
void HookRegistry::zDelMsg(UINT message, MessageTable& table) {
    if (!table.Delete(message)) zReportError(L"zDelMsg", L"Message &H" + Hex(message) + L" not found in table");
}

void HookRegistry::zReportError(std::wstring_view routine, std::wstring_view text) {
    if (policy_.reports) notice_.Notify(ownerType_, routine, text);
}

} // namespace tarvolin::controls

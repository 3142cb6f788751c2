#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controls/common/caught_error.h"
#include "controls/common/hook_hub.h"
#include "controls/common/hook_notice.h"
#include "controls/common/message_table.h"

namespace tarvolin::controls {

enum class HookSide { Before = 1, After = 2, Both = 3 };

// What sets one owner's hook apart from another's.
struct HookPolicy {
    bool reports;            // the checks report through the hook notice; otherwise they fail silently
    std::size_t slotLimit;   // message slots per table
    bool secondEntryAllowed; // hooking a window twice gives a second entry instead of a refusal
};
// The frame's: every check reported, 32 slots, one entry per window.
inline constexpr HookPolicy kReportingHookPolicy{true, MSG_ENTRIES, false};
// The button's and the tab strip's.
inline constexpr HookPolicy kSilentHookPolicy{false, SIZE_MAX, true};

// One owner's hooks, keyed by window. The registry starts at the owner's first sc_Hook that gets past the
// window checks and ends with sc_UnhookAll; the owner's destruction removes every hook it still holds.
class HookRegistry {
public:
    HookRegistry(HookCallback& owner, std::wstring ownerType, HookPolicy policy, FailureReporter onFailure = {},
                 HookNotice& notice = SystemHookNotice());
    ~HookRegistry();
    HookRegistry(const HookRegistry&) = delete;
    HookRegistry& operator=(const HookRegistry&) = delete;

    bool sc_Hook(HWND hwnd);
    void sc_Unhook(HWND hwnd);
    void sc_UnhookAll();
    void sc_AddMsg(HWND hwnd, UINT message, HookSide side);
    void sc_DelMsg(HWND hwnd, UINT message, HookSide side);

    bool Started() const { return started_; }
    bool Hooks(HWND hwnd) const;

private:
    struct Record {
        HWND hwnd;
        std::shared_ptr<HookEntry> entry;
    };

    std::vector<Record>::iterator Find(HWND hwnd);
    std::shared_ptr<HookEntry> zMap_hWnd(HWND hwnd);
    void zAddMsg(UINT message, MessageTable& table);
    void zDelMsg(UINT message, MessageTable& table);
    void zReportError(std::wstring_view routine, std::wstring_view text);
    template <class Change> void ChangeTables(std::wstring_view routine, HWND hwnd, HookSide side, Change change);

    HookCallback& owner_;
    std::wstring ownerType_;
    HookPolicy policy_;
    FailureReporter onFailure_;
    HookNotice& notice_;
    bool started_ = false;
    std::vector<Record> records_; // in the order of hooking
};

} // namespace tarvolin::controls

#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/system_code_page.h"
#include "platform/tray_icon.h"

namespace tarvolin::platform {

// The test double: keeps a copy of every record handed to the tray and answers as the shell does. It holds
// the icons it took, by window and id: an add of one it holds fails, and so does a change or a removal of
// one it does not hold. A shell that is not up takes nothing.
class RecordingTrayIcon final : public TrayIcon {
public:
    struct Call {
        DWORD message;
        NotifyIconRecord record;

        std::wstring Tip() const { return ReadText(record.szTip); }
        std::wstring Info() const { return ReadText(record.szInfo); }
        std::wstring InfoTitle() const { return ReadText(record.szInfoTitle); }
    };

    bool Notify(DWORD message, const NotifyIconRecord& record) override {
        calls.push_back({message, record});
        if (!shellUp) return false;
        const std::pair<HWND, UINT> icon{record.hWnd, record.uID};
        switch (message) {
        case 0: // NIM_ADD
            if (!held.insert(icon).second) return false;
            return !addsTimeOut;
        case 1: // NIM_MODIFY
            return held.count(icon) != 0;
        case 2: // NIM_DELETE
            return held.erase(icon) != 0;
        default:
            return false;
        }
    }

    std::vector<Call> calls;
    std::set<std::pair<HWND, UINT>> held;
    bool shellUp = true;
    // a busy shell: it takes an add but answers too late, so the call fails
    bool addsTimeOut = false;
};

} // namespace tarvolin::platform

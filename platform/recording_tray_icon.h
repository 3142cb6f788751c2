#pragma once

#include <string>
#include <vector>

#include "platform/system_code_page.h"
#include "platform/tray_icon.h"

namespace tarvolin::platform {

// The test double: keeps a copy of every record handed to the tray and answers as told.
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
        return answer;
    }

    std::vector<Call> calls;
    bool answer = true;
};

} // namespace tarvolin::platform

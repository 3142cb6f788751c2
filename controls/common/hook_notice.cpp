/*
 * Reports a failed hook check first to the Windows event log and then in a warning box, through
 * one object shared by the whole process.
 */
#include "controls/common/hook_notice.h"

#include <windows.h>

#include <string>

#include "forms/app.h"

namespace tarvolin::controls {

namespace {

class SystemNotice final : public HookNotice {
public:
    void Notify(std::wstring_view ownerType, std::wstring_view routine, std::wstring_view text) override {
        try {
            std::wstring entry = std::wstring(ownerType) + L"." + std::wstring(routine) + L": " + std::wstring(text);
            // Without a log handle this step is skipped and the box still appears.
            if (HANDLE log = RegisterEventSourceW(nullptr, forms::App::Title().c_str())) {
                const wchar_t* strings[] = {entry.c_str()};
                ReportEventW(log, EVENTLOG_ERROR_TYPE, 0, 0, nullptr, 1, 0, strings, nullptr);
                DeregisterEventSource(log);
            }
            std::wstring message = std::wstring(text) + L".";
            std::wstring title = L"Error in " + std::wstring(ownerType) + L"." + std::wstring(routine);
            // The box runs its own message loop, so hooked windows go on receiving messages, and
            // hooks may change, before Notify returns.
            MessageBoxW(GetActiveWindow(), message.c_str(), title.c_str(), MB_OK | MB_ICONWARNING);
        } catch (...) {
            // a notice that cannot be built is lost; the operation that called it goes on
        }
    }
};

} // namespace

HookNotice& SystemHookNotice() {
    static SystemNotice notice;
    return notice;
}

} // namespace tarvolin::controls

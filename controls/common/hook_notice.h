#pragma once

#include <string_view>

namespace tarvolin::controls {

// Where the hook's own check failures go. The system's: an application event-log entry and a warning box.
class HookNotice {
public:
    virtual void Notify(std::wstring_view ownerType, std::wstring_view routine, std::wstring_view text) = 0;

protected:
    ~HookNotice() = default;
};

HookNotice& SystemHookNotice();

} // namespace tarvolin::controls

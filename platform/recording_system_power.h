#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/system_power.h"

namespace tarvolin::platform {

// The test double: keeps every request in order ("privilege", "exit 8") and answers as told.
class RecordingSystemPower final : public SystemPower {
public:
    bool EnableShutdownPrivilege() override {
        calls.push_back("privilege");
        return privilegeAnswer;
    }
    bool RequestShutdown(UINT flags) override {
        calls.push_back("exit " + std::to_string(flags));
        return exitAnswer;
    }

    std::vector<std::string> calls;
    bool privilegeAnswer = true;
    bool exitAnswer = true;
};

} // namespace tarvolin::platform

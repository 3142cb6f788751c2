#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/startup_values.h"

namespace tarvolin::platform {

// The test double of the start-up list: a map of values, every call kept, and a code to fail with (as a user
// without the right to write under the local machine would) on writes and on deletes of a value that is there.
class RecordingStartupValues final : public StartupValues {
public:
    struct Call {
        enum Kind { Write, Delete } kind;
        std::string name;
        std::string data; // what a write was given, its size is data.size() + 1
    };

    LSTATUS Write(std::string_view name, std::string_view data) override {
        calls.push_back({Call::Write, std::string(name), std::string(data)});
        if (failWith != ERROR_SUCCESS) return failWith;
        values[std::string(name)] = std::string(data);
        return ERROR_SUCCESS;
    }
    LSTATUS Delete(std::string_view name) override {
        calls.push_back({Call::Delete, std::string(name), {}});
        const auto found = values.find(std::string(name));
        if (found == values.end()) return ERROR_SUCCESS;
        if (failWith != ERROR_SUCCESS) return failWith;
        values.erase(found);
        return ERROR_SUCCESS;
    }
    std::optional<std::string> Read(std::string_view name) override {
        const auto found = values.find(std::string(name));
        if (found == values.end()) return std::nullopt;
        return found->second;
    }

    std::map<std::string, std::string> values;
    std::vector<Call> calls;
    LSTATUS failWith = ERROR_SUCCESS;
};

} // namespace tarvolin::platform

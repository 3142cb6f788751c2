#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "app/usagelog/log_database.h"

namespace tarvolin::app {

// Long enough for the writer to wait out a read of the log window, short enough not to freeze the tick.
inline constexpr std::chrono::milliseconds kLogBusyTimeout{2000};

// Where the usage log is and what unlocks it. Each Open is a connection of its own for one task:
// the writer, the log window and the hand entry share the file through the busy timeout.
class UsageLog {
public:
    using PasswordSource = std::function<std::optional<std::wstring>()>;

    UsageLog(std::wstring path, PasswordSource password, std::chrono::milliseconds busyTimeout = kLogBusyTimeout)
        : path_(std::move(path)), password_(std::move(password)), busyTimeout_(busyTimeout) {}

    // NetLogs.dll in the given folder, unlocked by the installation setting.
    static UsageLog InFolder(const std::wstring& folder);

    LogOpened Open() const;
    const std::wstring& Path() const { return path_; }

private:
    std::wstring path_;
    PasswordSource password_;
    std::chrono::milliseconds busyTimeout_;
};

} // namespace tarvolin::app

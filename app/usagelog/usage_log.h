#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "app/usagelog/log_database.h"

namespace tarvolin::app {

// Long enough for the writer to wait out a read of the log window, short enough not to freeze the tick.
inline constexpr std::chrono::milliseconds kLogBusyTimeout{2000};
// At the end of the Windows session: a read of the log window is over long before, and the whole write,
// each of its two steps waiting at most this long, stays well inside the seconds Windows gives a program.
inline constexpr std::chrono::milliseconds kSessionEndBusyTimeout{500};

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
    // The same log, waiting no longer than the limit on each step while another connection holds it.
    UsageLog WaitingAtMost(std::chrono::milliseconds limit) const;
    const std::wstring& Path() const { return path_; }

private:
    std::wstring path_;
    PasswordSource password_;
    std::chrono::milliseconds busyTimeout_;
};

} // namespace tarvolin::app

#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/usagelog/log_database.h"
#include "app/usagelog/usage_log.h"
#include "tests/support/temp_folder.h"

namespace tarvolin::test {

inline bool FileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Nothing holds the file open: Windows refuses to rename a file that a connection still has.
inline bool NothingHolds(const std::wstring& path) {
    std::wstring moved = path + L".moved";
    if (!MoveFileW(path.c_str(), moved.c_str())) return false;
    return MoveFileW(moved.c_str(), path.c_str()) != FALSE;
}

// A usage log that knows its password without the installation setting.
inline app::UsageLog LogWithPassword(const std::wstring& path, std::wstring password,
                                     std::chrono::milliseconds busyTimeout = app::kLogBusyTimeout) {
    return app::UsageLog(path, [password] { return std::optional<std::wstring>(password); }, busyTimeout);
}

// The records of the log as a read takes them; -1 when it cannot be opened or read.
inline std::int64_t RecordCount(const app::UsageLog& log) {
    auto opened = log.Open();
    std::vector<app::UsageRecord> records;
    if (!opened.Database || opened.Database->Read(std::nullopt, records) != app::LogError::None) return -1;
    return static_cast<std::int64_t>(records.size());
}

} // namespace tarvolin::test

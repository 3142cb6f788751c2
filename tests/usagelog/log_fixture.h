#pragma once

#include <windows.h>

#include <string>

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

} // namespace tarvolin::test

#pragma once

#include <windows.h>

#include <string>

#include "app/usagelog/log_database.h"
#include "app/usagelog/usage_log.h"

namespace tarvolin::testing {

// A folder of its own under the temporary folder, removed with what it holds.
class TempFolder {
public:
    TempFolder() {
        wchar_t base[MAX_PATH];
        GetTempPathW(MAX_PATH, base);
        static int serial = 0;
        path_ = std::wstring(base) + L"tarvolin-log-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(++serial);
        CreateDirectoryW(path_.c_str(), nullptr);
    }
    ~TempFolder() {
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((path_ + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                DeleteFileW((path_ + L"\\" + found.cFileName).c_str());
            } while (FindNextFileW(search, &found));
            FindClose(search);
        }
        RemoveDirectoryW(path_.c_str());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::wstring& Path() const { return path_; }
    std::wstring File(const wchar_t* name) const { return path_ + L"\\" + name; }

private:
    std::wstring path_;
};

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

} // namespace tarvolin::testing

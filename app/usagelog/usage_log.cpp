/*
 * Joins the log's path, password source and busy timeout, and asks for the password anew at each
 * Open, so none is held in between.
 */
#include "app/usagelog/usage_log.h"

#include <windows.h>

#include <algorithm>

#include "app/usagelog/log_password.h"

namespace tarvolin::app {

UsageLog UsageLog::InFolder(const std::wstring& folder) {
    std::wstring path = folder;
    // An empty folder gets no separator, which leaves the bare file name, a relative path.
    if (!path.empty() && path.back() != L'\\' && path.back() != L'/') path += L'\\';
    return UsageLog(path + kLogFileName, &LoadLogPassword);
}

LogOpened UsageLog::Open() const {
    std::optional<std::wstring> password = password_();
    if (!password) return {std::nullopt, LogError::NoPassword};
    LogOpened opened = LogDatabase::Open(path_, *password, busyTimeout_);
    SecureZeroMemory(password->data(), password->size() * sizeof(wchar_t));
    return opened;
}

UsageLog UsageLog::WaitingAtMost(std::chrono::milliseconds limit) const {
    // The smaller one wins, so a limit can shorten the wait but never lengthen it.
    return UsageLog(path_, password_, std::min(busyTimeout_, limit));
}

} // namespace tarvolin::app

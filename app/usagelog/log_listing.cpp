#include "app/usagelog/log_listing.h"

namespace tarvolin::app {

LogError UsageLogListing::Read(StartPattern pattern, LogDatabase& db) {
    std::vector<UsageRecord> records;
    LogTotals totals;
    if (LogError error = db.Read(pattern, records); error != LogError::None) return error;
    if (LogError error = db.Total(pattern, totals); error != LogError::None) return error;
    records_ = std::move(records);
    count_ = static_cast<std::int64_t>(records_.size());
    totalSeconds_ = totals.SumOfData;  // 0 for no record: the window outlives its shows, so no total may linger
    return LogError::None;
}

LogError UsageLogListing::ReadAll() {
    LogOpened opened = log_.Open();
    LogError error = opened.Database ? Read(std::nullopt, *opened.Database) : opened.Error;
    if (error != LogError::None) records_.clear();
    return error;
}

LogError UsageLogListing::Search(std::wstring_view pattern) {
    LogOpened opened = log_.Open();
    if (!opened.Database) return opened.Error;
    return Read(pattern, *opened.Database);
}

LogError UsageLogListing::Delete(std::int64_t id) {
    {
        LogOpened opened = log_.Open();
        if (!opened.Database) return opened.Error;
        if (LogError error = opened.Database->Delete(id); error != LogError::None) return error;
    }
    return ReadAll();
}

std::wstring_view LogAccessText(LogError error) {
    switch (error) {
    case LogError::CannotOpen: return L"无法打开上网记录文件(NetLogs.dll).";
    case LogError::Busy: return L"上网记录文件(NetLogs.dll)正被占用,请稍后再试.";
    case LogError::NoPassword:
    case LogError::WrongPassword: return L"上网记录文件(NetLogs.dll)与本机的数据库密码设置不符.";
    case LogError::NotALog: return L"上网记录文件(NetLogs.dll)已损坏.";
    case LogError::None:
    case LogError::Failed: break;
    }
    return L"读写上网记录文件(NetLogs.dll)失败.";
}

} // namespace tarvolin::app

#include "app/usagelog/log_listing.h"

#include <charconv>

namespace tarvolin::app {

LogError UsageLogListing::Read(const StartFilter& filter, LogDatabase& db) {
    auto rows = std::make_shared<forms::GridRows>();
    LogError error = db.ReadEach(filter, [&rows](const UsageRecordView& record) {
        char data[32];  // "%.15g", as the number shows anywhere else
        const auto end = std::to_chars(data, data + sizeof data, record.Data, std::chars_format::general, 15).ptr;
        const std::string_view cells[] = {record.StartTime, record.OnTime,   record.BreakNet,
                                          record.SendData,  record.ReceData, {data, end}};
        rows->Add(record.Id, cells);
    });
    LogTotals totals;
    if (error == LogError::None) error = db.Total(filter, totals);
    if (error != LogError::None) return error;
    rows->Compact();
    rows_ = std::move(rows);
    count_ = rows_->size();
    totalSeconds_ = totals.SumOfData;  // 0 for no record: the window outlives its shows, so no total may linger
    return LogError::None;
}

void UsageLogListing::Release() {
    rows_ = std::make_shared<const forms::GridRows>();
}

LogError UsageLogListing::ReadAll() {
    LogOpened opened = log_.Open();
    LogError error = opened.Database ? Read(std::nullopt, *opened.Database) : opened.Error;
    if (error != LogError::None) rows_ = std::make_shared<const forms::GridRows>();
    return error;
}

LogError UsageLogListing::Search(const StartDateFilter& filter) {
    LogOpened opened = log_.Open();
    if (!opened.Database) return opened.Error;
    return Read(filter, *opened.Database);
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

#include "app/usagelog/log_listing.h"

#include <algorithm>
#include <charconv>
#include <ranges>

namespace tarvolin::app {

namespace {

// What one reading of the table gives the window.
struct Reading {
    std::shared_ptr<forms::GridRows> rows = std::make_shared<forms::GridRows>();
    double totalSeconds = 0;
};

// The count and the total are taken from the rows as they are read, not by a query of their own, so a
// record written meanwhile is in all three or in none. The sum runs in the table's order, as Sum(Data) does.
LogError ReadRows(const StartFilter& filter, LogDatabase& db, Reading& reading) {
    return db.ReadEach(filter, [&reading](const UsageRecordView& record) {
        char data[32];  // "%.15g", as the number shows anywhere else
        const auto end = std::to_chars(data, data + sizeof data, record.Data, std::chars_format::general, 15).ptr;
        const std::string_view cells[] = {record.StartTime, record.OnTime,   record.BreakNet,
                                          record.SendData,  record.ReceData, {data, end}};
        reading.rows->Add(record.Id, cells);
        reading.totalSeconds += record.Data;
    });
}

} // namespace

LogError UsageLogListing::Read(const StartFilter& filter, LogDatabase& db) {
    Reading reading;
    if (LogError error = ReadRows(filter, db, reading); error != LogError::None) return error;
    Keep(std::move(reading.rows), reading.totalSeconds);
    return LogError::None;
}

void UsageLogListing::Keep(std::shared_ptr<forms::GridRows> rows, double totalSeconds) {
    rows->Compact();
    rows_ = std::move(rows);
    count_ = rows_->size();
    totalSeconds_ = totalSeconds;  // 0 for no record: the window outlives its shows, so no total may linger
}

int UsageLogListing::PlaceOf(std::int64_t id) const {
    const auto rows = std::views::iota(0, rows_->size());
    return static_cast<int>(std::ranges::partition_point(rows, [&](int row) { return rows_->Id(row) < id; }) -
                            rows.begin());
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
    LogOpened opened = log_.Open();
    if (!opened.Database) return opened.Error;
    LogDatabase& db = *opened.Database;
    // the delete and the reading after it are one change: a reading that failed after a stored delete would
    // leave the window neither the table as it is nor the list it showed
    Reading reading;
    const LogError error = db.Change([&] {
        const LogError deleted = db.Delete(id);
        return deleted == LogError::None ? ReadRows(std::nullopt, db, reading) : deleted;
    });
    if (error == LogError::None) Keep(std::move(reading.rows), reading.totalSeconds);
    return error;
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

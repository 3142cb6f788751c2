#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/usagelog/sqlite.h"
#include "app/usagelog/start_date_filter.h"
#include "app/usagelog/usage_record.h"

namespace tarvolin::app {

enum class LogError {
    None,
    CannotOpen,     // missing, or the system refused the file
    Busy,           // another connection held the file past the busy timeout
    NoPassword,     // the installation setting is missing or unreadable
    WrongPassword,  // the setting does not match the file's verifier
    NotALog,        // not a database, damaged, or without its verifier
    Failed,         // any other failure of the engine
};

// Which records a read takes: every one, or those that the filter takes by their start date.
using StartFilter = std::optional<StartDateFilter>;

// One record as the engine hands it over: the texts in UTF-8, valid only during the visit.
struct UsageRecordView {
    std::int64_t Id = 0;
    std::string_view StartTime, OnTime, SendData, ReceData, BreakNet;
    double Data = 0;
};

struct LogOpened;

// One open connection to the usage log, closed when it goes. Only Open makes one, and only for a
// password that the file's verifier accepts.
class LogDatabase {
public:
    static LogOpened Open(const std::wstring& path, std::wstring_view password, std::chrono::milliseconds busyTimeout);
    // A new, empty log with the verifier of its password; never replaces a file.
    static LogError Create(const std::wstring& path, std::wstring_view password);

    LogError Append(const UsageRecord& record);
    LogError Read(const StartFilter& filter, std::vector<UsageRecord>& records);
    // Visits the same records in the same order without copying them; a failure may come after visits.
    LogError ReadEach(const StartFilter& filter, const std::function<void(const UsageRecordView&)>& visit);
    LogError Delete(std::int64_t id);
    // Runs the steps as one transaction that takes the log for writing from its start: their changes and
    // what they read after them are one state of the table, stored only when every step and the commit
    // succeed, and otherwise none of it.
    LogError Change(const std::function<LogError()>& steps);

private:
    explicit LogDatabase(sql::unique_database db) : db_(std::move(db)) {}

    sql::unique_database db_;
};

struct LogOpened {
    std::optional<LogDatabase> Database;
    LogError Error = LogError::None;
};

} // namespace tarvolin::app

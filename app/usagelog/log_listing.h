#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/usagelog/log_database.h"
#include "app/usagelog/usage_log.h"
#include "forms/ready/grid_rows.h"

namespace tarvolin::app {

// What the log window lists: the whole table after a read or a delete, the matches after a search,
// with their count and total, all three from one reading. Each step opens the log, reads what it needs
// and closes it again, so the writer is kept out for one step at most, never while the window only
// shows; the list is a snapshot of that moment.
// The records are kept as the grid shows them (`forms::GridRows`, in the window's column order), and
// the grid shares them rather than holding a copy.
class UsageLogListing {
public:
    explicit UsageLogListing(UsageLog log) : log_(std::move(log)) {}

    // The whole table. On failure the list is empty and the count and total keep their last values.
    LogError ReadAll();
    // The records that the filter takes by their start date (every part any: every record with a
    // StartTime). On failure nothing changes.
    LogError Search(const StartDateFilter& filter);
    // Deletes one record and lists the whole table again, as one change of the log: when either step
    // fails, the record stays and so does the list.
    LogError Delete(std::int64_t id);

    // StartTime, OnTime, BreakNet, SendData, ReceData and Data as text, with each record's id.
    const std::shared_ptr<const forms::GridRows>& Rows() const { return rows_; }
    bool Empty() const { return rows_->empty(); }
    // The row that the record of this id stands at, or would: the rows are in the table's order, by id,
    // so after a delete it is the record that followed the one deleted (past the end when none did).
    int PlaceOf(std::int64_t id) const;
    // Lets go of the records (the window closed); the count and total stay.
    void Release();
    // The count last read, none before the first read.
    std::optional<std::int64_t> Count() const { return count_; }
    // The total duration last read, in seconds; 0 before any and after a read that found no record.
    double TotalSeconds() const { return totalSeconds_; }

private:
    LogError Read(const StartFilter& filter, LogDatabase& db);
    void Keep(std::shared_ptr<forms::GridRows> rows, double totalSeconds);

    UsageLog log_;
    std::shared_ptr<const forms::GridRows> rows_ = std::make_shared<const forms::GridRows>();
    std::optional<std::int64_t> count_;
    double totalSeconds_ = 0;
};

// What the log window tells the user when the log cannot be read or changed.
std::wstring_view LogAccessText(LogError error);

} // namespace tarvolin::app

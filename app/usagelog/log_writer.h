#pragma once

#include <optional>
#include <string_view>

#include "app/single_box.h"
#include "app/usagelog/online_record.h"
#include "app/usagelog/usage_log.h"

namespace tarvolin::app {

// Appends one record for every online period that ends. A failed write loses that record, never stops
// the program, and does not keep the period open; the user hears of it once per run of failures.
class UsageLogWriter {
public:
    explicit UsageLogWriter(UsageLog log) : log_(std::move(log)) {}

    // Writes the record on a connection of its own, closed before it returns; true when stored.
    // Shows nothing: it runs inside the monitor's tick, and a box's message loop would let the
    // next tick meet the same period before the caller has closed it.
    bool WriteOnlineRecord(const OnlinePeriod& period, std::wstring_view breakNet, TrafficForm form);

    // The same record in the MB form while Windows ends the session: a busy log is waited for only
    // briefly, so the shutdown is not held up, and a record that cannot be stored is lost without a word
    // (a box then would hold the shutdown up, and the program is ending). True when stored.
    bool WriteAtSessionEnd(const OnlinePeriod& period, std::wstring_view breakNet);

    // The message for the first failure of a run of failures (a run ends with a stored record), shown
    // once in a themed box, and never over another of its own. The caller runs it after it has closed
    // the period.
    void ReportFailure();

    const UsageLog& Log() const { return log_; }

private:
    static LogError Append(const UsageLog& log, const UsageRecord& record);

    UsageLog log_;
    bool failing_ = false;                // the last write failed
    std::optional<LogError> unreported_;  // the failure that began a run, not yet told
    SingleBox failureBox_;
};

// The text that tells the user a record was not stored, by what went wrong.
std::wstring_view LogFailureText(LogError error);

} // namespace tarvolin::app

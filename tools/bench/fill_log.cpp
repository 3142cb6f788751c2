// BenchFillLog <NetLogs.dll> <count>: appends that many records of the kinds the dialer writes to a log
// made by MakeNetLogs, in one transaction. Every other record starts in 2010, so a search by that year
// matches half the table.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "app/duration_text.h"
#include "app/usagelog/sqlite.h"
#include "app/usagelog/utf8.h"

using namespace tarvolin::app;

// Opens an existing log, never creating one, and derives each record's fields from its index
// alone, so the same count appends the same values every time. It answers 2 for a wrong number of
// arguments and 1 when the log cannot be opened, written or committed. A record that fails ends
// the run before COMMIT, so the records are kept all together or not at all.
int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fputs("usage: BenchFillLog <NetLogs.dll> <count>\n", stderr);
        return 2;
    }
    const long count = std::wcstol(argv[2], nullptr, 10);
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(Utf8(argv[1]).c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    sql::unique_database db(raw);
    if (opened != SQLITE_OK || sql::Execute(db.get(), "BEGIN") != SQLITE_OK) {
        std::fputs("BenchFillLog: the log cannot be opened\n", stderr);
        return 1;
    }
    const wchar_t* const ends[] = {L"正常连接/正常断网", L"正常连接/外部断开", L"断线重拨/正常断网", L"外部连接/外部断开"};
    for (long i = 0; i < count; ++i) {
        // Four records in turn get 2010, 2009, 2010 and 2011.
        const int year = i % 2 == 0 ? 2010 : i % 4 == 1 ? 2009 : 2011;
        const double seconds = 60 + i % 7200;
        wchar_t start[40], sent[24], received[24];
        // The month steps every 4 records and the day every 48, so record 100 starts at 2010-2-3
        // 4:04:40.
        std::swprintf(start, 40, L"%d-%ld-%ld %ld:%02ld:%02ld", year, 1 + i / 4 % 12, 1 + i / 48 % 28, i % 24,
                      i / 24 % 60, i % 60);
        std::swprintf(sent, 24, L"%ld MB", 1 + i % 900);
        std::swprintf(received, 24, L"%ld,%03ldKB", 1 + i % 90, i % 1000);
        sql::Statement insert(db.get(), "INSERT INTO Nlog (StartTime, OnTime, SendData, ReceData, BreakNet, Data)"
                                        " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
        insert.Bind(1, start)
            .Bind(2, ModMain::FormatDuration(seconds))
            .Bind(3, sent)
            .Bind(4, received)
            .Bind(5, ends[i % 4])
            .Bind(6, seconds);
        if (insert.Step() != SQLITE_DONE) {
            std::fputs("BenchFillLog: a record cannot be written\n", stderr);
            return 1;
        }
    }
    return sql::Execute(db.get(), "COMMIT") == SQLITE_OK ? 0 : 1;
}

// BenchLogFloor <NetLogs.dll> [pattern]: the least a program built from the same SQLite does to list the
// log: open the file, read every column of every row (or of the rows whose StartTime holds the
// pattern), counting them and summing their Data as they come, close. Prints "floor <milliseconds>" and "text <megabytes>",
// the size of the rows' texts in UTF-16, the form a window shows them in.
#include <windows.h>

#include <cstdio>
#include <string>

#include "app/usagelog/sqlite.h"
#include "app/usagelog/utf8.h"

using namespace tarvolin::app;

namespace {

std::string Where(bool searched) {
    return searched ? " WHERE StartTime LIKE '%' || ?1 || '%'" : "";
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fputs("usage: BenchLogFloor <NetLogs.dll> [pattern]\n", stderr);
        return 2;
    }
    const bool searched = argc > 2;
    const std::wstring pattern = searched ? argv[2] : L"";
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);

    sqlite3* raw = nullptr;
    sqlite3_open_v2(Utf8(argv[1]).c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    sql::unique_database db(raw);
    {
        sql::Statement rows(db.get(), "SELECT Id, StartTime, OnTime, SendData, ReceData, BreakNet, Data FROM Nlog" +
                                          Where(searched) + " ORDER BY Id");
        if (searched) rows.Bind(1, pattern);
        long count = 0;
        double sum = 0;
        while (rows.Step() == SQLITE_ROW) {  // each column as the engine hands it over
            rows.Integer(0);
            for (int column = 1; column <= 5; ++column)
                rows.Utf8(column);
            sum += rows.Real(6);
            ++count;
        }
        volatile double kept = sum + count;  // what the window shows, so the reading is not optimised away
        (void)kept;
    }
    db.reset();
    QueryPerformanceCounter(&end);

    // outside the time: what the rows' texts take as UTF-16
    sqlite3_open_v2(Utf8(argv[1]).c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    db.reset(raw);
    sql::Statement size(db.get(), "SELECT Sum(length(StartTime) + length(OnTime) + length(SendData) +"
                                  " length(ReceData) + length(BreakNet)) FROM Nlog" + Where(searched));
    if (searched) size.Bind(1, pattern);
    const double text = size.Step() == SQLITE_ROW ? size.Real(0) * sizeof(wchar_t) : 0;

    std::printf("floor %.1f\ntext %.2f\n", 1000.0 * (end.QuadPart - start.QuadPart) / frequency.QuadPart,
                text / (1024 * 1024));
    return 0;
}

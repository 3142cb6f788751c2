// usagelog_writer_child <log> <event>: starts a large write to the log, with its pages already
// spilling into the file, signals the event and waits there to be killed.
#include <windows.h>

#include <string>

#include "app/usagelog/sqlite.h"
#include "app/usagelog/utf8.h"

using namespace tarvolin::app;

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return 2;
    sql::unique_database db;
    if (sqlite3_open_v2(Utf8(argv[1]).c_str(), db.put(), SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return 3;
    // a tiny cache makes the pager write into the database file before the commit
    if (sql::Execute(db.get(), "PRAGMA cache_size = 1; BEGIN; DELETE FROM Nlog;") != SQLITE_OK) return 4;
    const std::wstring filler(2000, L'x');
    for (int i = 0; i < 400; ++i) {
        sql::Statement insert(db.get(), "INSERT INTO Nlog (StartTime, BreakNet, Data) VALUES (?1, ?2, ?3)");
        insert.Bind(1, filler).Bind(2, std::wstring(L"killed")).Bind(3, double(i));
        if (insert.Step() != SQLITE_DONE) return 5;
    }
    HANDLE ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[2]);
    if (!ready || !SetEvent(ready)) return 6;
    Sleep(INFINITE);
    return 0;
}

/*
 * Tests the usage-log window against real SQLite files: listing, searching by date, deleting, and
 * what it shows when the log is missing, locked or opened with another password. Records are put
 * in through separate openings of the same file, the window is driven by clicks, form calls and
 * list-view messages, and the outcome is read from the grid, from the count and total in the
 * status bar, and from the file through Stored. Tests that need a lock hold it on a second
 * connection, whose closing ends the transaction and frees the log.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/windows/log_window.h"
#include "app/duration_text.h"
#include "app/recording_message_boxes.h"
#include "app/usagelog/log_listing.h"
#include "app/usagelog/sqlite.h"
#include "app/usagelog/utf8.h"
#include "controls/panel/titled_panel.h"
#include "forms/intrinsic/combo_box.h"
#include "forms/ready/grid.h"
#include "forms/ready/status_bar.h"
#include "forms/window_definition.h"
#include "tests/support/dialer_windows.h"
#include "tests/support/fake_clock.h"
#include "tests/support/house_buttons.h"
#include "tests/support/lock_release_watch.h"
#include "tests/support/list_view.h"
#include "tests/support/message_pump.h"
#include "tests/support/screen.h"
#include "tests/usagelog/log_fixture.h"

namespace tarvolin::test {

using namespace app;
namespace {

using namespace std::chrono_literals;

constexpr wchar_t kPassword[] = L"口令";

// The definition is static because it is handed out by reference and used by the main_ of each
// test.
const forms::WindowDefinition& MainStandIn() {
    static const forms::WindowDefinition table{.caption = L"Main"};
    return table;
}

class LogWindow : public DialerWindows {
protected:
    static void SetUpTestSuite() {
        DialerWindows::SetUpTestSuite();
        controls::RegisterTitledPanel();
    }
    void SetUp() override {
        DialerWindows::SetUp();
        ASSERT_EQ(LogDatabase::Create(path_, kPassword), LogError::None);
        main_.Load();
    }
    // The window goes before the base's TearDown; left to the fixture's destructor, it would still
    // exist while the base cleans up.
    void TearDown() override {
        window_.reset();
        DialerWindows::TearDown();
    }

    // Opens the log separately from the window, so a window that is already open does not learn of
    // the new records until it reads again. ASSERT leaves only this function, and the calling test
    // runs on with the failure recorded.
    void Append(std::initializer_list<UsageRecord> records) {
        LogOpened opened = LogWithPassword(path_, kPassword).Open();
        ASSERT_TRUE(opened.Database);
        for (const UsageRecord& record : records)
            ASSERT_EQ(opened.Database->Append(record), LogError::None);
    }

    // The records as the log holds them now.
    std::vector<UsageRecord> Stored() const {
        std::vector<UsageRecord> stored;
        LogOpened opened = LogWithPassword(path_, kPassword).Open();
        EXPECT_TRUE(opened.Database);
        // Without a database the list stays empty, but the failure is already recorded, so a test
        // that expects few records does not pass unnoticed.
        if (opened.Database) {
            EXPECT_EQ(opened.Database->Read(std::nullopt, stored), LogError::None);
        }
        return stored;
    }

    // The 100 ms keep the wait for a locked log short, so the tests that hold a lock soon get
    // their message box. Another call replaces the window, which the tests looping over cases rely
    // on after they have unloaded the previous one.
    ForName& Open(std::wstring password = kPassword) {
        window_ = std::make_unique<ForName>(LogWithPassword(path_, password, 100ms), clock_);
        window_->Show();
        return *window_;
    }

    std::wstring Panel(int panel) const { return window_->Get<forms::StatusBar>(L"StatusBar1").PanelText(panel); }
    forms::Grid& Grid() const { return window_->Get<forms::Grid>(L"DataGrid1"); }
    // The start texts in grid order serve as the identity of the listed rows, so the tests give
    // each record a different start.
    std::vector<std::wstring> Starts() const {
        std::vector<std::wstring> starts;
        for (int row = 0; row < Grid().RowCount(); ++row)
            starts.push_back(Grid().Cell(row, 0));
        return starts;
    }
    // Sets all three boxes each time, so nothing of an earlier search is left in the filter.
    void Search(const wchar_t* year, const wchar_t* month, const wchar_t* day) {
        window_->Get<forms::ComboBox>(L"Combo1").SetText(year);
        window_->Get<forms::ComboBox>(L"Combo2").SetText(month);
        window_->Get<forms::ComboBox>(L"Combo3").SetText(day);
        Click(window_->Get<controls::SkinButton>(L"cmdSearch"));
    }
    void ClickDelete() { Click(window_->Get<controls::SkinButton>(L"cmdDel")); }

    TempFolder folder_;
    std::wstring path_ = folder_.File(L"NetLogs.dll");
    forms::Form main_{L"Main", MainStandIn()};
    FakeClock clock_;
    RecordingMsgBox boxes_;
    ScopedMsgBoxPresenter boxesInPlace_{boxes_};
    std::unique_ptr<ForName> window_;
};

TEST_F(LogWindow, ListsEveryRecordWithItsCountAndTotal) {
    Append({{0, L"2009-3-5 10:00:00", L"01:00:00", L"121 MB", L"2 MB", L"正常连接/正常断网", 3600},
            {0, L"2009-12-5 08:00:00", L"00:02:01.5", L"3 MB", L"4 MB", L"外部连接/外部断开", 121.5}});
    Open();

    // The durations add up to 3600 + 121.5 = 3721.5 seconds. Of the two neighbours 3722 is the
    // even one, and it reads 01:02:02.
    EXPECT_EQ(Panel(1), L"次数:  2 次");
    EXPECT_EQ(Panel(2), L"总耗时: 01:02:02");  // 3721.5 s, the half to even
    ASSERT_EQ(Grid().RowCount(), 2);
    // The grid's order differs from the record's: the way the connection ended comes third here
    // but after both amounts of data in UsageRecord.
    const wchar_t* first[] = {L"2009-3-5 10:00:00", L"01:00:00", L"正常连接/正常断网", L"121 MB", L"2 MB", L"3600"};
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(Grid().Cell(0, column), first[column]) << column;
    const wchar_t* captions[] = {L"开始时间", L"持续时间", L"断网状况", L"发送数据", L"接受数据", L"处理数据"};
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(Grid().ColumnAt(column).caption, captions[column]);
        // The sixth column holds the seconds as a number and is hidden, yet its cells can still be
        // read, as the loop above does.
        EXPECT_EQ(Grid().ColumnAt(column).hidden, column == 5);
    }
    EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(LogWindow, EmptyTableShowsZeroAndDeleteDoesNothing) {
    Open();
    EXPECT_EQ(Panel(1), L"次数:  0 次");
    EXPECT_EQ(Panel(2), L"总耗时: 00:00:00");
    // With no row there is nothing to delete, and the press must pass without a message.
    ClickDelete();
    EXPECT_EQ(Panel(1), L"次数:  0 次");
    EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(LogWindow, SearchFindsTheStartsByTheNumbersOfTheirDate) {
    // Each duration is twice the one before, so every subset has a sum of its own and the total
    // alone tells which records were counted. Days 6 give 160 + 320 = 480 seconds, or 00:08:00,
    // and the year 2009 gives 10 + 20 + 40 + 160 + 320 = 550, or 00:09:10.
    Append({{0, L"2009-3-5 10:00:00", L"", L"", L"", L"", 10},
            {0, L"2009-12-5 08:00:00", L"", L"", L"", L"", 20},
            {0, L"2009-1-15 09:00:00", L"", L"", L"", L"", 40},
            {0, L"2010-5-1 07:00:00", L"", L"", L"", L"", 80},
            {0, L"2009-09-06 14:03:05", L"", L"", L"", L"", 160},
            {0, L"2009-10-6 12:00:00", L"", L"", L"", L"", 320}});
    Open();
    const struct {
        const wchar_t *year, *month, *day;
        std::vector<std::wstring> found;
        const wchar_t* total;
    } cases[] = {
        {L"所有", L"所有", L"所有",
         {L"2009-3-5 10:00:00", L"2009-12-5 08:00:00", L"2009-1-15 09:00:00", L"2010-5-1 07:00:00",
          L"2009-09-06 14:03:05", L"2009-10-6 12:00:00"},
         L"总耗时: 00:10:30"},
        {L"2009", L"所有", L"5", {L"2009-3-5 10:00:00", L"2009-12-5 08:00:00"}, L"总耗时: 00:00:30"},
        {L"2009", L"1", L"1", {}, L"总耗时: 00:00:00"},  // not the 15th
        {L"所有", L"1", L"所有", {L"2009-1-15 09:00:00"}, L"总耗时: 00:00:40"},  // not October or December
        {L"所有", L"所有", L"5", {L"2009-3-5 10:00:00", L"2009-12-5 08:00:00"}, L"总耗时: 00:00:30"},  // not May
        // the hand entry's zero-padded start is day 6 and month 9 as well
        {L"所有", L"所有", L"6", {L"2009-09-06 14:03:05", L"2009-10-6 12:00:00"}, L"总耗时: 00:08:00"},
        {L"2009", L"9", L"所有", {L"2009-09-06 14:03:05"}, L"总耗时: 00:02:40"},
        {L"2009", L"所有", L"所有",
         {L"2009-3-5 10:00:00", L"2009-12-5 08:00:00", L"2009-1-15 09:00:00", L"2009-09-06 14:03:05",
          L"2009-10-6 12:00:00"},
         L"总耗时: 00:09:10"},
        // a box that holds no number finds nothing, and the search still runs
        {L"", L"所有", L"所有", {}, L"总耗时: 00:00:00"},
        {L"20'09", L"所有", L"所有", {}, L"总耗时: 00:00:00"},
        {L"2010' OR '1'='1", L"所有", L"所有", {}, L"总耗时: 00:00:00"},
    };
    // All searches run in the same window, so each must replace the result of the one before, also
    // after a search that found nothing.
    for (const auto& c : cases) {
        Search(c.year, c.month, c.day);
        EXPECT_EQ(Starts(), c.found) << c.year << "|" << c.month << "|" << c.day;
        EXPECT_EQ(Panel(1), L"次数:  " + std::to_wstring(c.found.size()) + L" 次") << c.year;
        EXPECT_EQ(Panel(2), c.total) << c.year << "|" << c.month << "|" << c.day;
    }
    EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(LogWindow, DeleteAfterASearchRemovesTheSelectedRecordAndListsTheWholeTable) {
    Append({{0, L"2009-3-5 10:00:00", L"", L"", L"", L"", 10},
            {0, L"2009-12-5 08:00:00", L"", L"", L"", L"", 20},
            {0, L"2010-1-1 07:00:00", L"", L"", L"", L"", 40}});
    Open();
    Search(L"2009", L"所有", L"5");
    ASSERT_EQ(Grid().RowCount(), 2);
    // The second row found is 2009-12-5. Its deletion also ends the filter: the 2010 record, which
    // the search had left out, is listed again, and the total becomes 10 + 40 = 50 seconds.
    Grid().SelectRow(1);
    ClickDelete();

    EXPECT_EQ(Starts(), (std::vector<std::wstring>{L"2009-3-5 10:00:00", L"2010-1-1 07:00:00"}));
    EXPECT_EQ(Panel(1), L"次数:  2 次");
    EXPECT_EQ(Panel(2), L"总耗时: 00:00:50");
    EXPECT_EQ(Stored().size(), 2u);
    // no record of the whole table stands selected, so a second press takes none the search never showed
    EXPECT_EQ(Grid().SelectedRow(), -1);
    ClickDelete();
    EXPECT_EQ(Stored().size(), 2u);
    EXPECT_EQ(Panel(1), L"次数:  2 次");
}

TEST_F(LogWindow, DeleteAfterScrollingRemovesTheRecordClickedThere) {
    {
        // The rows go in through plain SQL inside one transaction, which avoids 300 separate
        // commits. The connection closes at the end of this block, before the window opens the
        // log.
        sqlite3* raw = nullptr;
        sqlite3_open_v2(Utf8(path_).c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        sql::unique_database db(raw);
        ASSERT_EQ(sql::Execute(db.get(), "BEGIN"), SQLITE_OK);
        for (int n = 0; n < 300; ++n) {
            sql::Statement insert(db.get(), "INSERT INTO Nlog (StartTime, Data) VALUES (?1, 1)");
            // The number after the last colon is a running index and not a real second, so the
            // start text of row n ends in n and shows which record a row holds.
            ASSERT_EQ(insert.Bind(1, L"2009-1-1 00:00:" + std::to_wstring(n)).Step(), SQLITE_DONE);
        }
        ASSERT_EQ(sql::Execute(db.get(), "COMMIT"), SQLITE_OK);
    }
    Open();
    const HWND list = Grid().hWnd();
    SendMessageW(list, LVM_SCROLL, 0, 1000000);  // to the end, as the scroll bar would
    // Three rows below the first visible one is a row within the view. The check that follows
    // proves that the scroll took effect, since an unscrolled list would give row 3.
    const int row = static_cast<int>(SendMessageW(list, LVM_GETTOPINDEX, 0, 0)) + 3;
    ASSERT_GT(row, 250);
    ASSERT_TRUE(tarvolin::test::ClickListRow(list, row));
    ASSERT_EQ(Grid().SelectedRow(), row);
    // The text is kept before the delete, because afterwards the same row number belongs to the
    // next record.
    const std::wstring gone = Grid().Cell(row, 0);
    EXPECT_EQ(gone, L"2009-1-1 00:00:" + std::to_wstring(row));
    ClickDelete();

    EXPECT_EQ(Panel(1), L"次数:  299 次");
    // none current, the keyboard where the record stood, in sight: the one that followed it stands there now
    EXPECT_EQ(Grid().SelectedRow(), -1);
    // A start index of -1 searches from the first row on, so this returns the row that has the
    // keyboard focus whether or not it is selected.
    EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), row);
    EXPECT_EQ(Grid().Cell(row, 0), L"2009-1-1 00:00:" + std::to_wstring(row + 1));
    // The top row must not lie below the focused one, or the list would have jumped past the place
    // of the deletion.
    EXPECT_LE(SendMessageW(list, LVM_GETTOPINDEX, 0, 0), row);
    // Nothing is selected now, so this press must leave 299 records, and the one missing must be
    // the one that was clicked.
    ClickDelete();
    const std::vector<UsageRecord> stored = Stored();
    ASSERT_EQ(stored.size(), 299u);
    for (const UsageRecord& record : stored)
        EXPECT_NE(record.StartTime, gone);
}

// How a row of the grid shows on the screen: the dotted focus mark along its top edge, the selection's colour.
struct RowLook {
    bool focusMark = false, selected = false;
};
// Judges a row by its pixels on the screen, since the selection and focus states of the control do
// not prove what is drawn. If the row could not be captured in full, both answers are false, so
// callers should first see a true one.
RowLook LookOf(const forms::Grid& grid, int row) {
    Pump();
    // LVM_GETITEMRECT reads from the left member which part of the row is wanted and then
    // overwrites it with the rectangle.
    RECT box{LVIR_BOUNDS, 0, 0, 0}, client{};
    SendMessageW(grid.hWnd(), LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&box));
    GetClientRect(grid.hWnd(), &client);
    // The columns may reach beyond the visible part of the list, so the width is cut at the client
    // area. Pixels further right would belong to something else.
    const int width = std::min(box.right, client.right) - box.left, height = box.bottom - box.top;
    const POINT origin = OnScreen(grid.hWnd(), box.left, box.top);
    const std::vector<COLORREF> shown = ScreenPixels({origin.x, origin.y, origin.x + width, origin.y + height});
    RowLook look;
    if (shown.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return look;
    // Pixels are compared row by row from the top, so the first width entries are the top edge;
    // four at each end are skipped. A dotted line differs from the background in about half of
    // them, and between one and two thirds is accepted. On an edge of 300 that means 100 to 200,
    // while a plain row gives about 0 and a solid one about 300.
    int off = 0, edge = 0;
    for (int x = 4; x < width - 4; ++x, ++edge)
        if (shown[static_cast<std::size_t>(x)] != GetSysColor(COLOR_WINDOW)) ++off;
    look.focusMark = off * 3 >= edge && off * 3 <= edge * 2;
    // One pixel in the selection's colour is enough, wherever it lies in the row.
    look.selected = std::find(shown.begin(), shown.end(), GetSysColor(COLOR_HIGHLIGHT)) != shown.end();
    return look;
}

// A delete leaves no record selected, in sight as on record: the grid shows no row in the selection's colour,
// and its focus mark, once the grid has the keyboard, on the row where the keyboard stands, the record that
// followed the one deleted. A second press deletes nothing; the next row the keys select goes at the next.
TEST_F(LogWindow, ADeleteLeavesNoRowSelectedAndTheFocusMarkWhereTheKeyboardStands) {
    Append({{0, L"2009-3-5 10:00:00", L"", L"", L"", L"", 10},
            {0, L"2009-12-5 08:00:00", L"", L"", L"", L"", 20},
            {0, L"2010-1-1 07:00:00", L"", L"", L"", L"", 40},
            {0, L"2010-2-1 07:00:00", L"", L"", L"", L"", 80}});
    Open();
    // A click is used instead of SelectRow because it also gives the grid the keyboard, which the
    // next line checks.
    ASSERT_TRUE(ClickListRow(Grid().hWnd(), 1));
    ASSERT_EQ(GetFocus(), Grid().hWnd());
    // Shows that LookOf can recognise a selected row here; without it the later checks for no
    // selection would also pass on a failed capture.
    ASSERT_TRUE(LookOf(Grid(), 1).selected) << "the look of a selected row";
    ClickDelete();

    EXPECT_EQ(Starts(), (std::vector<std::wstring>{L"2009-3-5 10:00:00", L"2010-1-1 07:00:00", L"2010-2-1 07:00:00"}));
    EXPECT_EQ(Grid().SelectedRow(), -1);
    // The keyboard is given back to the grid after the click on the button, because the focus mark
    // is expected only while the grid has it.
    Grid().SetFocus();
    for (int row = 0; row < 3; ++row) {
        const RowLook look = LookOf(Grid(), row);
        EXPECT_FALSE(look.selected) << row;
        EXPECT_EQ(look.focusMark, row == 1) << row;
    }
    ClickDelete();
    EXPECT_EQ(Stored().size(), 3u);

    Grid().SetFocus();
    // The key moves on from the focused row 1, although no row is selected, and so selects row 2.
    // SendMessageW returns after the key is handled, so the result can be checked at once.
    SendMessageW(Grid().hWnd(), WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(Grid().SelectedRow(), 2);
    EXPECT_TRUE(LookOf(Grid(), 2).selected);
    ClickDelete();
    EXPECT_EQ(Starts(), (std::vector<std::wstring>{L"2009-3-5 10:00:00", L"2010-1-1 07:00:00"}));
    EXPECT_EQ(Panel(1), L"次数:  2 次");
    // The records of 20 and 80 seconds are gone, which leaves 10 + 40 = 50.
    EXPECT_EQ(Panel(2), L"总耗时: 00:00:50");
}

TEST_F(LogWindow, DeletingTheOnlyRecordLeavesZero) {
    Append({{0, L"2009-3-5 10:00:00", L"", L"", L"", L"", 3600}});
    Open();
    EXPECT_EQ(Panel(2), L"总耗时: 01:00:00");
    ClickDelete();  // the first row is the current one after a read
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_EQ(Panel(1), L"次数:  0 次");
    EXPECT_EQ(Panel(2), L"总耗时: 00:00:00");
    ClickDelete();
    EXPECT_EQ(Panel(1), L"次数:  0 次");

    // the window object outlives its shows: the next one reads the empty table anew
    Click(window_->Get<controls::SkinButton>(L"cmdExit"));
    ASSERT_FALSE(window_->Loaded());
    // Show loads the same object again after its unload, so the count and total must be built anew
    // and not carried over.
    window_->Show();
    EXPECT_EQ(Panel(1), L"次数:  0 次");
    EXPECT_EQ(Panel(2), L"总耗时: 00:00:00");
}

TEST_F(LogWindow, ALogThatCannotBeReadIsToldAndTheWindowStaysUsable) {
    // Each case damages the access to a log that already holds a record, so an empty grid and a
    // zero total come from the failed read and not from an empty table.
    const struct {
        const char* name;
        std::function<void(const std::wstring&)> spoil;
        const wchar_t* password;
        const wchar_t* told;
    } cases[] = {
        {"missing", [](const std::wstring& path) { DeleteFileW(path.c_str()); }, kPassword,
         L"无法打开上网记录文件(NetLogs.dll)."},
        {"wrong password", [](const std::wstring&) {}, L"另一个", L"上网记录文件(NetLogs.dll)与本机的数据库密码设置不符."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes_.shown.clear();
        // The cases share one path, so each starts by replacing the file. If the case before has
        // removed it already, this deletion fails without consequence.
        DeleteFileW(path_.c_str());
        ASSERT_EQ(LogDatabase::Create(path_, kPassword), LogError::None);
        Append({{0, L"2009-3-5 10:00:00", L"", L"", L"", L"", 60}});
        c.spoil(path_);
        Open(c.password);
        ASSERT_EQ(boxes_.shown.size(), 1u);
        EXPECT_EQ(boxes_.shown[0].prompt, c.told);
        EXPECT_EQ(boxes_.shown[0].caption, L"错误提示");
        EXPECT_EQ(Grid().RowCount(), 0);
        EXPECT_EQ(Panel(2), L"总耗时: 00:00:00");
        Search(L"2009", L"所有", L"所有");
        // The search tries the log again and tells the failure again, which makes two boxes for
        // this case, one from opening and one from searching.
        EXPECT_EQ(boxes_.shown.size(), 2u);
        EXPECT_TRUE(window_->Visible());
        window_->Unload();
    }
}

TEST_F(LogWindow, ALockedLogIsToldAndTheNextSearchWorks) {
    Append({{0, L"2009-3-5 10:00:00", L"", L"", L"", L"", 60}});
    Open();
    {
        // An exclusive transaction keeps readers out as well as writers, so even the search fails.
        // The lock lasts until holder is destroyed at the end of the block, which closes the
        // connection and rolls the transaction back.
        sql::unique_database holder;
        sqlite3_open_v2(Utf8(path_).c_str(), holder.put(), SQLITE_OPEN_READWRITE, nullptr);
        ASSERT_EQ(sql::Execute(holder.get(), "BEGIN EXCLUSIVE"), SQLITE_OK);
        Search(L"2009", L"所有", L"所有");
        ASSERT_EQ(boxes_.shown.size(), 1u);
        EXPECT_EQ(boxes_.shown[0].prompt, L"上网记录文件(NetLogs.dll)正被占用,请稍后再试.");
        ClickDelete();
        EXPECT_EQ(boxes_.shown.size(), 2u);
    }
    Search(L"2009", L"所有", L"所有");
    // The count is still two: the search after the release adds no message and lists the record
    // again.
    EXPECT_EQ(boxes_.shown.size(), 2u);
    EXPECT_EQ(Grid().RowCount(), 1);
    EXPECT_EQ(Panel(2), L"总耗时: 00:01:00");
}

// The writer or another program may take the log the moment a delete is stored: the grid and the status bar
// then show the table as it is, never the old count beside an emptied grid.
TEST_F(LogWindow, DeleteShowsTheTableAsItIsWhenTheLogIsTakenRightAfterIt) {
    Append({{0, L"2009-3-5 10:00:00", L"", L"", L"", L"", 10},
            {0, L"2009-12-5 08:00:00", L"", L"", L"", L"", 20},
            {0, L"2010-1-1 07:00:00", L"", L"", L"", L"", 40}});
    Open();
    sql::unique_database holder;
    // The callback acts on the first release that follows a write, which is the moment the delete
    // is stored. Releases after mere reading are passed over, and once holder is set the later
    // ones are ignored too. holder is declared first because the callback refers to it for as long
    // as the watch lives.
    LockReleaseWatch watch([&](bool wrote) {
        if (!wrote || holder) return;
        sqlite3_open_v2(Utf8(path_).c_str(), holder.put(), SQLITE_OPEN_READWRITE, nullptr);
        EXPECT_EQ(sql::Execute(holder.get(), "BEGIN EXCLUSIVE"), SQLITE_OK);  // past the window's wait
    });

    // The lock is taken within this click, so a fresh read after the delete would find the log
    // occupied. The window must still show the two remaining records, and without a message.
    ClickDelete();

    ASSERT_TRUE(holder) << "the delete was stored";
    std::vector<std::wstring> starts;
    double total = 0;
    // The table is read through the connection that holds the lock, since any other would be shut
    // out.
    sql::Statement table(holder.get(), "SELECT StartTime, Data FROM Nlog ORDER BY Id");
    while (table.Step() == SQLITE_ROW) {
        starts.push_back(table.Text(0));
        total += table.Real(1);
    }
    EXPECT_EQ(starts, (std::vector<std::wstring>{L"2009-12-5 08:00:00", L"2010-1-1 07:00:00"}));
    EXPECT_EQ(Starts(), starts);
    EXPECT_EQ(Panel(1), L"次数:  " + std::to_wstring(starts.size()) + L" 次");
    // The expected total goes through FormatDuration as well; here it is 20 + 40 = 60 seconds.
    EXPECT_EQ(Panel(2), L"总耗时: " + ModMain::FormatDuration(total));
    EXPECT_TRUE(boxes_.shown.empty());
}

// A delete that cannot be stored is told, and the list, its count and its total stay as they were.
TEST_F(LogWindow, ADeleteThatCannotBeStoredLeavesTheListAsItWas) {
    // The two locks stop the delete at different points. BEGIN EXCLUSIVE shuts it out from the
    // start, whereas a plain BEGIN locks nothing until its SELECT takes a shared lock, which then
    // stays until the transaction ends.
    const struct {
        const char* name;
        const char* hold;
    } holders[] = {
        {"held for writing", "BEGIN EXCLUSIVE"},
        {"being read", "BEGIN; SELECT Count(*) FROM Nlog;"},  // the delete's commit waits for the reader
    };
    for (const auto& h : holders) {
        SCOPED_TRACE(h.name);
        DeleteFileW(path_.c_str());
        ASSERT_EQ(LogDatabase::Create(path_, kPassword), LogError::None);
        Append({{0, L"2009-3-5 10:00:00", L"", L"", L"", L"", 10}, {0, L"2009-12-5 08:00:00", L"", L"", L"", L"", 20}});
        Open();
        Grid().SelectRow(1);
        {
            // The holder is gone again before the checks, because Stored needs to open the log,
            // and after an exclusive lock it could not.
            sql::unique_database holder;
            sqlite3_open_v2(Utf8(path_).c_str(), holder.put(), SQLITE_OPEN_READWRITE, nullptr);
            ASSERT_EQ(sql::Execute(holder.get(), h.hold), SQLITE_OK);
            ClickDelete();
        }
        ASSERT_EQ(boxes_.shown.size(), 1u);
        EXPECT_EQ(boxes_.shown[0].prompt, L"上网记录文件(NetLogs.dll)正被占用,请稍后再试.");
        EXPECT_EQ(Starts(), (std::vector<std::wstring>{L"2009-3-5 10:00:00", L"2009-12-5 08:00:00"}));
        // The selection stays on the record that was to be deleted, unlike after a successful
        // delete, so the user can press again.
        EXPECT_EQ(Grid().SelectedRow(), 1);
        EXPECT_EQ(Panel(1), L"次数:  2 次");
        EXPECT_EQ(Panel(2), L"总耗时: 00:00:30");
        EXPECT_EQ(Stored().size(), 2u);
        // The window is unloaded before the next round deletes and recreates its file, and the
        // recorded boxes are cleared so that the count starts from zero.
        window_->Unload();
        boxes_.shown.clear();
    }
}

TEST_F(LogWindow, UnloadEnablesTheMainWindowAgainAndALoadReadsAnew) {
    Open();
    window_->KeepDisabledBehind(main_);  // as the main window's "上网时间..." does
    EXPECT_FALSE(main_.Enabled());
    Append({{0, L"2009-3-5 10:00:00", L"", L"", L"", L"", 60}});
    // The record was appended through another opening of the file, and the window is not told of
    // it.
    EXPECT_EQ(Grid().RowCount(), 0);  // a snapshot until the next read
    Click(window_->Get<controls::SkinButton>(L"cmdExit"));
    EXPECT_FALSE(window_->Loaded());
    // Unloading the log window is what enables the main window again; the test never does so
    // itself.
    EXPECT_TRUE(main_.Enabled());

    window_->Form_Load();  // as the hand entry does: loads it without showing it
    EXPECT_TRUE(window_->Loaded());
    EXPECT_FALSE(window_->Visible());
    EXPECT_EQ(Grid().RowCount(), 1);
    EXPECT_EQ(Panel(1), L"次数:  1 次");
}

// Its buttons stand on the panel without a header, whose white body they show where they draw nothing.
TEST_F(LogWindow, TheHouseButtonsShowWhatTheyStandOnInEveryState) {
    Open();
    // Lets the window finish its waiting messages, painting among them, before the buttons are
    // compared with what lies beneath.
    Pump();
    for (const wchar_t* name : {L"cmdSearch", L"cmdAdd", L"cmdDel", L"cmdExit"}) {
        const std::string where(name, name + wcslen(name));
        ExpectEveryStateShowsWhatItStandsOn(window_->Get<controls::SkinButton>(name), where.c_str());
    }
}

} // namespace
} // namespace tarvolin::test

// The main window when Windows ends the session: the system's own messages, declared as the platform
// publishes them.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/main_window_rig.h"
#include "tests/usagelog/log_fixture.h"

namespace tarvolin::test {

using namespace app;
namespace {

constexpr UINT kQueryEndSession = 0x0011, kEndSession = 0x0016;
constexpr LPARAM kLogOff = static_cast<LPARAM>(0x80000000); // ENDSESSION_LOGOFF; 0 is a shutdown or restart

// Gives the window's writer a real log file with a password in a temporary folder, so the tests
// judge a session end by the records that can be read back from it.
class MainWindowSessionEnd : public MainWindowRig {
protected:
    void SetUp() override {
        MainWindowRig::SetUp();
        ASSERT_EQ(LogDatabase::Create(path_, L"pw"), LogError::None);
        writer = UsageLogWriter(LogWithPassword(path_, L"pw"));
        ras.AddEntry(L"宽带连接");
    }

    // Reads the log afresh at each call and returns the BreakNet text of each record in the order
    // read. EXPECT does not stop the function, so a log that fails to open is reported and then
    // skipped by the if, giving an empty list.
    std::vector<std::wstring> Ends() {
        std::vector<UsageRecord> records;
        LogOpened opened = writer.Log().Open();
        EXPECT_TRUE(opened.Database);
        if (opened.Database) {
            EXPECT_EQ(opened.Database->Read(std::nullopt, records), LogError::None);
        }
        std::vector<std::wstring> ends;
        for (const UsageRecord& record : records)
            ends.push_back(record.BreakNet);
        return ends;
    }

    // Must stay declared before path_, whose initializer calls it.
    TempFolder folder_;
    std::wstring path_ = folder_.File(L"NetLogs.dll");
};

TEST_F(MainWindowSessionEnd, ACalledOffEndKeepsThePeriodAndATrueEndLogsItOnce) {
    for (LPARAM how : {LPARAM{0}, kLogOff}) {
        SCOPED_TRACE(how);
        ras.Connect(L"宽带连接"); // adopted at the load
        ForMain& main = Open();
        ASSERT_TRUE(main.Online().Book().OnlineOpen());

        EXPECT_EQ(SendMessageW(main.hWnd(), kQueryEndSession, 0, how), TRUE) << "answered yes at once";
        // FALSE in wParam says the session is not ending after all, so the yes given to the query
        // must not have closed the period or written a record.
        EXPECT_EQ(SendMessageW(main.hWnd(), kEndSession, FALSE, how), 0);
        EXPECT_TRUE(Ends().empty());
        EXPECT_TRUE(main.Online().Book().OnlineOpen()) << "called off: the period goes on";
        main.Timer1_Timer();
        EXPECT_TRUE(main.Online().Book().OnlineOpen());

        EXPECT_EQ(SendMessageW(main.hWnd(), kQueryEndSession, 0, how), TRUE);
        EXPECT_EQ(SendMessageW(main.hWnd(), kEndSession, TRUE, how), 0);
        EXPECT_EQ(Ends(), std::vector<std::wstring>{L"开机自启/软件退出"});
        EXPECT_TRUE(main.Loaded()) << "the system ends the program";

        // The period was already closed and logged by the first true end; a repeated message, a
        // timer tick and the program's own exit must each leave that single record as it is.
        SendMessageW(main.hWnd(), kEndSession, TRUE, how); // each window of the program is told
        main.Timer1_Timer();
        main.ComExit_Click();
        EXPECT_FALSE(main.Loaded());
        EXPECT_EQ(Ends(), std::vector<std::wstring>{L"开机自启/软件退出"});
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_TRUE(sink.shown.empty());
        // The second round expects an empty log at first and one record at its end, so the first
        // round's record has to go with its file.
        ASSERT_TRUE(DeleteFileW(path_.c_str()));
        ASSERT_EQ(LogDatabase::Create(path_, L"pw"), LogError::None);
    }
}

// With no connection made before the load there is no period to close, so the same two messages
// get the same answers but leave the log empty.
TEST_F(MainWindowSessionEnd, OfflineNothingIsWritten) {
    ForMain& main = Open();
    EXPECT_EQ(SendMessageW(main.hWnd(), kQueryEndSession, 0, 0), TRUE);
    EXPECT_EQ(SendMessageW(main.hWnd(), kEndSession, TRUE, 0), 0);
    EXPECT_TRUE(Ends().empty());
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
} // namespace tarvolin::test

/*
 * Runs two helper programs as child processes and checks the log each leaves on disk. The first
 * test drives MakeNetLogs.exe and judges it by its exit code and by what UsageLog then reads. The
 * second lets a child hold a half-done write open, kills it and reads the log again. Every append
 * and count here opens the log anew, so the checks see the state of the file and not that of a
 * long-lived connection.
 */
#include <gtest/gtest.h>

#include "tests/usagelog/log_fixture.h"
#include "tests/support/child_process.h"

namespace {

using tarvolin::app::LogDatabase;
using tarvolin::app::LogError;
using tarvolin::app::UsageLog;
using tarvolin::test::BesideTest;
using tarvolin::test::ChildProcess;
using tarvolin::test::FileExists;
using tarvolin::test::RecordCount;
using tarvolin::test::TempFolder;

long MakeNetLogs(const std::wstring& arguments) {
    return tarvolin::test::RunToEnd(BesideTest(L"MakeNetLogs.exe"), arguments);
}

TEST(MakeNetLogs, MakesALogTheProgramOpensAndKeepsAnExistingOne) {
    TempFolder folder;
    const std::wstring quoted = L"\"" + folder.Path() + L"\"";
    ASSERT_EQ(MakeNetLogs(quoted), 0);
    UsageLog log = UsageLog::InFolder(folder.Path());  // unlocked by the setting the tool stored
    EXPECT_EQ(RecordCount(log), 0);
    ASSERT_EQ(log.Open().Database->Append({0, L"2009-1-1 00:00:00", L"", L"", L"", L"kept", 1}), LogError::None);

    // Without --replace an existing log makes the tool fail, and the record appended above is
    // still there.
    EXPECT_NE(MakeNetLogs(quoted), 0);
    EXPECT_EQ(RecordCount(log), 1);

    ASSERT_EQ(MakeNetLogs(quoted + L" --replace"), 0);
    EXPECT_EQ(RecordCount(log), 0);
    EXPECT_FALSE(FileExists(folder.File(L"NetLogs.dll.new")));

    EXPECT_EQ(MakeNetLogs(L""), 2);
}

TEST(UsageLogFile, AKillDuringAWriteLeavesALogThatOpens) {
    TempFolder folder;
    const std::wstring path = folder.File(L"NetLogs.dll");
    ASSERT_EQ(LogDatabase::Create(path, L"pw"), LogError::None);
    UsageLog log = tarvolin::test::LogWithPassword(path, L"pw");
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(log.Open().Database->Append({0, L"2009-1-1", L"", L"", L"", L"", 1}), LogError::None);
    WIN32_FILE_ATTRIBUTE_DATA before{};
    GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &before);

    const std::wstring event = L"tarvolin-writer-child-" + std::to_wstring(GetCurrentProcessId());
    // Created before the child starts, because the child only opens the event by name and exits
    // with 6 if it is not there.
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, event.c_str());
    ChildProcess child(BesideTest(L"usagelog_writer_child.exe"), L"\"" + path + L"\" " + event);
    ASSERT_TRUE(child.Started());
    // The child's own handle is waited on too, so an early exit ends the wait at once with
    // WAIT_OBJECT_0 + 1 instead of after 60 seconds.
    HANDLE waits[] = {ready, child.Handle()};
    ASSERT_EQ(WaitForMultipleObjects(2, waits, FALSE, 60000), WAIT_OBJECT_0) << "the child ended early";
    CloseHandle(ready);

    WIN32_FILE_ATTRIBUTE_DATA during{};
    GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &during);
    EXPECT_GT(during.nFileSizeLow, before.nFileSizeLow);  // the half-done write is in the file itself
    EXPECT_TRUE(FileExists(path + L"-journal"));
    child.Kill();

    // The child had deleted the 3 rows and inserted 400 others in one transaction, so a count of 3
    // shows that neither part was kept.
    EXPECT_EQ(RecordCount(log), 3);  // the journal rolls the half-done write back
    EXPECT_EQ(log.Open().Database->Append({0, L"2009-1-2", L"", L"", L"", L"", 1}), LogError::None);
    EXPECT_EQ(RecordCount(log), 4);
    EXPECT_FALSE(FileExists(path + L"-journal"));
}

} // namespace

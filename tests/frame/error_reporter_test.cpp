// The frame's error reports: the box, and the record in ErrorLog.txt.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "controls/frame/error_reporter.h"
#include "forms/app.h"
#include "forms/error.h"
#include "tests/support/box_closer.h"
#include "tests/support/temp_folder.h"

namespace tarvolin::test {
namespace {

using controls::ErrorReporter;
using controls::ReporterContext;
using ::testing::ElementsAre;

// One call of showBox, kept in the order of its arguments.
struct Box {
    std::wstring text, caption;
};

// A reporter over a folder of its own, a fixed clock, a fixed user and computer, and a box that only counts.
class Reporting : public ::testing::Test {
protected:
    // The variables belong to the whole process and one test removes them, so they are set again
    // before every test.
    void SetUp() override {
        SetEnvironmentVariableW(L"USERNAME", L"lihua");
        SetEnvironmentVariableW(L"COMPUTERNAME", L"PC-01");
    }
    // The folder is copied into the context, but the two lambdas hold the fixture and read its
    // members when called. A test may therefore change now or onBox after building a reporter, and
    // the fixture must outlive that reporter.
    ReporterContext Context() {
        ReporterContext context;
        context.folder = folder;
        context.title = L"Tarvolin";
        context.major = 3;
        context.minor = 0;
        context.revision = 0;
        context.showBox = [this](const std::wstring& text, const std::wstring& caption) {
            // The box is recorded before onBox runs, so onBox already finds its own box counted.
            boxes.push_back({text, caption});
            if (onBox) onBox();
        };
        context.now = [this] { return now; };
        return context;
    }
    std::wstring LogPath() const { return folder + L"\\ErrorLog.txt"; }
    // Binary mode keeps each \r\n as it was written. A file that is missing or cannot be opened
    // reads as an empty string, the same as an empty file.
    std::string Log() const {
        std::ifstream file(std::filesystem::path(LogPath()), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Must stay above folder, which is initialised from it: members are built in the order of
    // their declaration.
    TempFolder temp;
    std::wstring folder = temp.Path();
    // The third field of a SYSTEMTIME is the day of the week, so 2024, 3, 6, 9 is Saturday, 9
    // March 2024, and the 250 at the end is milliseconds.
    SYSTEMTIME now{2024, 3, 6, 9, 14, 5, 7, 250};
    std::vector<Box> boxes;
    std::function<void()> onBox;
};

// An empty description, module or procedure loses its whole line, but the number's line stays even
// when the number is empty. The Function line has no line break after it, so a text without a
// procedure ends in \r\n and one with it does not.
TEST_F(Reporting, TheBoxTextNamesWhatIsGiven) {
    struct Case {
        const wchar_t *number, *description, *module, *procedure, *text;
    };
    const Case cases[] = {
        {L"5", L"Invalid procedure call or argument", L"SkinFrame", L"DrawTitleBar",
         L"Error occured: 5\r\nDescription: Invalid procedure call or argument\r\nModule: SkinFrame\r\n"
         L"Function: DrawTitleBar"},
        {L"91", L"", L"SkinFrame", L"Refresh", L"Error occured: 91\r\nModule: SkinFrame\r\nFunction: Refresh"},
        {L"", L"Overflow", L"", L"", L"Error occured: \r\nDescription: Overflow\r\n"},
        {L"-2147024809", L"参数错误", L"SkinFrame", L"",
         L"Error occured: -2147024809\r\nDescription: 参数错误\r\nModule: SkinFrame\r\n"},
    };
    ErrorReporter reporter(Context());
    for (const Case& row : cases) {
        boxes.clear();
        reporter.ReportError(true, row.number, row.description, row.module, row.procedure);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, row.text);
        EXPECT_EQ(boxes[0].caption, L"Tarvolin - ERROR");
    }
}

// The time is left out when hour, minute and second are all zero, whatever the milliseconds:
// 00:00:00 with 999 gives #2025-01-01#. A quote inside a field is doubled, and a line break is
// kept as it is, so one record may span two lines. The Chinese row needs a system code page that
// turns its two characters into these four bytes.
TEST_F(Reporting, EachReportIsOneRecordInTheSystemCodePage) {
    struct Case {
        const char* what;
        SYSTEMTIME time;
        const wchar_t *number, *description;
        const char* record;
    };
    const Case cases[] = {
        {"a plain record",
         {2024, 3, 6, 9, 14, 5, 7, 250},
         L"5",
         L"Invalid procedure call or argument",
         "#2024-03-09 14:05:07#,\"5\",\"Invalid procedure call or argument\",\"SkinFrame\",\"DrawTitleBar\","
         "\"Tarvolin v3.0.0\",\"lihua\",\"PC-01\"\r\n"},
        {"exactly midnight",
         {2025, 1, 3, 1, 0, 0, 0, 999},
         L"6",
         L"Overflow",
         "#2025-01-01#,\"6\",\"Overflow\",\"SkinFrame\",\"DrawTitleBar\",\"Tarvolin v3.0.0\",\"lihua\",\"PC-01\"\r\n"},
        {"a second after midnight",
         {2025, 1, 3, 1, 0, 0, 1, 0},
         L"6",
         L"Overflow",
         "#2025-01-01 00:00:01#,\"6\",\"Overflow\",\"SkinFrame\",\"DrawTitleBar\",\"Tarvolin v3.0.0\",\"lihua\","
         "\"PC-01\"\r\n"},
        {"an empty description",
         {2024, 12, 2, 31, 23, 59, 59, 0},
         L"-5",
         L"",
         "#2024-12-31 23:59:59#,\"-5\",\"\",\"SkinFrame\",\"DrawTitleBar\",\"Tarvolin v3.0.0\",\"lihua\","
         "\"PC-01\"\r\n"},
        {"quotes in the description",
         {2024, 3, 6, 9, 8, 0, 0, 0},
         L"5",
         L"File \"a.bmp\" not found",
         "#2024-03-09 08:00:00#,\"5\",\"File \"\"a.bmp\"\" not found\",\"SkinFrame\",\"DrawTitleBar\","
         "\"Tarvolin v3.0.0\",\"lihua\",\"PC-01\"\r\n"},
        {"a line break in the description",
         {2024, 3, 6, 9, 8, 0, 0, 0},
         L"5",
         L"first\r\nsecond",
         "#2024-03-09 08:00:00#,\"5\",\"first\r\nsecond\",\"SkinFrame\",\"DrawTitleBar\",\"Tarvolin v3.0.0\","
         "\"lihua\",\"PC-01\"\r\n"},
        {"Chinese text",
         {2024, 3, 6, 9, 8, 0, 0, 0},
         L"5",
         L"错误",
         "#2024-03-09 08:00:00#,\"5\",\"\xB4\xED\xCE\xF3\",\"SkinFrame\",\"DrawTitleBar\",\"Tarvolin v3.0.0\","
         "\"lihua\",\"PC-01\"\r\n"},
    };
    for (const Case& row : cases) {
        // Reports append, so the file goes first and the whole of it can be compared with a single
        // record.
        DeleteFileW(LogPath().c_str());
        now = row.time;
        ErrorReporter(Context()).ReportError(true, row.number, row.description, L"SkinFrame", L"DrawTitleBar");
        EXPECT_EQ(Log(), row.record) << row.what;
    }
}

TEST_F(Reporting, UserAndComputerAreEmptyWhenNotSet) {
    // A null value removes the variable. The record still has its eight fields, the last two being
    // empty quotes, so the columns keep their places.
    SetEnvironmentVariableW(L"USERNAME", nullptr);
    SetEnvironmentVariableW(L"COMPUTERNAME", nullptr);
    ErrorReporter(Context()).ReportError(true, L"5", L"x", L"SkinFrame", L"GetInfo");
    EXPECT_EQ(Log(), "#2024-03-09 14:05:07#,\"5\",\"x\",\"SkinFrame\",\"GetInfo\",\"Tarvolin v3.0.0\",\"\",\"\"\r\n");
}

TEST_F(Reporting, RecordsAreAppendedToWhatTheFileHolds) {
    { std::ofstream(std::filesystem::path(LogPath()), std::ios::binary) << "older line\r\n"; }
    // The file already holds a line at this point, so a reporter that truncated on opening would
    // lose it.
    ErrorReporter reporter(Context());
    reporter.ReportError(true, L"5", L"one", L"SkinFrame", L"Refresh");
    reporter.ReportError(true, L"6", L"two", L"SkinFrame", L"Refresh"); // the same second: the same time
    EXPECT_EQ(Log(), "older line\r\n"
                     "#2024-03-09 14:05:07#,\"5\",\"one\",\"SkinFrame\",\"Refresh\",\"Tarvolin v3.0.0\",\"lihua\","
                     "\"PC-01\"\r\n"
                     "#2024-03-09 14:05:07#,\"6\",\"two\",\"SkinFrame\",\"Refresh\",\"Tarvolin v3.0.0\",\"lihua\","
                     "\"PC-01\"\r\n");
    // The first box is done before the second report starts, so both are shown.
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(Reporting, ALogThatCannotBeWrittenLosesTheRecordAndNothingElse) {
    // Sharing mode 0 makes any other open of the file fail while this handle is held, and
    // CREATE_ALWAYS leaves the file empty.
    HANDLE locked = CreateFileW(LogPath().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    ErrorReporter(Context()).ReportError(true, L"5", L"x", L"SkinFrame", L"Refresh");
    // The handle has to be closed before Log() reads: with the lock still on, the read would fail
    // too and give an empty string whatever the file held.
    CloseHandle(locked);
    EXPECT_EQ(Log(), "");

    ReporterContext nowhere = Context();
    nowhere.folder = folder + L"\\no such folder";
    ErrorReporter(nowhere).ReportError(true, L"5", L"x", L"SkinFrame", L"Refresh");
    // One box for the locked file and one for the missing folder: a failed log write does not hold
    // back the box.
    EXPECT_EQ(boxes.size(), 2u);
}

// A box over a window whose paint keeps failing would call up the next box for ever.
TEST_F(Reporting, OneBoxAtATimeButEveryRecordIsKept) {
    ErrorReporter reporter(Context());
    // This runs inside showBox, so its two reports arrive while the outer ReportError has not yet
    // returned.
    onBox = [&] {
        // The box for paint 4 comes through here as well. Returning then keeps the records at
        // four, and it would also end the recursion if a nested box did appear.
        if (boxes.size() > 1) return;
        reporter.ReportError(true, L"5", L"paint 2", L"SkinFrame", L"DrawTitleBar"); // while the box is up
        reporter.ReportError(true, L"5", L"paint 3", L"SkinFrame", L"DrawTitleBar");
    };
    reporter.ReportError(true, L"5", L"paint 1", L"SkinFrame", L"DrawTitleBar");
    EXPECT_EQ(boxes.size(), 1u);
    // The first box has returned by now, so this report may show one again; a reporter that did
    // not reset its guard would fail here.
    reporter.ReportError(true, L"5", L"paint 4", L"SkinFrame", L"DrawTitleBar");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[1].text.find(L"paint 4"), std::wstring::npos);

    std::istringstream lines(Log());
    std::vector<std::string> descriptions;
    // The description starts at offset 27: 21 characters of time with its # marks, a comma, three
    // for "5", another comma and the opening quote. Paint 1 standing first shows that a record is
    // written before its box opens, since paint 2 and 3 are reported from within that box.
    for (std::string line; std::getline(lines, line);)
        descriptions.push_back(line.substr(27, 7));
    EXPECT_THAT(descriptions, ElementsAre("paint 1", "paint 2", "paint 3", "paint 4"));
}

TEST_F(Reporting, AFrameProcedureReportsItsFirstErrorAndEnds) {
    struct Case {
        const char* what;
        // Chooses ReportingPast398, which lets error 398 go by with neither box nor record but
        // treats error 5 like Reporting does.
        bool past398;
        long number;
        bool reported;
    };
    const Case cases[] = {
        {"error 5", false, 5, true},
        {"error 398", false, 398, true},
        {"error 398 where it passes", true, 398, false},
        {"error 5 where 398 passes", true, 5, true},
    };
    ErrorReporter reporter(Context());
    for (const Case& row : cases) {
        DeleteFileW(LogPath().c_str());
        boxes.clear();
        bool ranOn = false;
        auto body = [&] {
            throw forms::RuntimeError(row.number, forms::RuntimeError::StandardDescription(row.number));
            ranOn = true;
        };
        // Both calls catch what the body throws, even the 398 that goes unreported; an exception
        // that got out would fail the test here.
        if (row.past398)
            reporter.ReportingPast398(L"DrawTitleBar", body);
        else
            reporter.Reporting(L"DrawTitleBar", body);
        EXPECT_FALSE(ranOn);
        EXPECT_EQ(boxes.size(), row.reported ? 1u : 0u) << row.what;
        EXPECT_EQ(Log().empty(), !row.reported) << row.what;
    }
    boxes.clear();
    // An exception that is no RuntimeError is given a number too: bad_alloc becomes error 7. The
    // caller passes just the procedure's name, and the reporter adds the module.
    reporter.Reporting(L"GetInfo", [] { throw std::bad_alloc(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              L"Error occured: 7\r\nDescription: Out of memory\r\nModule: SkinFrame\r\nFunction: GetInfo");
}

TEST_F(Reporting, TheSystemBoxIsACriticalErrorWithOnlyOK) {
    // The title has to be set before the default context is built, as the context takes its title
    // from the application.
    forms::App::SetTitle(L"Tarvolin");
    ReporterContext context = controls::DefaultReporterContext();
    EXPECT_EQ(context.title, L"Tarvolin");
    // Folds the version into one number: 3 * 10000 + 0 * 100 + 0 is 30000.
    EXPECT_EQ(context.major * 10000 + context.minor * 100 + context.revision, 30000);
    // Keeps this record in the test's own folder instead of the one beside the executable.
    context.folder = folder;
    // Made before the report, because this context shows a real modal box and ReportError does not
    // return until it is closed.
    BoxCloser closer(L"Tarvolin - ERROR");
    ErrorReporter(context).ReportError(true, L"5", L"Invalid procedure call or argument", L"SkinFrame", L"Refresh");
    ASSERT_TRUE(closer.seen().seen);
    EXPECT_EQ(closer.seen().text, L"Error occured: 5\r\nDescription: Invalid procedure call or argument\r\n"
                                  L"Module: SkinFrame\r\nFunction: Refresh");
    // LoadIconW gives a shared handle for a system icon, so the handles can be compared directly.
    EXPECT_EQ(closer.seen().icon, LoadIconW(nullptr, IDI_ERROR));
    EXPECT_FALSE(closer.seen().cancelButton);
    // The default context runs on the real clock, so the record is searched for a part that does
    // not change with the time.
    EXPECT_NE(Log().find("\"Refresh\""), std::string::npos);
}

TEST(ReporterContext, TheLogLivesBesideTheExecutable) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    // The last backslash goes too, so C:\a\t.exe gives C:\a, and a file name is joined on with a
    // backslash of its own, as LogPath does.
    folder.erase(folder.find_last_of(L'\\'));
    EXPECT_EQ(controls::DefaultReporterContext().folder, folder);
}

} // namespace
} // namespace tarvolin::test

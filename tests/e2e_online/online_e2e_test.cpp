// The online periods as a user meets them: the dialer under Wine on the simulated line, its usage log read
// back afterwards.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/settings/account_password.h"
#include "app/usagelog/sqlite.h"
#include "app/usagelog/usage_log.h"
#include "app/usagelog/utf8.h"
#include "forms/settings.h"
#include "tests/e2e/dialer_process.h"
#include "tests/support/display_input.h"
#include "tests/support/protected_elsewhere.h"
#include "tests/support/screen.h"
#include "tests/support/window_order.h"
#include "tools/rasline/state_file.h"

namespace tarvolin::e2e {
namespace {

const std::wstring kMainCaption = L"Tarvolin v3.0.0906";

// A left click as the mouse gives it, without activating anything.
void Click(HWND button) {
    PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
}

// The end of the Windows session, as the system's own messages bring it.
constexpr UINT kQueryEndSession = 0x0011, kEndSession = 0x0016;
// how long Windows waits for a window's answer before it takes the program for hung
constexpr UINT kWindowsWaitsMs = 5000;

// The session ended as Wine's own power-off ends it (its ExitWindowsEx runs this command): every program's
// windows are asked, then told, and a program still there afterwards is ended.
long EndTheSession() {
    wchar_t system[MAX_PATH];
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    return test::RunToEnd(std::wstring(system, length) + L"\\wineboot.exe", L"--end-session --shutdown");
}

// What Windows does at the end of a session, here to the dialer alone: each of its top-level windows gets
// the message and must answer within the time Windows waits. False when one did not; agreed tells whether
// every answer was yes (what WM_QUERYENDSESSION asks).
bool SendToEveryWindow(const DialerProcess& dialer, UINT message, WPARAM wParam, bool* agreed = nullptr) {
    bool answered = true;
    if (agreed) *agreed = true;
    for (HWND window : dialer.Windows()) {
        DWORD_PTR result = 0;
        if (!SendMessageTimeoutW(window, message, wParam, 0, SMTO_NORMAL, kWindowsWaitsMs, &result))
            answered = false;
        else if (agreed && result == FALSE)
            *agreed = false;
    }
    return answered;
}

std::vector<HWND> VisibleWindows(const DialerProcess& dialer) {
    std::vector<HWND> visible;
    for (HWND window : dialer.Windows())
        if (IsWindowVisible(window)) visible.push_back(window);
    return visible;
}

struct NlogRow {
    std::wstring startTime, onTime, sendData, receData, breakNet;
    double data = 0;
};

// The usage log of the dialer's folder read by plain SQL, past the program's own reader.
std::wstring LogPath(const RunFolder& folder) {
    return folder.Path() + L"\\NetLogs.dll";
}
std::vector<NlogRow> ReadNlog(const std::wstring& path) {
    std::vector<NlogRow> rows;
    app::sql::unique_database db;
    EXPECT_EQ(sqlite3_open_v2(app::Utf8(path).c_str(), db.put(), SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    app::sql::Statement select(db.get(), "SELECT StartTime, OnTime, SendData, ReceData, BreakNet, Data FROM Nlog"
                                         " ORDER BY Id");
    int rc;
    while ((rc = select.Step()) == SQLITE_ROW)
        rows.push_back(
            {select.Text(0), select.Text(1), select.Text(2), select.Text(3), select.Text(4), select.Real(5)});
    EXPECT_EQ(rc, SQLITE_DONE);
    return rows;
}

// The user's short date, as the dialer starts a period's StartTime.
std::wstring ShortDateNow() {
    wchar_t text[64];
    const int length = GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, text, 64);
    return std::wstring(text, length > 0 ? static_cast<std::size_t>(length - 1) : 0);
}

std::wstring TwoDigits(long value) {
    return (value < 10 ? L"0" : L"") + std::to_wstring(value);
}

class OnlineEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        Prepare();
        if (!HasFatalFailure()) Start();
    }
    // The settings, the folder and the line every test starts from.
    void Prepare() {
        forms::DeleteSetting(L"Tarvolin", L"Other"); // no connect on open
        forms::SaveSetting(L"Tarvolin", L"Data", L"UserName", L"user01");
        forms::SaveSetting(L"Tarvolin", L"Data", L"PassWord", L"secret"); // a plain value stored earlier
        ASSERT_TRUE(CopyFileW(test::BesideTest(L"rasline\\rasapi32.dll").c_str(),
                              (folder_.Path() + L"\\rasapi32.dll").c_str(), FALSE));
        ASSERT_EQ(test::RunToEnd(test::BesideTest(L"MakeNetLogs.exe"), L"\"" + folder_.Path() + L"\""), 0);
        statePath_ = folder_.Path() + L"\\rasline.ini";
        WriteState("[line]\ndial-delay-ms=300\n[entry 宽带连接]\ndevice-type=PPPoE\n");
        SetEnvironmentVariableW(L"TARVOLIN_RASLINE", statePath_.c_str());
    }
    void Start() {
        dialer_ = std::make_unique<DialerProcess>(folder_.Exe());
        main_ = dialer_->WaitForWindow(kMainCaption, true);
        ASSERT_NE(main_, nullptr);
        FindControls();
    }
    void FindControls() {
        // the buttons of the house size (975 x 375 twips): tab 4's "退出" leftmost, tab 0's "连接" and "断开" last
        buttons_ = ChildrenOfSize(main_, L"TarvolinUserControl", 65, 25);
        ASSERT_EQ(buttons_.size(), 7u);
        // tab 3's four check boxes, top to bottom: the re-dial box is the third
        const std::vector<HWND> boxes = ChildrenOfSize(main_, L"Button", 321, 17);
        ASSERT_EQ(boxes.size(), 4u);
        redialBox_ = boxes[2];
        // the About tab's seconds of the clock (435 x 285 twips): the display tick sets it every second
        const std::vector<HWND> seconds = ChildrenOfSize(main_, L"TarvolinLabel", 29, 19);
        ASSERT_EQ(seconds.size(), 1u);
        clockSeconds_ = seconds.front();
    }
    void TearDown() override {
        dialer_.reset();
        SetEnvironmentVariableW(L"TARVOLIN_RASLINE", nullptr);
        forms::DeleteSetting(L"Tarvolin", L"Data");
    }

    HWND ComExit() const { return buttons_.front(); }
    HWND ComConnect() const { return buttons_[buttons_.size() - 2]; }
    HWND ComBreak() const { return buttons_.back(); }

    void WriteState(const std::string& utf8) { ASSERT_TRUE(rasline::WriteState(statePath_, utf8)); }
    // Read and changed under the line's lock, as the stand-in's every call is.
    platform::LineState Line() { return rasline::ReadState(statePath_); }
    bool LineUp() {
        const platform::LineState state = Line();
        return std::any_of(state.connections.begin(), state.connections.end(), [](const platform::LineConnection& c) {
            return c.state == platform::LineConnectionState::Up;
        });
    }
    void DropTheLine() {
        ASSERT_TRUE(rasline::ChangeState(statePath_, [](platform::LineState& state) { state.dropNow = true; }));
    }
    void AnswerDials(DWORD result) {
        ASSERT_TRUE(rasline::ChangeState(statePath_, [&](platform::LineState& state) { state.dialResult = result; }));
    }
    // Every dial answers the result from now on; the line drops and the dialer logs the drop.
    void DropWhileDialsAnswer(DWORD result) {
        const std::size_t logged = Ends().size();
        AnswerDials(result);
        DropTheLine();
        ASSERT_TRUE(WaitUntil([&] { return Ends().size() == logged + 1; }));
    }
    bool DialsReach(std::uint32_t dials) {
        return WaitUntil([&] { return Line().dials >= dials; }, 30000);
    }
    // The dialer's message box, if one is up.
    HWND MessageBoxUp() const {
        for (HWND window : dialer_->Windows())
            if (TitleOf(window) == L"提示" && IsWindowVisible(window)) return window;
        return nullptr;
    }
    // Waits until the dialer's display tick has counted that many seconds: its clock's seconds changed as
    // often (a late tick skips a second on the clock but counts once, so the changes never overcount).
    bool DialerSecondsPass(int seconds) {
        std::wstring shown = TitleOf(clockSeconds_);
        int changes = 0;
        return WaitUntil(
            [&] {
                const std::wstring now = TitleOf(clockSeconds_);
                if (now != shown) {
                    shown = now;
                    ++changes;
                }
                return changes >= seconds;
            },
            60000);
    }

    std::vector<app::UsageRecord> Records() {
        std::vector<app::UsageRecord> records;
        app::LogOpened opened = app::UsageLog::InFolder(folder_.Path()).Open();
        EXPECT_TRUE(opened.Database) << static_cast<int>(opened.Error);
        if (opened.Database) {
            EXPECT_EQ(opened.Database->Read(std::nullopt, records), app::LogError::None);
        }
        return records;
    }
    std::vector<std::wstring> Ends() {
        std::vector<std::wstring> ends;
        for (const auto& record : Records())
            ends.push_back(record.BreakNet);
        return ends;
    }

    void Connect() {
        ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(ComConnect()) != FALSE; }));
        Click(ComConnect());
        ASSERT_TRUE(WaitUntil([&] { return LineUp(); }));
    }
    void Exit() {
        Click(ComExit());
        EXPECT_EQ(dialer_->Wait(30000), 0);
    }
    void TurnRedialOn() {
        PostMessageW(redialBox_, BM_CLICK, 0, 0);
        ASSERT_TRUE(WaitUntil([&] { return SendMessageW(redialBox_, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
    }

    // After a drop that the dialer has logged, with every dial failing: the count's three tries, each the
    // interval ("5秒") after the one before, and after the third, not before, the message over the main
    // window. Answers the message box.
    HWND ThreeFailedRedials(std::uint32_t dialsBefore, DWORD code) {
        DWORD last = GetTickCount();
        for (std::uint32_t tries = 1; tries <= 3; ++tries) {
            if (!DialsReach(dialsBefore + tries)) {
                ADD_FAILURE() << "try " << tries << " never came";
                return nullptr;
            }
            const DWORD now = GetTickCount();
            EXPECT_GE(now - last, 3500u) << "try " << tries;
            last = now;
            EXPECT_EQ(Line().dials, dialsBefore + tries);
            if (tries < 3) {
                EXPECT_EQ(MessageBoxUp(), nullptr) << "a message after try " << tries;
            }
        }
        HWND box = dialer_->WaitForWindow(L"提示", true);
        if (!box) {
            ADD_FAILURE() << "no message after the third try";
            return nullptr;
        }
        EXPECT_TRUE(ShowsText(box, L"宽带连接错误,代码: " + std::to_wstring(code) + L" !"));
        EXPECT_EQ(GetWindow(box, GW_OWNER), main_);
        const std::vector<HWND> buttons = ChildrenOfSize(box, L"TarvolinUserControl", 81, 25); // 1215 x 375 twips
        EXPECT_EQ(std::count_if(buttons.begin(), buttons.end(), [](HWND b) { return IsWindowVisible(b) != FALSE; }), 1)
            << "flags 0: the one button";
        return box;
    }
    void CloseBox(HWND box) {
        PostMessageW(box, WM_CLOSE, 0, 0);
        ASSERT_TRUE(WaitUntil([&] { return MessageBoxUp() == nullptr; }));
    }

    RunFolder folder_{L"online"};
    std::wstring statePath_;
    std::unique_ptr<DialerProcess> dialer_;
    HWND main_ = nullptr;
    std::vector<HWND> buttons_;
    HWND redialBox_ = nullptr;
    HWND clockSeconds_ = nullptr;
};

TEST_F(OnlineEndToEnd, ConnectBringsTheLineUpAndDisconnectLogsThePeriod) {
    Connect();
    EXPECT_EQ(Line().dials, 1u);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(ComBreak()) != FALSE; }));
    Click(ComBreak());
    ASSERT_TRUE(WaitUntil([&] { return !LineUp() && Ends().size() == 1; }));
    EXPECT_EQ(Ends(), std::vector<std::wstring>{L"正常连接/正常断网"});
    Exit();
    EXPECT_EQ(Ends(), std::vector<std::wstring>{L"正常连接/正常断网"}); // no period open at the exit
}

// Online through more than ten monitor ticks of 200 ms: the dialer sees the line up all along and logs
// nothing; the drop then makes one record, as long as the period really was.
TEST_F(OnlineEndToEnd, TheLineStaysUpThroughTenTicksAndItsDropIsLoggedOnceWithItsLength) {
    const DWORD clicked = GetTickCount();
    Connect();
    const DWORD up = GetTickCount();
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(ComBreak()) != FALSE; }));
    EXPECT_TRUE(HoldsFor(2500, [&] { return IsWindowEnabled(ComBreak()) != FALSE && LineUp() && Ends().empty(); }))
        << "seen up and nothing logged";
    const double online = (GetTickCount() - up) / 1000.0;

    DropTheLine();
    ASSERT_TRUE(WaitUntil([&] { return !Ends().empty(); }));
    const double noticed = (GetTickCount() - clicked) / 1000.0;
    Exit();
    const std::vector<app::UsageRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].BreakNet, L"正常连接/外部断开");
    EXPECT_GE(records[0].Data, online - 0.5) << "from the dial's end to the drop";
    EXPECT_LE(records[0].Data, noticed + 0.5);
}

TEST_F(OnlineEndToEnd, ADropIsNoticedWithinATickAndTheRedialBringsTheLineBack) {
    Connect();
    TurnRedialOn();

    DropTheLine();
    const DWORD dropped = GetTickCount();
    ASSERT_TRUE(WaitUntil([&] { return Ends().size() == 1; }));
    EXPECT_EQ(Line().dials, 1u) << "a tick notices the drop before the re-dial";
    EXPECT_EQ(Ends(), std::vector<std::wstring>{L"正常连接/外部断开"});
    EXPECT_FALSE(LineUp());

    // the interval is "5秒": the line comes back after about five seconds, dialled once more
    ASSERT_TRUE(WaitUntil([&] { return LineUp(); }, 15000));
    const DWORD back = GetTickCount() - dropped;
    EXPECT_GE(back, 3500u);
    EXPECT_EQ(Line().dials, 2u);
    Exit();
    EXPECT_EQ(Ends(), (std::vector<std::wstring>{L"正常连接/外部断开", L"断线重拨/软件退出"}));
    EXPECT_FALSE(LineUp());
}

// The count "3" and the interval "5秒" as loaded, and a server that refuses every dial: three tries five
// seconds apart, one message after the third, and no try after it, with the box up or closed.
TEST_F(OnlineEndToEnd, EveryRedialFailingTriesTheCountFiveSecondsApartThenSaysSoOnce) {
    Connect();
    TurnRedialOn();
    DropWhileDialsAnswer(678);
    HWND box = ThreeFailedRedials(1, 678);
    ASSERT_NE(box, nullptr);

    // a fourth try would come five of the dialer's seconds after the third
    ASSERT_TRUE(DialerSecondsPass(7));
    EXPECT_EQ(Line().dials, 4u);
    CloseBox(box);
    ASSERT_TRUE(DialerSecondsPass(7));
    EXPECT_EQ(Line().dials, 4u);
    EXPECT_EQ(MessageBoxUp(), nullptr);
    EXPECT_FALSE(LineUp());
    Exit();
    EXPECT_EQ(Ends(), std::vector<std::wstring>{L"正常连接/外部断开"});
}

// The first try fails and the second brings the line back: one re-dialled period, and the failure is
// forgotten, so the next drop has its three tries again before the message.
TEST_F(OnlineEndToEnd, ASecondRedialThatSucceedsOpensTheRedialledPeriodAndClearsTheFailure) {
    Connect();
    TurnRedialOn();
    DropWhileDialsAnswer(691);
    ASSERT_TRUE(DialsReach(2));
    AnswerDials(0);
    ASSERT_TRUE(WaitUntil([&] { return LineUp(); }, 30000));
    EXPECT_EQ(Line().dials, 3u);
    EXPECT_EQ(MessageBoxUp(), nullptr);

    DropWhileDialsAnswer(691);
    EXPECT_EQ(Ends(), (std::vector<std::wstring>{L"正常连接/外部断开", L"断线重拨/外部断开"}));
    HWND box = ThreeFailedRedials(3, 691);
    ASSERT_NE(box, nullptr);
    CloseBox(box);
    Exit();
    EXPECT_EQ(Ends().size(), 2u);
}

// The log gone while online: the drop's record cannot be stored and its box comes up. The box stays up past
// the interval, as it does for a user away from the screen: the line comes back meanwhile, dialled once.
TEST_F(OnlineEndToEnd, TheLogsBoxLeftOpenDoesNotKeepTheLineDown) {
    Connect();
    TurnRedialOn();
    const std::wstring log = LogPath(folder_), away = log + L".away";
    ASSERT_TRUE(MoveFileW(log.c_str(), away.c_str()));
    DropTheLine();
    HWND box = dialer_->WaitForWindow(L"错误提示", true);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(ShowsText(box, L"无法打开上网记录文件(NetLogs.dll),本次上网记录未能保存."));

    ASSERT_TRUE(WaitUntil([&] { return LineUp(); }, 15000)) << "re-dialled while the box is up";
    EXPECT_EQ(Line().dials, 2u);
    EXPECT_TRUE(IsWindowVisible(box));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(ComBreak()) != FALSE; })) << "the buttons follow";
    ASSERT_TRUE(DialerSecondsPass(7));
    EXPECT_EQ(Line().dials, 2u);

    PostMessageW(box, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }));
    ASSERT_TRUE(MoveFileW(away.c_str(), log.c_str()));
    EXPECT_TRUE(IsWindowEnabled(ComBreak()));
    Exit();
    EXPECT_EQ(Ends(), std::vector<std::wstring>{L"断线重拨/软件退出"});
}

// A second copy started while the first is online: while its "软件已在运行..." box is up, it follows no
// line, so the drop the first copy logs is logged once; the second ends, the first goes on.
TEST_F(OnlineEndToEnd, ASecondCopyFollowsNoLineAndLogsNothing) {
    Connect();
    DialerProcess second(folder_.Exe());
    HWND box = second.WaitForWindow(kMainCaption, true);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(ShowsText(box, L"软件已在运行..."));
    EXPECT_TRUE(HoldsFor(1000, [&] { return second.Running(); })) << "ticks of the second copy come meanwhile";

    DropTheLine();
    ASSERT_TRUE(WaitUntil([&] { return !Ends().empty(); }));
    EXPECT_TRUE(HoldsFor(1500, [&] { return Ends().size() == 1; })) << Ends().size();
    PostMessageW(box, WM_CLOSE, 0, 0);
    EXPECT_EQ(second.Wait(20000), 0);
    EXPECT_TRUE(dialer_->Running());
    Exit();
    EXPECT_EQ(Ends(), std::vector<std::wstring>{L"正常连接/外部断开"});
    EXPECT_EQ(Line().dials, 1u);
}

// After an outage that used up its tries the user connects by hand; the next drop gets the full count.
TEST_F(OnlineEndToEnd, AReconnectByHandAfterAnExhaustedOutageGivesTheNextDropTheFullCount) {
    Connect();
    TurnRedialOn();
    DropWhileDialsAnswer(678);
    HWND box = ThreeFailedRedials(1, 678);
    ASSERT_NE(box, nullptr);
    CloseBox(box);

    AnswerDials(0);
    Connect();
    EXPECT_EQ(Line().dials, 5u);
    DropWhileDialsAnswer(678);
    box = ThreeFailedRedials(5, 678);
    ASSERT_NE(box, nullptr);
    CloseBox(box);
    Exit();
    EXPECT_EQ(Ends(), (std::vector<std::wstring>{L"正常连接/外部断开", L"正常连接/外部断开"}));
}

TEST_F(OnlineEndToEnd, AFailedDialSaysSoAndStillKeepsTheAccountProtected) {
    ASSERT_TRUE(rasline::ChangeState(statePath_, [](platform::LineState& state) { state.dialResult = 691; }));
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(ComConnect()) != FALSE; }));
    Click(ComConnect());
    HWND box = dialer_->WaitForWindow(L"提示", true);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(ShowsText(box, L"宽带连接错误,代码: 691 !")) << "a label of the box shows it";
    PostMessageW(box, WM_CLOSE, 0, 0); // the account is saved once the message is read

    auto stored = [] { return forms::GetSetting(L"Tarvolin", L"Data", L"PassWord", L""); };
    ASSERT_TRUE(WaitUntil([&] { return stored() != L"secret"; })) << "stored again, protected";
    EXPECT_EQ(app::PasswordOfStoredText(stored()), L"secret");
    EXPECT_EQ(forms::GetSetting(L"Tarvolin", L"Data", L"UserName", L""), L"user01");
    Exit();
    EXPECT_TRUE(Ends().empty());
}

// The session ends while online: the period is logged as the exit logs it, with its true length, and the
// dialer ends with the system.
TEST_F(OnlineEndToEnd, TheSessionsEndLogsTheOpenPeriodAsTheExitDoes) {
    const std::wstring dateAtClick = ShortDateNow();
    const DWORD clicked = GetTickCount();
    Connect();
    const DWORD up = GetTickCount();
    const std::wstring dateWhenUp = ShortDateNow();
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(ComBreak()) != FALSE; }));
    EXPECT_TRUE(HoldsFor(1500, [&] { return Ends().empty(); }));

    const DWORD ending = GetTickCount();
    ASSERT_EQ(EndTheSession(), 0);
    const DWORD ended = GetTickCount();
    EXPECT_NE(dialer_->Wait(10000), -1) << "the dialer ends with the session";

    const std::vector<NlogRow> rows = ReadNlog(LogPath(folder_));
    ASSERT_EQ(rows.size(), 1u);
    const NlogRow& row = rows[0];
    EXPECT_EQ(row.breakNet, L"正常连接/软件退出");
    EXPECT_GE(row.data, (ending - up) / 1000.0 - 0.5) << "from the dial's end to the session's end";
    EXPECT_LE(row.data, (ended - clicked) / 1000.0 + 0.5);
    ASSERT_LT(row.data, 59.0);
    const long floor = static_cast<long>(std::floor(row.data)), ceil = static_cast<long>(std::ceil(row.data));
    EXPECT_TRUE(row.onTime == L"00:00:" + TwoDigits(floor) || row.onTime == L"00:00:" + TwoDigits(ceil)) << row.onTime;
    EXPECT_TRUE(row.startTime.starts_with(dateAtClick + L" ") || row.startTime.starts_with(dateWhenUp + L" "))
        << row.startTime;
    EXPECT_TRUE(row.sendData.ends_with(L" MB")) << row.sendData; // the exit's units
    EXPECT_TRUE(row.receData.ends_with(L" MB")) << row.receData;
}

TEST_F(OnlineEndToEnd, ACalledOffSessionEndWritesNothingAndTheLaterExitLogsThePeriodOnce) {
    Connect();
    const DWORD up = GetTickCount();
    bool agreed = false;
    ASSERT_TRUE(SendToEveryWindow(*dialer_, kQueryEndSession, 0, &agreed));
    EXPECT_TRUE(agreed) << "the dialer never holds the end up";
    ASSERT_TRUE(SendToEveryWindow(*dialer_, kEndSession, FALSE)); // another program said no
    EXPECT_TRUE(Ends().empty());
    EXPECT_TRUE(HoldsFor(1000, [&] { return dialer_->Running() && LineUp() && Ends().empty(); }))
        << "the period goes on";

    const DWORD exiting = GetTickCount();
    Exit();
    const std::vector<NlogRow> rows = ReadNlog(LogPath(folder_));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].breakNet, L"正常连接/软件退出");
    EXPECT_GE(rows[0].data, (exiting - up) / 1000.0 - 0.5) << "the whole period, across the called-off end";
    EXPECT_FALSE(LineUp());
}

TEST_F(OnlineEndToEnd, OfflineTheSessionsEndWritesNothing) {
    ASSERT_EQ(EndTheSession(), 0);
    EXPECT_NE(dialer_->Wait(10000), -1);
    EXPECT_TRUE(ReadNlog(LogPath(folder_)).empty());
}

// The session ends while the log cannot take the record: the answers come back within the time Windows
// gives, no box comes up, and the dialer ends with the system; the record is lost.
void ExpectAPromptQuietEnd(DialerProcess& dialer) {
    const std::vector<HWND> before = VisibleWindows(dialer);
    bool agreed = false;
    EXPECT_TRUE(SendToEveryWindow(dialer, kQueryEndSession, 0, &agreed));
    EXPECT_TRUE(agreed);
    EXPECT_TRUE(SendToEveryWindow(dialer, kEndSession, TRUE)) << "answered within the time Windows gives";
    EXPECT_EQ(VisibleWindows(dialer), before) << "no box";
    EXPECT_EQ(EndTheSession(), 0);
    EXPECT_NE(dialer.Wait(10000), -1) << "ended with the system";
}

TEST_F(OnlineEndToEnd, ALogLockedAtTheSessionsEndNeitherHoldsItUpNorShowsABox) {
    Connect();
    const std::wstring log = LogPath(folder_);
    app::sql::unique_database holder; // another connection holding a write lock
    ASSERT_EQ(sqlite3_open_v2(app::Utf8(log).c_str(), holder.put(), SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(app::sql::Execute(holder.get(), "BEGIN IMMEDIATE"), SQLITE_OK);
    ExpectAPromptQuietEnd(*dialer_);
    holder.reset();
    EXPECT_TRUE(ReadNlog(log).empty());
}

TEST_F(OnlineEndToEnd, ALogGoneAtTheSessionsEndNeitherHoldsItUpNorShowsABox) {
    Connect();
    const std::wstring log = LogPath(folder_), away = log + L".away";
    ASSERT_TRUE(MoveFileW(log.c_str(), away.c_str()));
    ExpectAPromptQuietEnd(*dialer_);
    ASSERT_TRUE(MoveFileW(away.c_str(), log.c_str()));
    EXPECT_TRUE(ReadNlog(log).empty());
}

class UnreadablePasswordEndToEnd : public OnlineEndToEnd {
protected:
    void SetUp() override {
        Prepare();
        unreadable_ = test::ProtectedElsewhere(L"secret"); // a profile copied from another user
        ASSERT_FALSE(unreadable_.empty());
        forms::SaveSetting(L"Tarvolin", L"Data", L"PassWord", unreadable_);
        forms::SaveSetting(L"Tarvolin", L"Other", L"AutoLan", L"1");
        dialer_ = std::make_unique<DialerProcess>(folder_.Exe());
    }
    void TearDown() override {
        OnlineEndToEnd::TearDown();
        forms::DeleteSetting(L"Tarvolin", L"Other");
    }
    static std::wstring Stored() { return forms::GetSetting(L"Tarvolin", L"Data", L"PassWord", L""); }

    std::wstring unreadable_;
};

TEST_F(UnreadablePasswordEndToEnd, ConnectOnOpenDialsNothingAsksForThePasswordAndKeepsTheStoredValue) {
    HWND box = dialer_->WaitForWindow(L"提示", true);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(ShowsText(box, L"请检查是否建立宽带连接/帐号/密码!"));
    PostMessageW(box, WM_CLOSE, 0, 0);

    main_ = dialer_->WaitForWindow(kMainCaption);
    ASSERT_NE(main_, nullptr);
    // the load adds the icon; the window then shows minimised, which hides it, once the load has ended
    ASSERT_TRUE(WaitUntil([&] { return TrayHoldsIcon(main_) && IsIconic(main_) && !IsWindowVisible(main_); }))
        << "connect on open hides it to the tray";
    EXPECT_EQ(Line().dials, 0u);
    EXPECT_EQ(Stored(), unreadable_);

    FindControls();
    Exit();
    EXPECT_EQ(Line().dials, 0u);
    EXPECT_EQ(Stored(), unreadable_);
    EXPECT_TRUE(Ends().empty());
}

TEST_F(OnlineEndToEnd, ExitLogsTheOpenPeriodAndHangsUp) {
    Connect();
    Sleep(1200);
    Exit();
    EXPECT_EQ(Ends(), std::vector<std::wstring>{L"正常连接/软件退出"});
    EXPECT_FALSE(LineUp());
}


// The window in the tray while the monitor opens a box, and the user coming to look: by the tray icon's left
// button, its right button (the menu closed with Esc), its menu's "时间统计" (the log window opens) or
// "软件设置", or a second start. The box is then the front one of the dialer's windows, in its place, and takes the Enter
// key; the window that came back waits behind it until it is closed.
// The same for the log's box and for the "ERROR" of a connection list that cannot be read.
class BoxBehindTheTray : public OnlineEndToEnd {
protected:
    enum class Kind { Log, List };
    enum class Way { LeftClick, RightClick, LogWindow, Setup, SecondStart };

    void HideToTray() {
        PostMessageW(main_, WM_CLOSE, 0, 0);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(main_); }));
    }
    // Enter typed as the user types it; true once the box it answered is gone.
    bool AnswerWithEnter(HWND box) {
        test::TypeKey(VK_RETURN);
        return WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); });
    }
    HWND FrontWindow() const {
        for (HWND window : dialer_->Windows()) // top first
            if (IsWindowVisible(window)) return window;
        return nullptr;
    }
    HWND LogWindow() const { return dialer_->WaitForWindow(L"宽带使用时间"); }
    HWND ShownMenu() const {
        for (HWND window : dialer_->Windows())
            if (ClassOf(window) == L"#32768" && IsWindowVisible(window)) return window;
        return nullptr;
    }
    // A connection made outside the program, once the monitor has seen it, dropped.
    void OutsidePeriodEnds() {
        // the monitor has seen the line down: "断开" enabled is its reading of the new connection
        ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(ComBreak()) == FALSE; }));
        ASSERT_TRUE(rasline::ChangeState(statePath_, [](platform::LineState& state) {
            platform::LineConnection connection;
            connection.handle = state.nextHandle++;
            connection.entry = "宽带连接";
            state.connections.push_back(connection);
        }));
        ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(ComBreak()) != FALSE; }));
        DropTheLine();
    }
    // The monitor's box of the kind, opened while no window of the dialer is in sight. The log is back once
    // its box is up, as a second start insists on it.
    HWND OpenedBox(Kind kind) {
        if (kind == Kind::Log) {
            const std::wstring log = LogPath(folder_), away = log + L".away";
            EXPECT_TRUE(MoveFileW(log.c_str(), away.c_str()));
            OutsidePeriodEnds();
            HWND box = dialer_->WaitForWindow(L"错误提示", true);
            EXPECT_TRUE(MoveFileW(away.c_str(), log.c_str()));
            return box;
        }
        EXPECT_TRUE(
            rasline::ChangeState(statePath_, [](platform::LineState& state) { state.enumConnectionsError = 610; }));
        return dialer_->WaitForWindow(L"Tarvolin", true);
    }
    // What ends the box's run of failures, so that the next failure is told again.
    void EndTheRun(Kind kind) {
        if (kind == Kind::Log) {
            const std::size_t stored = Ends().size();
            OutsidePeriodEnds();
            ASSERT_TRUE(WaitUntil([&] { return Ends().size() == stored + 1; }));
            return;
        }
        ASSERT_TRUE(
            rasline::ChangeState(statePath_, [](platform::LineState& state) { state.enumConnectionsError = 0; }));
        ASSERT_TRUE(DialerSecondsPass(2)); // the monitor's ticks have read the list meanwhile
    }
    // Answers the window that came back, if one did.
    HWND ComeToLook(Way way) {
        switch (way) {
        case Way::LeftClick:
            PostMessageW(main_, WM_MOUSEMOVE, 0, MAKELPARAM(WM_LBUTTONUP, 0));
            EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(main_) != FALSE; }));
            return main_;
        case Way::RightClick:
        case Way::LogWindow:
        case Way::Setup:
            PostMessageW(main_, WM_MOUSEMOVE, 0, MAKELPARAM(WM_RBUTTONUP, 0));
            EXPECT_TRUE(WaitUntil([&] { return ShownMenu() != nullptr; }));
            test::TypeKey(way == Way::RightClick ? VK_ESCAPE : way == Way::Setup ? 'S' : 'T');
            EXPECT_TRUE(WaitUntil([&] { return ShownMenu() == nullptr; }));
            if (way == Way::RightClick) return nullptr;
            if (way == Way::Setup) {
                EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(main_) != FALSE; }));
                return main_;
            }
            EXPECT_TRUE(WaitUntil([&] { return LogWindow() && IsWindowVisible(LogWindow()); }));
            return LogWindow();
        case Way::SecondStart: {
            DialerProcess second(folder_.Exe());
            HWND refusal = second.WaitForWindow(kMainCaption, true);
            EXPECT_NE(refusal, nullptr);
            PostMessageW(refusal, WM_CLOSE, 0, 0);
            EXPECT_EQ(second.Wait(20000), 0);
            EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(main_) != FALSE; }));
            return main_;
        }
        }
        return nullptr;
    }
};

TEST_F(BoxBehindTheTray, TheBoxStaysInFrontOfTheWindowThatComesBackAndTakesTheEnterKey) {
    for (Kind kind : {Kind::Log, Kind::List}) {
        for (Way way : {Way::LeftClick, Way::RightClick, Way::LogWindow, Way::Setup, Way::SecondStart}) {
            SCOPED_TRACE(::testing::Message() << (kind == Kind::Log ? "the log's box" : "\"ERROR\"") << ", way "
                                              << static_cast<int>(way));
            if (IsWindowVisible(main_)) HideToTray();
            HWND box = OpenedBox(kind);
            ASSERT_NE(box, nullptr);
            RECT placed{}, after{};
            GetWindowRect(box, &placed);

            HWND back = ComeToLook(way);
            // the window that came back may be in sight a moment before the box takes it as its owner
            EXPECT_TRUE(WaitUntil([&] {
                return FrontWindow() == box && GetForegroundWindow() == box && (!back || GetWindow(box, GW_OWNER) == back);
            })) << "in front: " << TitleOf(FrontWindow()) << ", owner: " << TitleOf(GetWindow(box, GW_OWNER));
            GetWindowRect(box, &after);
            EXPECT_TRUE(EqualRect(&placed, &after)) << "in its place";
            if (back) {
                EXPECT_FALSE(IsWindowEnabled(back));
            }

            ASSERT_TRUE(AnswerWithEnter(box)) << "Enter answers it";
            if (back) {
                EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(back) != FALSE; }));
            }
            if (way == Way::LogWindow) {
                PostMessageW(back, WM_CLOSE, 0, 0);
                EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(back) && IsWindowEnabled(main_); }));
            }
            EndTheRun(kind);
        }
    }
    Exit();
    EXPECT_EQ(Ends().size(), 5u) << "the stored ends of the log's runs";
}

using test::Above;
using test::HasKeyboard;

bool IsTopmost(HWND window) {
    return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

// The log window opened from the main window, and the main window brought forward while it is open, alone or
// with a box up: the log window stands in front of the main window it holds disabled, the box in front of
// both, and the main window is usable again when the last of them has closed.
class WindowsInFront : public BoxBehindTheTray {
protected:
    // "上网时间..." (1095 x 330 twips) clicked as the user clicks it.
    HWND OpenLogWindow() {
        const std::vector<HWND> button = ChildrenOfSize(main_, L"TarvolinUserControl", 73, 22);
        EXPECT_EQ(button.size(), 1u);
        if (button.empty()) return nullptr;
        test::ClickAt(test::CentreOf(button.front()));
        if (!WaitUntil([&] { return LogWindow() && IsWindowVisible(LogWindow()); })) return nullptr;
        return LogWindow();
    }
    // The log window's buttons (1455 x 375 twips), top to bottom: "查 询", "添 加", "删 除", "退 出".
    static std::vector<HWND> LogButtons(HWND log) { return ChildrenOfSize(log, L"TarvolinUserControl", 97, 25); }
    void CloseLogWindow(HWND log) {
        const std::vector<HWND> buttons = LogButtons(log);
        ASSERT_EQ(buttons.size(), 4u);
        test::ClickAt(test::CentreOf(buttons[3]));
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(log) || !IsWindowVisible(log); }));
    }
    // A failed dial's message over the main window, which stays up while the ticks run.
    HWND FailedDialBox() {
        AnswerDials(691);
        EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(ComConnect()) != FALSE; }));
        test::ClickAt(test::CentreOf(ComConnect()));
        HWND box = dialer_->WaitForWindow(L"提示", true);
        EXPECT_NE(box, nullptr);
        if (box) {
            EXPECT_EQ(GetWindow(box, GW_OWNER), main_);
            EXPECT_TRUE(WaitUntil([&] { return HasKeyboard(box); }));
        }
        return box;
    }
    // The window in front of the dialer's and with the keyboard, which the Tab key reaches.
    void ExpectInFrontWithTheKeyboard(HWND window) {
        EXPECT_TRUE(WaitUntil([&] { return FrontWindow() == window && HasKeyboard(window); }))
            << "in front: " << TitleOf(FrontWindow()) << ", foreground: " << TitleOf(GetForegroundWindow());
        const HWND before = FocusOf(window);
        test::TypeKey(VK_TAB);
        EXPECT_TRUE(WaitUntil([&] { return FocusOf(window) != before && HasKeyboard(window); })) << "Tab moves on";
    }
};

TEST_F(WindowsInFront, TheLogWindowStaysInFrontOfTheMainWindowItHoldsWhateverBringsTheMainWindowForward) {
    HWND log = OpenLogWindow();
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(main_) == FALSE; }));
    for (bool hidden : {true, false}) {
        for (Way way : {Way::LeftClick, Way::RightClick, Way::LogWindow, Way::Setup, Way::SecondStart}) {
            SCOPED_TRACE(::testing::Message() << (hidden ? "from the tray" : "in sight") << ", way "
                                              << static_cast<int>(way));
            if (hidden && IsWindowVisible(main_)) HideToTray();
            if (!hidden && !IsWindowVisible(main_)) ComeToLook(Way::LeftClick);
            ComeToLook(way);
            ExpectInFrontWithTheKeyboard(log);
            if (IsWindowVisible(main_)) {
                EXPECT_TRUE(Above(log, main_));
            }
            EXPECT_FALSE(IsWindowEnabled(main_));
        }
    }
    CloseLogWindow(log);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(main_) != FALSE; }));
    Exit();
}

// The main window hidden and nothing of the dialer in sight: once its menu closes, the keyboard goes back to
// the program in front, not to the hidden window.
TEST_F(WindowsInFront, TheTrayMenuClosedOverNothingInSightLeavesTheKeyboardWithTheProgramInFront) {
    HideToTray();
    HWND other = CreateWindowExW(0, L"EDIT", L"另一个程序", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 300, 120,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    SetForegroundWindow(other);
    ComeToLook(Way::RightClick);
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == other; }))
        << "foreground: " << TitleOf(GetForegroundWindow());
    EXPECT_FALSE(IsWindowVisible(main_));
    DestroyWindow(other);
    Exit();
}

// A box up over the main window, and the log window opened behind it from the tray: answering the box leaves
// the main window disabled, behind the log window, until the log window closes.
TEST_F(WindowsInFront, AnsweringABoxLeavesTheMainWindowDisabledWhileTheLogWindowHoldsIt) {
    HWND box = FailedDialBox();
    ASSERT_NE(box, nullptr);
    HWND log = ComeToLook(Way::LogWindow);
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return FrontWindow() == box && GetForegroundWindow() == box && Above(box, log); }))
        << "in front: " << TitleOf(FrontWindow());
    EXPECT_TRUE(HoldsFor(1000, [&] { return IsWindowVisible(box) != FALSE; })) << "up while the ticks run";
    EXPECT_TRUE(FrontWindow() == box && Above(box, log)) << "and still in front: " << TitleOf(FrontWindow());

    ASSERT_TRUE(AnswerWithEnter(box)) << "Enter answers it";
    ExpectInFrontWithTheKeyboard(log);
    EXPECT_TRUE(HoldsFor(1000, [&] { return IsWindowEnabled(main_) == FALSE; })) << "the log window holds it";
    EXPECT_TRUE(Above(log, main_));

    CloseLogWindow(log);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(main_) != FALSE; }));
    Exit();
}

// "ERROR" while the log window is open and the main window in the tray: the box stands over the log window, the
// window active as it opened, and the main window brought back waits behind both. Once the box is answered, the
// main window stays disabled behind the log window.
TEST_F(WindowsInFront, ASystemBoxAnsweredOverTheMainWindowLeavesItDisabledWhileTheLogWindowHoldsIt) {
    HWND log = OpenLogWindow();
    ASSERT_NE(log, nullptr);
    for (Way way : {Way::LeftClick, Way::Setup, Way::SecondStart}) {
        SCOPED_TRACE(::testing::Message() << "way " << static_cast<int>(way));
        if (IsWindowVisible(main_)) HideToTray();
        HWND box = OpenedBox(Kind::List);
        ASSERT_NE(box, nullptr);
        ComeToLook(way);
        EXPECT_TRUE(WaitUntil([&] {
            return FrontWindow() == box && GetForegroundWindow() == box && GetWindow(box, GW_OWNER) == log &&
                   Above(log, main_);
        })) << "in front: " << TitleOf(FrontWindow()) << ", owner: " << TitleOf(GetWindow(box, GW_OWNER));

        ASSERT_TRUE(AnswerWithEnter(box)) << "Enter answers it";
        ExpectInFrontWithTheKeyboard(log);
        EXPECT_TRUE(HoldsFor(1000, [&] { return IsWindowEnabled(main_) == FALSE; })) << "the log window holds it";
        EndTheRun(Kind::List);
    }
    CloseLogWindow(log);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(main_) != FALSE; }));
    Exit();
}

// A second start while a box stands over the main window in sight: the box stays in front of it with the
// keyboard. The failed dial's "提示" is the main window's own. The monitor's "ERROR" stands over the window active
// as it opens: opened over the window in sight, it is that window's; opened over the tray, over none, until the
// window shown takes it over.
TEST_F(WindowsInFront, ASecondStartWhileABoxIsUpLeavesTheBoxInFront) {
    enum class Box { ErrorInSight, ErrorOverTheTray, FailedDial };
    for (Box kind : {Box::ErrorInSight, Box::ErrorOverTheTray, Box::FailedDial}) {
        SCOPED_TRACE(kind == Box::ErrorInSight       ? "\"ERROR\", opened over the window in sight"
                     : kind == Box::ErrorOverTheTray ? "\"ERROR\", opened over the tray"
                                                     : "the failed dial's \"提示\"");
        HWND box = nullptr;
        if (kind == Box::FailedDial) {
            box = FailedDialBox();
            ASSERT_NE(box, nullptr);
        } else {
            if (kind == Box::ErrorOverTheTray) HideToTray();
            box = OpenedBox(Kind::List);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(GetWindow(box, GW_OWNER), kind == Box::ErrorInSight ? main_ : nullptr)
                << "over the window in sight, or none";
            if (kind == Box::ErrorOverTheTray) ComeToLook(Way::LeftClick);
            ASSERT_TRUE(WaitUntil([&] { return FrontWindow() == box && HasKeyboard(box); }))
                << "in front: " << TitleOf(FrontWindow()) << ", foreground: " << TitleOf(GetForegroundWindow());
        }
        EXPECT_EQ(ComeToLook(Way::SecondStart), main_);
        EXPECT_TRUE(WaitUntil([&] { return FrontWindow() == box && HasKeyboard(box); }))
            << "in front: " << TitleOf(FrontWindow()) << ", foreground: " << TitleOf(GetForegroundWindow());
        EXPECT_TRUE(Above(box, main_));
        EXPECT_FALSE(IsWindowEnabled(main_));
        ASSERT_TRUE(AnswerWithEnter(box)) << "Enter answers it";
        EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(main_) != FALSE && GetForegroundWindow() == main_; }))
            << "foreground: " << TitleOf(GetForegroundWindow());
        if (kind != Box::FailedDial) EndTheRun(Kind::List);
    }
    Exit();
}

// The keys as the user types them into the dialer's windows: a key pressed twice or held acts once, on the button
// that had the focus, and Space or Enter with Alt (Alt+Shift switches the input language) acts on none.
class KeysOnTheButtons : public WindowsInFront {
protected:
    // Tab typed until the control has the focus of its window, at most once round.
    void TabOnto(HWND window, HWND control) {
        for (int i = 0; i < 12 && FocusOf(window) != control; ++i) {
            const HWND before = FocusOf(window);
            test::TypeKey(VK_TAB);
            ASSERT_TRUE(WaitUntil([&] { return FocusOf(window) != before; })) << "Tab moves on";
        }
        ASSERT_EQ(FocusOf(window), control);
    }
    // Alt+Shift+Space and Alt+Enter on the control with the focus, and long enough for a click to show.
    template <class Unchanged> void AltKeysDoNothing(Unchanged unchanged) {
        test::SendChord({VK_MENU, VK_SHIFT}, VK_SPACE);
        test::SendChord({VK_MENU}, VK_RETURN);
        test::SendChord({VK_SHIFT, VK_MENU}, VK_SPACE);
        EXPECT_TRUE(HoldsFor(1000, unchanged)) << "Alt with Space or Enter";
    }
    // Records started on days 1, 2, ... of May, their years taken in turn.
    void AppendRecords(int count, std::vector<std::wstring> years = {L"2024"}) {
        app::LogOpened opened = app::UsageLog::InFolder(folder_.Path()).Open();
        ASSERT_TRUE(opened.Database);
        for (int i = 0; i < count; ++i) {
            app::UsageRecord record;
            record.StartTime = years[i % years.size()] + L"-5-" + std::to_wstring(i + 1) + L" 08:00:00";
            record.OnTime = L"00:0" + std::to_wstring(i + 1) + L":00";
            record.SendData = record.ReceData = L"1 KB";
            record.BreakNet = L"正常连接/正常断网";
            record.Data = 60.0 * (i + 1);
            ASSERT_EQ(opened.Database->Append(record), app::LogError::None);
        }
    }
    static std::vector<std::wstring> StartTimes(const std::vector<app::UsageRecord>& records) {
        std::vector<std::wstring> times;
        for (const auto& record : records)
            times.push_back(record.StartTime);
        return times;
    }
    // The hand entry in sight, without waiting for it.
    HWND HandEntry() const {
        for (HWND window : dialer_->Windows())
            if (TitleOf(window) == L"添加数据" && IsWindowVisible(window)) return window;
        return nullptr;
    }
};

// Enter pressed again once the line is up, Space pressed again, or Enter held: one dial, and the line stays up, for
// "连接" disabled by the line it made hands the focus to the tab strip, not to "断开". Before, Alt with Space or Enter
// dials nothing.
TEST_F(KeysOnTheButtons, ConnectPressedTwiceOrHeldDialsOnceAndTheLineStaysUp) {
    test::ClickAt(test::OnScreen(main_, 160, 20)); // the title bar: the window in front with the keyboard
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == main_ && HasKeyboard(main_); }));
    TabOnto(main_, ComConnect());
    AltKeysDoNothing([&] { return Line().dials == 0; });

    for (const auto& c : test::kKeysTwice) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(ComConnect()) != FALSE && !LineUp(); }));
        TabOnto(main_, ComConnect());
        const std::uint32_t dials = Line().dials;
        const std::size_t ends = Ends().size();
        if (c.held) {
            test::HoldKey(c.key, 1000); // through the dial and past the monitor's look at the line
        } else {
            test::TypeKey(c.key);
            ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(ComConnect()) == FALSE; })) << "the line came up";
            test::TypeKey(c.key);
        }
        EXPECT_TRUE(HoldsFor(1000, [&] { return LineUp() && Ends().size() == ends; })) << "no hang-up";
        EXPECT_EQ(Line().dials, dials + 1);
        EXPECT_NE(FocusOf(main_), ComBreak());
        Click(ComBreak());
        ASSERT_TRUE(WaitUntil([&] { return !LineUp() && Ends().size() == ends + 1; }));
    }
    Exit();
    for (const auto& record : Records())
        EXPECT_GE(record.Data, 0.5) << "a period that lasted, not one hung up at once";
}

// A held Enter on the log window's "删 除" deletes the selected record alone, on the hand entry's "添 加" adds one
// record; Alt with Space or Enter deletes, opens and adds nothing.
TEST_F(KeysOnTheButtons, AHeldEnterOnTheLogWindowsButtonsActsOnce) {
    AppendRecords(4);
    const std::vector<app::UsageRecord> stored = Records();
    ASSERT_EQ(stored.size(), 4u);
    HWND log = OpenLogWindow();
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return HasKeyboard(log); }));
    const std::vector<HWND> buttons = LogButtons(log); // "查 询", "添 加", "删 除", "退 出"
    ASSERT_EQ(buttons.size(), 4u);
    const std::vector<HWND> grid = ChildrenOfSize(log, L"SysListView32", 530, 270);
    ASSERT_EQ(grid.size(), 1u);
    const auto selected = [&] {
        return SendMessageW(grid.front(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
    };

    TabOnto(log, grid.front());
    for (WORD key : {VK_HOME, VK_DOWN, VK_DOWN})
        test::TypeKey(key);
    ASSERT_TRUE(WaitUntil([&] { return selected() == 2; })) << "the third record";
    TabOnto(log, buttons[2]);
    AltKeysDoNothing([&] { return Records().size() == 4; });
    test::HoldKey(VK_RETURN, 800);
    EXPECT_TRUE(WaitUntil([&] { return Records().size() < 4; }));
    EXPECT_TRUE(HoldsFor(500, [&] { return Records().size() == 3; }));
    EXPECT_EQ(StartTimes(Records()),
              (std::vector<std::wstring>{stored[0].StartTime, stored[1].StartTime, stored[3].StartTime}));

    TabOnto(log, buttons[1]);
    AltKeysDoNothing([&] { return HandEntry() == nullptr; });
    test::TypeKey(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return HandEntry() != nullptr && HasKeyboard(HandEntry()); }));
    HWND entry = HandEntry();
    const std::vector<HWND> entryButtons = ChildrenOfSize(entry, L"TarvolinUserControl", 73, 25); // "添 加", "取 消"
    ASSERT_EQ(entryButtons.size(), 2u);
    TabOnto(entry, entryButtons[0]);
    AltKeysDoNothing([&] { return Records().size() == 3; });
    test::HoldKey(VK_RETURN, 800);
    EXPECT_TRUE(WaitUntil([&] { return Records().size() > 3; }));
    EXPECT_TRUE(HoldsFor(500, [&] { return Records().size() == 4; })) << "one record for one press";
    PostMessageW(entry, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return HandEntry() == nullptr; }));
    CloseLogWindow(log);
    Exit();
}

// "删 除" pressed twice as a user may press it (Enter or Space again a moment later, a second click, Enter held),
// in the whole table and in a search's matches: the record the user selected goes, no other, and none stands
// selected after it, so the second press deletes nothing, not the table's first record, nor one the search never
// showed. The keyboard stays where the record stood, and Down selects the row after it, which goes at the next.
TEST_F(KeysOnTheButtons, DeletePressedTwiceRemovesOnlyTheSelectedRecord) {
    // the first record of the table is of 2025, which a search for 2026 never shows
    AppendRecords(24, {L"2025", L"2026"});
    HWND log = OpenLogWindow();
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return HasKeyboard(log); }));
    const std::vector<HWND> buttons = LogButtons(log); // "查 询", "添 加", "删 除", "退 出"
    ASSERT_EQ(buttons.size(), 4u);
    HWND del = buttons[2];
    const std::vector<HWND> grids = ChildrenOfSize(log, L"SysListView32", 530, 270);
    ASSERT_EQ(grids.size(), 1u);
    HWND grid = grids.front();
    const auto next = [&](UINT state) {
        return static_cast<int>(SendMessageW(grid, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), state));
    };
    const auto shown = [&] { return static_cast<std::size_t>(SendMessageW(grid, LVM_GETITEMCOUNT, 0, 0)); };
    std::vector<HWND> boxes; // the year, month and day boxes, top to bottom
    for (HWND child : Descendants(log))
        if (ClassOf(child) == L"ComboBox") boxes.push_back(child);
    ASSERT_EQ(boxes.size(), 3u);
    std::sort(boxes.begin(), boxes.end(), [](HWND a, HWND b) {
        RECT ra, rb;
        GetWindowRect(a, &ra);
        GetWindowRect(b, &rb);
        return ra.top < rb.top;
    });
    HWND year = FindWindowExW(boxes[0], nullptr, L"Edit", nullptr);
    ASSERT_NE(year, nullptr);

    const auto selectRow = [&](int row) {
        TabOnto(log, grid);
        test::TypeKey(VK_HOME);
        for (int i = 0; i < row; ++i)
            test::TypeKey(VK_DOWN);
        ASSERT_TRUE(WaitUntil([&] { return next(LVNI_SELECTED) == row; })) << "row " << row;
    };
    const auto searchFor2026 = [&](std::size_t matches) {
        TabOnto(log, year);
        test::TypeKey(VK_HOME);
        test::SendChord({VK_SHIFT}, VK_END);
        for (WORD digit : {'2', '0', '2', '6'})
            test::TypeKey(digit);
        wchar_t text[16] = {};
        ASSERT_TRUE(WaitUntil([&] {
            SendMessageW(year, WM_GETTEXT, 16, reinterpret_cast<LPARAM>(text)); // another process's edit: asked
            return std::wstring(text) == L"2026";
        })) << "typed: " << app::Utf8(text);
        TabOnto(log, buttons[0]);
        test::TypeKey(VK_RETURN);
        ASSERT_TRUE(WaitUntil([&] { return shown() == matches; })) << "the matches";
    };
    const auto without = [](std::vector<std::wstring> starts, const std::wstring& gone) {
        starts.erase(std::find(starts.begin(), starts.end(), gone));
        return starts;
    };

    enum class Press { EnterTwice, SpaceTwice, EnterHeld, TwoClicks };
    const struct {
        const char* name;
        Press press;
        bool search;
        int row;
    } cases[] = {
        {"Enter twice", Press::EnterTwice, false, 1}, {"Space twice", Press::SpaceTwice, false, 3},
        {"Enter held", Press::EnterHeld, false, 2},   {"two clicks", Press::TwoClicks, false, 2},
        {"Enter twice", Press::EnterTwice, true, 2},  {"Space twice", Press::SpaceTwice, true, 1},
        {"Enter held", Press::EnterHeld, true, 3},    {"two clicks", Press::TwoClicks, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << (c.search ? ", after a search" : ""));
        const std::vector<std::wstring> table = StartTimes(Records());
        std::vector<std::wstring> listed;
        for (const std::wstring& start : table)
            if (!c.search || start.starts_with(L"2026-")) listed.push_back(start);
        ASSERT_GT(listed.size(), static_cast<std::size_t>(c.row + 1));
        if (c.search) searchFor2026(listed.size());
        selectRow(c.row);
        const std::wstring chosen = listed[static_cast<std::size_t>(c.row)];
        TabOnto(log, del);

        const WORD key = c.press == Press::SpaceTwice ? VK_SPACE : VK_RETURN;
        if (c.press == Press::EnterHeld) {
            test::HoldKey(key, 800);
        } else {
            // two clicks apart by more than a double click's reach, not one double click
            const auto press = [&](int x) {
                c.press == Press::TwoClicks ? test::ClickAt(test::OnScreen(del, x, 12)) : test::TypeKey(key);
            };
            press(10);
            ASSERT_TRUE(WaitUntil([&] { return Records().size() < table.size(); })) << "the first press";
            press(80);
        }
        test::TypeKey(VK_TAB); // taken after the second press has done all it does
        ASSERT_TRUE(WaitUntil([&] { return FocusOf(log) != del; }));

        const std::vector<std::wstring> left = without(table, chosen);
        EXPECT_EQ(StartTimes(Records()), left);
        EXPECT_EQ(shown(), left.size()) << "the whole table";
        EXPECT_EQ(next(LVNI_SELECTED), -1) << "none selected";
        const int place = next(LVNI_FOCUSED);
        EXPECT_EQ(place, std::find(table.begin(), table.end(), chosen) - table.begin()) << "the keyboard's place";

        TabOnto(log, grid);
        test::TypeKey(VK_DOWN);
        ASSERT_TRUE(WaitUntil([&] { return next(LVNI_SELECTED) == place + 1; })) << "Down from the place";
        TabOnto(log, del);
        test::TypeKey(VK_RETURN);
        ASSERT_TRUE(WaitUntil([&] { return Records().size() < left.size(); }));
        EXPECT_EQ(StartTimes(Records()), without(left, left[static_cast<std::size_t>(place + 1)]));
    }
    CloseLogWindow(log);
    Exit();
}

// The rows of a popup menu's items on the screen, top and bottom, as the user sees them: a separator is a row of
// the menu's left margin (left of every caption) that differs from its face, so a group of items between two
// separators is one row here.
std::vector<std::pair<LONG, LONG>> MenuRows(HWND menu) {
    RECT place{};
    GetWindowRect(menu, &place);
    const std::vector<COLORREF> column = test::ScreenPixels({place.left + 6, place.top, place.left + 7, place.bottom});
    std::vector<std::pair<LONG, LONG>> rows;
    if (column.size() < 8) return rows;
    const COLORREF face = column[column.size() / 2];
    LONG top = -1;
    for (std::size_t y = 0; y < column.size(); ++y) {
        const bool onFace = column[y] == face;
        if (onFace && top < 0) top = static_cast<LONG>(y);
        if (!onFace && top >= 0) {
            rows.emplace_back(place.top + top, place.top + static_cast<LONG>(y));
            top = -1;
        }
    }
    return rows;
}

// The dialer as the user meets it on the display itself: clicks on the tray icon, its menu and the boxes, and
// the keys after them, are the X server's own input (tests/support/display_input.h), and the window in front, its
// keyboard and the window order are read after each step.
class OnTheDisplay : public WindowsInFront {
protected:
    POINT TrayIcon() {
        const std::optional<POINT> icon = TrayIconOnScreen();
        EXPECT_TRUE(icon) << "the dialer's icon, alone in the tray";
        return icon.value_or(POINT{});
    }
    // The right button's menu on the icon, and its item picked by a click: the tray menu's rows are
    // "连接网络"/"断开网络", "时间统计", "软件设置" and "退出程序".
    enum class Row { Lines = 0, LogWindow = 1, Setup = 2 };
    void PickFromTheTrayMenu(Row row) {
        ASSERT_TRUE(test::DisplayClick(TrayIcon(), 3));
        HWND menu = nullptr;
        std::vector<std::pair<LONG, LONG>> rows;
        ASSERT_TRUE(WaitUntil([&] {
            menu = ShownMenu();
            if (menu) rows = MenuRows(menu);
            return rows.size() == 4;
        })) << "the menu, drawn";
        RECT place{};
        GetWindowRect(menu, &place);
        const auto& [top, bottom] = rows[static_cast<std::size_t>(row)];
        ASSERT_TRUE(test::DisplayClick({(place.left + place.right) / 2, (top + bottom) / 2}));
        ASSERT_TRUE(WaitUntil([&] { return ShownMenu() == nullptr; }));
    }
    // The ways the user brings the dialer's windows back.
    enum class Back { TrayIcon, Setup, LogWindow, SecondStart };
    static const char* NameOf(Back way) {
        switch (way) {
        case Back::TrayIcon: return "the tray icon";
        case Back::Setup: return "\"软件设置\"";
        case Back::LogWindow: return "\"时间统计\"";
        case Back::SecondStart: return "a second start";
        }
        return "";
    }
    void ComeBack(Back way) {
        switch (way) {
        case Back::TrayIcon: ASSERT_TRUE(test::DisplayClick(TrayIcon())); break;
        case Back::Setup: PickFromTheTrayMenu(Row::Setup); break;
        case Back::LogWindow: PickFromTheTrayMenu(Row::LogWindow); break;
        case Back::SecondStart: ComeToLook(Way::SecondStart); break;
        }
        if (way != Back::LogWindow) {
            ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main_) != FALSE; }));
        }
    }
    // The display's keyboard with one of the dialer's windows (a menu's holder, a box).
    bool KeysWithTheDialer() const { return test::DisplayFocusOnOneOf(dialer_->Windows()); }
    // The right button's menu on the tray icon, open, drawn and with the display's keyboard.
    void OpenTheTrayMenu() {
        ASSERT_TRUE(test::DisplayClick(TrayIcon(), 3));
        ASSERT_TRUE(WaitUntil([&] { return ShownMenu() && MenuRows(ShownMenu()).size() == 4; })) << "a menu";
        ASSERT_TRUE(WaitUntil([&] { return KeysWithTheDialer(); })) << "the display's keyboard with the dialer";
    }
    // The main window hidden by its minimise button, which leaves the focus on the window itself.
    void MinimiseToTheTray() {
        RECT bar{};
        GetClientRect(main_, &bar);
        ClickTheTitleBar(); // elsewhere first: two quick clicks on the button would be a double click on the bar
        ASSERT_TRUE(test::DisplayClick(test::OnScreen(main_, bar.right - 15 - 2 * 21, 17)));
        ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(main_); })) << "in the tray";
    }
    // "总在最前面", the last row of the log window's own menu on its title bar, clicked.
    void ClickAlwaysOnTop(HWND log) {
        ASSERT_TRUE(test::DisplayClick(test::OnScreen(log, 200, 12), 3));
        HWND menu = nullptr;
        std::vector<std::pair<LONG, LONG>> rows;
        ASSERT_TRUE(WaitUntil([&] {
            menu = ShownMenu();
            if (menu) rows = MenuRows(menu);
            return rows.size() == 3; // "移动", "关闭", "总在最前面"
        }));
        RECT place{};
        GetWindowRect(menu, &place);
        ASSERT_TRUE(test::DisplayClick({(place.left + place.right) / 2, (rows[2].first + rows[2].second) / 2}));
        ASSERT_TRUE(WaitUntil([&] { return ShownMenu() == nullptr; }));
    }
    // The main window in front with the keyboard, by a click on its title bar.
    void ClickTheTitleBar() {
        ASSERT_TRUE(test::DisplayClick(test::OnScreen(main_, 160, 20)));
        ASSERT_TRUE(WaitUntil([&] { return HasKeyboard(main_); }));
    }
    // The window is in front of the dialer's with the keyboard, the system's and the display's, and Tab typed on
    // the display moves its focus on to one of its controls.
    void ExpectTheKeysWith(HWND window) {
        ASSERT_TRUE(WaitUntil([&] { return FrontWindow() == window && HasKeyboard(window); }))
            << "in front: " << TitleOf(FrontWindow()) << ", foreground: " << TitleOf(GetForegroundWindow());
        ASSERT_TRUE(WaitUntil([&] { return test::DisplayFocusOn(window); })) << "the display's keyboard";
        const HWND before = FocusOf(window);
        ASSERT_TRUE(test::DisplayKey("Tab"));
        EXPECT_TRUE(WaitUntil([&] {
            const HWND now = FocusOf(window);
            return now != before && IsChild(window, now) && HasKeyboard(window);
        })) << "Tab reaches it";
    }
    // The user's key (Shift, which does nothing) on the window of the dialer with the display's keyboard, as the user
    // works in a window before going to another program.
    void KeyOnTheDialer() {
        ASSERT_TRUE(WaitUntil([&] { return KeysWithTheDialer(); })) << "the display's keyboard with the dialer";
        ASSERT_TRUE(test::DisplayKey("Shift_L"));
    }
    // The log window's "添 加" clicked on the display: the hand entry it opens.
    HWND OpenHandEntry(HWND log) {
        const std::vector<HWND> buttons = LogButtons(log);
        EXPECT_EQ(buttons.size(), 4u);
        if (buttons.size() != 4u) return nullptr;
        EXPECT_TRUE(test::DisplayClick(test::CentreOf(buttons[1])));
        return dialer_->WaitForWindow(L"添加数据", true);
    }
};

// The window hidden by its minimise button, which leaves the focus on the window itself, and brought back from
// the tray: it comes in front with the display's keyboard.
TEST_F(OnTheDisplay, TheWindowTheTrayBringsBackTakesTheKeys) {
    for (Back way : {Back::Setup, Back::TrayIcon, Back::SecondStart}) {
        SCOPED_TRACE(NameOf(way));
        MinimiseToTheTray();
        ComeBack(way);
        ExpectTheKeysWith(main_);
    }
    Exit();
}

// A box over the main window in front, answered by Enter or by a click: the main window takes the keyboard back,
// from the monitor's "ERROR" (a system box) as from a failed dial's "提示".
TEST_F(OnTheDisplay, ABoxAnsweredGivesTheKeysBackToTheWindowItCameFrom) {
    for (bool systemBox : {true, false}) {
        for (bool byClick : {false, true}) {
            SCOPED_TRACE(::testing::Message() << (systemBox ? "\"ERROR\"" : "\"提示\"") << (byClick ? ", a click" : ", Enter"));
            ClickTheTitleBar();
            HWND box = nullptr;
            if (systemBox) {
                ASSERT_TRUE(rasline::ChangeState(statePath_,
                                                 [](platform::LineState& state) { state.enumConnectionsError = 610; }));
                box = dialer_->WaitForWindow(L"Tarvolin", true);
                // the drop (of no line) goes with the next call on the line
                ASSERT_TRUE(rasline::ChangeState(statePath_, [](platform::LineState& state) {
                    state.enumConnectionsError = 0;
                    state.dropNow = true;
                }));
            } else {
                AnswerDials(691);
                ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(ComConnect()) != FALSE; }));
                ASSERT_TRUE(test::DisplayClick(test::CentreOf(ComConnect())));
                box = dialer_->WaitForWindow(L"提示", true);
            }
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(WaitUntil([&] { return HasKeyboard(box); }));
            if (byClick) {
                HWND button = systemBox ? GetDlgItem(box, IDOK) : nullptr;
                for (HWND shown : ChildrenOfSize(box, L"TarvolinUserControl", 81, 25))
                    if (IsWindowVisible(shown)) button = shown;
                ASSERT_NE(button, nullptr);
                ASSERT_TRUE(test::DisplayClick(test::CentreOf(button)));
            } else {
                ASSERT_TRUE(test::DisplayKey("Return"));
            }
            ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); })) << "answered";
            ExpectTheKeysWith(main_);
            // "ERROR" is told once for a run of failed reads: the next box waits for a read that succeeds
            if (systemBox) {
                ASSERT_TRUE(WaitUntil([&] { return !Line().dropNow; })) << "the line read again";
            }
        }
    }
    Exit();
}

// Each right click on the tray icon opens the menu, and it stays open, also while the main window holds the
// foreground; the menu takes the Escape key as it takes a click elsewhere.
TEST_F(OnTheDisplay, EveryRightClickOnTheTrayIconOpensTheMenu) {
    const POINT icon = TrayIcon();
    const POINT elsewhere{GetSystemMetrics(SM_CXSCREEN) - 10, GetSystemMetrics(SM_CYSCREEN) - 10};
    for (int click = 1; click <= 20; ++click) {
        SCOPED_TRACE(::testing::Message() << "right click " << click);
        if (click % 2) ClickTheTitleBar();
        ASSERT_TRUE(test::DisplayClick(icon, 3));
        EXPECT_TRUE(WaitUntil([&] { return ShownMenu() != nullptr; }, 5000)) << "a menu";
        EXPECT_TRUE(HoldsFor(200, [&] { return ShownMenu() != nullptr; })) << "that stays open";
        ASSERT_TRUE(click % 2 ? test::DisplayKey("Escape") : test::DisplayClick(elsewhere));
        ASSERT_TRUE(WaitUntil([&] { return ShownMenu() == nullptr; })) << "closed";
    }
    Exit();
}

// The main window hidden to the tray by its close button, minimised to it, or shown and in front: each right click
// on the tray icon opens a menu that takes the display's keys. Escape closes it; Down three times (past "连接网络"
// and "断开网络", one of them greyed) and Enter pick "时间统计", which opens the log window; the access letter S picks
// "软件设置", which brings the main window back. Each state meets the first right click after a start, and right
// clicks after others.
TEST_F(OnTheDisplay, EveryTrayMenuTakesTheKeysWhetherTheWindowIsHiddenMinimisedOrShown) {
    enum class State { Hidden, Minimised, Shown };
    enum class Keys { Escape, DownAndEnter, AccessLetter };
    static const char* const kStates[] = {"hidden", "minimised", "shown"};
    static const char* const kKeys[] = {"Escape", "Down and Enter", "S"};
    const struct {
        State state;
        std::vector<Keys> keys; // the first after the start
    } starts[] = {
        {State::Hidden, {Keys::Escape, Keys::DownAndEnter, Keys::AccessLetter}},
        {State::Minimised, {Keys::DownAndEnter, Keys::AccessLetter, Keys::Escape}},
        {State::Shown, {Keys::AccessLetter, Keys::Escape, Keys::DownAndEnter}},
    };
    bool started = true; // by the fixture
    for (const auto& start : starts) {
        if (!started) Start();
        started = false;
        for (std::size_t click = 0; click < start.keys.size(); ++click) {
            const Keys keys = start.keys[click];
            SCOPED_TRACE(::testing::Message() << "the window " << kStates[static_cast<int>(start.state)] << ", "
                                              << kKeys[static_cast<int>(keys)] << ", right click " << click + 1);
            if (start.state == State::Shown) {
                if (!IsWindowVisible(main_)) ComeBack(Back::TrayIcon);
                // two clicks on the bar close together would be a double click
                if (!HasKeyboard(main_) || !test::DisplayFocusOn(main_)) ClickTheTitleBar();
            } else if (IsWindowVisible(main_)) {
                if (start.state == State::Hidden) HideToTray();
                if (start.state == State::Minimised) MinimiseToTheTray();
            }
            const bool shown = IsWindowVisible(main_) != FALSE;
            OpenTheTrayMenu();
            switch (keys) {
            case Keys::Escape:
                ASSERT_TRUE(test::DisplayKey("Escape"));
                ASSERT_TRUE(WaitUntil([&] { return ShownMenu() == nullptr; })) << "closed";
                EXPECT_EQ(IsWindowVisible(main_) != FALSE, shown);
                if (!shown) {
                    EXPECT_TRUE(WaitUntil([&] { return VisibleWindows(*dialer_).empty(); })) << "nothing in sight";
                }
                break;
            case Keys::DownAndEnter: {
                for (const char* key : {"Down", "Down", "Down", "Return"})
                    ASSERT_TRUE(test::DisplayKey(key));
                ASSERT_TRUE(WaitUntil([&] { return ShownMenu() == nullptr; })) << "closed";
                HWND log = LogWindow();
                ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(log) != FALSE; })) << "the log window";
                ExpectTheKeysWith(log);
                CloseLogWindow(log);
                break;
            }
            case Keys::AccessLetter:
                ASSERT_TRUE(test::DisplayKey("s"));
                ASSERT_TRUE(WaitUntil([&] { return ShownMenu() == nullptr; })) << "closed";
                ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main_) != FALSE; })) << "the main window";
                ExpectTheKeysWith(main_);
                break;
            }
        }
        Exit();
    }
}

// Another program's window, in the harness's prefix as the dialer is: Wine's notepad.
class AnotherProgram {
public:
    AnotherProgram()
        : process_(SystemProgram(L"notepad.exe")),
          aside_(CreateWindowExW(0, L"EDIT", L"一旁", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 900, 150, 200, 100, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr)) {
        WaitUntil([&] {
            for (HWND window : process_.Windows())
                if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == nullptr) window_ = window;
            return window_ != nullptr;
        });
    }
    ~AnotherProgram() { DestroyWindow(aside_); }
    AnotherProgram(const AnotherProgram&) = delete;
    AnotherProgram& operator=(const AnotherProgram&) = delete;

    HWND Window() const { return window_; }
    // Placed where the rectangle is, on the display too, where its title bar is clicked next (it starts where the
    // last one was closed).
    bool Place(const RECT& place) const {
        SetWindowPos(window_, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return WaitUntil([&] { return test::DisplayPlaces(window_, place); });
    }
    // Clicked on its title bar, as the user brings it forward: it takes the foreground and the display's keyboard.
    // Already the foreground (the system handed it over as a box of the dialer went, while the display's keyboard
    // went to the screen with the box), it takes the keyboard only as it is activated again: a window of the test
    // aside is clicked first.
    bool ClickItsTitleBar() const {
        if (GetForegroundWindow() == window_ && !test::DisplayFocusOn(window_)) {
            RECT aside{};
            GetWindowRect(aside_, &aside);
            if (!test::DisplayClick({aside.right - 60, aside.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 2}) ||
                !WaitUntil([&] { return GetForegroundWindow() == aside_; }))
                return false;
        }
        RECT place{};
        GetWindowRect(window_, &place);
        // each click a little aside from the one before: two on one spot in quick succession would be a double
        // click, which maximises it
        clicks_ ^= 1;
        return test::DisplayClick({place.right - 80 - 40 * clicks_, place.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 2}) &&
               WaitUntil([&] { return GetForegroundWindow() == window_ && test::DisplayFocusOn(window_); });
    }

private:
    static std::wstring SystemProgram(const wchar_t* name) {
        wchar_t system[MAX_PATH];
        const UINT length = GetSystemDirectoryW(system, MAX_PATH);
        return std::wstring(system, length) + L"\\" + name;
    }

    DialerProcess process_;
    HWND aside_;
    HWND window_ = nullptr;
    mutable LONG clicks_ = 0;
};

// "ERROR" (a connection list that cannot be read) and the log's "错误提示" (a record that cannot be stored), coming
// while nothing of the dialer is in sight: over its tray menu open, or while another program is in front. The box
// takes the display's keys at once, and the user's Enter or Escape on the display answers it.
TEST_F(OnTheDisplay, ABoxOverTheTrayMenuOrOverAnotherProgramTakesTheKeys) {
    AnotherProgram other;
    ASSERT_NE(other.Window(), nullptr);
    ASSERT_TRUE(other.Place({300, 150, 800, 450})); // clear of the tray, at the top left
    for (Kind kind : {Kind::List, Kind::Log}) {
        for (bool overTheMenu : {true, false}) {
            for (const char* key : {"Return", "Escape"}) {
                SCOPED_TRACE(::testing::Message() << (kind == Kind::Log ? "the log's box" : "\"ERROR\"")
                                                  << (overTheMenu ? ", over the tray menu" : ", over another program")
                                                  << ", " << key);
                if (IsWindowVisible(main_)) HideToTray();
                ASSERT_TRUE(other.ClickItsTitleBar());
                if (overTheMenu) OpenTheTrayMenu();
                HWND box = OpenedBox(kind);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(ShownMenu(), nullptr) << "the menu closed for it";
                EXPECT_FALSE(IsWindowVisible(main_));
                ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == box && test::DisplayFocusOn(box); }))
                    << "foreground: " << TitleOf(GetForegroundWindow());
                ASSERT_TRUE(test::DisplayKey(key));
                ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); })) << "answered";
                EndTheRun(kind);
            }
        }
    }
    Exit();
}

// The hand entry open over the log window, and the log window's "总在最前面" set, then cleared: the hand entry is
// topmost exactly while the log window is. Another program's window clicked then stays under the hand entry while
// the log window is topmost, and comes over it once the log window is not.
TEST_F(OnTheDisplay, TheHandEntryIsTopmostExactlyWhileTheLogWindowIs) {
    HWND log = OpenLogWindow();
    ASSERT_NE(log, nullptr);
    HWND entry = OpenHandEntry(log);
    ASSERT_NE(entry, nullptr);
    ExpectTheKeysWith(entry);

    // over the hand entry's right half and beyond the dialer's windows, where its title bar is clicked
    AnotherProgram other;
    ASSERT_NE(other.Window(), nullptr);
    RECT entryPlace{};
    GetWindowRect(entry, &entryPlace);
    LONG right = entryPlace.right;
    for (HWND window : VisibleWindows(*dialer_)) {
        RECT place{};
        GetWindowRect(window, &place);
        right = std::max(right, place.right);
    }
    ASSERT_TRUE(other.Place(
        {(entryPlace.left + entryPlace.right) / 2, entryPlace.top + 20, right + 200, entryPlace.bottom + 20}));
    for (bool topmost : {true, false}) {
        SCOPED_TRACE(topmost ? "\"总在最前面\" set" : "\"总在最前面\" cleared");
        ClickAlwaysOnTop(log);
        ASSERT_TRUE(WaitUntil([&] { return IsTopmost(log) == topmost; }));
        EXPECT_TRUE(WaitUntil([&] { return IsTopmost(entry) == topmost && Above(entry, log); }))
            << "the hand entry " << (IsTopmost(entry) ? "topmost" : "not topmost");
        ASSERT_TRUE(other.ClickItsTitleBar());
        if (topmost) {
            EXPECT_TRUE(HoldsFor(300, [&] { return Above(entry, other.Window()); })) << "under the hand entry";
        } else {
            EXPECT_TRUE(WaitUntil([&] { return Above(other.Window(), entry); })) << "over the hand entry";
        }
        ASSERT_TRUE(test::DisplayClick(test::OnScreen(log, 200, 12))); // the log window's title bar: back in front
        ASSERT_TRUE(WaitUntil([&] { return HasKeyboard(log) && Above(entry, other.Window()); }));
    }
    PostMessageW(entry, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(entry) || !IsWindowVisible(entry); }));
    // the log window takes the keyboard back, in front of the other program, where its exit is clicked
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(log) && HasKeyboard(log) && Above(log, other.Window()); }));
    CloseLogWindow(log);
    Exit();
}

// The log window minimised, as its taskbar button does, while it holds the main window: each way back restores
// it in front of the main window, with the keyboard.
TEST_F(OnTheDisplay, AMinimisedLogWindowComesBackInFrontWithTheKeys) {
    HWND log = OpenLogWindow();
    ASSERT_NE(log, nullptr);
    for (Back way : {Back::TrayIcon, Back::LogWindow, Back::SecondStart}) {
        SCOPED_TRACE(NameOf(way));
        PostMessageW(log, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        ASSERT_TRUE(WaitUntil([&] { return IsIconic(log) != FALSE; }));
        ComeBack(way);
        EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(log) && !IsIconic(log); })) << "restored";
        ExpectTheKeysWith(log);
        // each window of the chain goes on top in turn, the one beneath first, as the window comes forward
        EXPECT_TRUE(WaitUntil([&] { return Above(log, main_); }));
        EXPECT_FALSE(IsWindowEnabled(main_));
    }
    CloseLogWindow(log);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(main_) != FALSE; }));
    Exit();
}

// Another program's window over the dialer's, and each way back with the hand entry or "ERROR" up over the log
// window: every window of the dialer beneath the one in front comes over the other program on the screen, in its
// order, and the one in front takes the keys.
TEST_F(OnTheDisplay, EachWayBackBringsTheWindowsBeneathOverAnotherProgramOnTheScreen) {
    HWND log = OpenLogWindow();
    ASSERT_NE(log, nullptr);
    AnotherProgram other;
    ASSERT_NE(other.Window(), nullptr);
    // aside, and clear of the window of the test's own that it clicks first: the dialer's windows clear to click
    const RECT aside{700, 700, 1100, 950};
    RECT over{150, 280, 880, 950}; // over all three, clear of the tray
    ASSERT_TRUE(other.Place(aside));
    for (bool box : {false, true}) {
        HWND front = nullptr;
        if (box) {
            ASSERT_TRUE(test::DisplayClick(test::OnScreen(log, 200, 12))); // its title bar: "ERROR" stands over it
            ASSERT_TRUE(WaitUntil([&] { return HasKeyboard(log); }));
            front = OpenedBox(Kind::List);
        } else {
            ASSERT_TRUE(test::DisplayClick(test::CentreOf(LogButtons(log).at(1)))); // "添 加"
            front = dialer_->WaitForWindow(L"添加数据", true);
        }
        ASSERT_NE(front, nullptr);
        KeyOnTheDialer();
        // its title bar, where it is clicked, right of the dialer's windows
        for (HWND window : VisibleWindows(*dialer_)) {
            RECT place{};
            GetWindowRect(window, &place);
            over.right = std::max(over.right, std::min<LONG>(place.right + 200, GetSystemMetrics(SM_CXSCREEN) - 10));
        }
        ASSERT_TRUE(other.Place(over));
        // not a second start: the system activates the other program as the second copy's box goes, and its
        // raise of itself, handled late, can reach the display after the dialer's, which the dialer cannot see
        const std::vector<Back> ways = box ? std::vector<Back>{Back::TrayIcon, Back::Setup}
                                           : std::vector<Back>{Back::TrayIcon, Back::Setup, Back::LogWindow};
        for (Back way : ways) {
            SCOPED_TRACE(::testing::Message() << (box ? "\"ERROR\"" : "the hand entry") << ", " << NameOf(way));
            ASSERT_TRUE(other.ClickItsTitleBar());
            ASSERT_TRUE(WaitUntil([&] {
                return test::DisplayStacks({other.Window(), front, log, main_});
            })) << "the other program over the dialer";
            ComeBack(way);
            EXPECT_TRUE(WaitUntil([&] {
                return test::DisplayStacks({front, log, main_, other.Window()});
            })) << "on the screen, each over the one it stands on";
            EXPECT_TRUE(WaitUntil([&] { return HasKeyboard(front) || (!box && HasKeyboard(log)); }))
                << "foreground: " << TitleOf(GetForegroundWindow());
            KeyOnTheDialer();
        }
        ASSERT_TRUE(other.Place(aside));
        if (box) {
            ASSERT_TRUE(AnswerWithEnter(front));
            EndTheRun(Kind::List);
        } else {
            PostMessageW(front, WM_CLOSE, 0, 0);
            ASSERT_TRUE(WaitUntil([&] { return !IsWindow(front) || !IsWindowVisible(front); }));
        }
    }
    CloseLogWindow(log);
    Exit();
}

// The main window held by the log window: the log window covered by another program or minimised, and the hand
// entry or the log's "错误提示" minimised from outside (as a taskbar does). A press on the main window, a click on
// the minimised strip and each way back bring the window in front forward, restored, over the other program on the
// screen, with the keys.
TEST_F(OnTheDisplay, APressOnTheHeldMainWindowAndEveryWayBackRestoreTheWindowInFront) {
    enum class Front { LogCovered, LogMinimised, HandEntry, Box };
    enum class By { PressOnMain, Strip, TrayIcon, Setup, LogWindow, SecondStart };
    static const char* const kFronts[] = {"the log window covered", "the log window minimised",
                                          "the hand entry minimised", "\"错误提示\" minimised"};
    static const char* const kBys[] = {"a press on the main window",
                                       "a click on its strip",
                                       "the tray icon",
                                       "\"软件设置\"",
                                       "\"时间统计\"",
                                       "a second start"};
    const struct {
        Front front;
        std::vector<By> ways;
    } cases[] = {
        {Front::LogCovered, {By::PressOnMain}},
        {Front::LogMinimised, {By::PressOnMain, By::Strip, By::TrayIcon}},
        {Front::HandEntry, {By::PressOnMain, By::Strip, By::TrayIcon, By::Setup, By::LogWindow, By::SecondStart}},
        {Front::Box, {By::PressOnMain, By::Strip, By::TrayIcon, By::Setup, By::LogWindow, By::SecondStart}},
    };
    HWND log = OpenLogWindow();
    ASSERT_NE(log, nullptr);
    ExpectTheKeysWith(log); // the user's key reaches it before the user goes to another program
    // the log window above the main window, which stays in sight below it
    SetWindowPos(log, nullptr, 300, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(WaitUntil([&] {
        RECT place{};
        GetWindowRect(log, &place);
        return place.left == 300 && place.top == 20;
    }));
    AnotherProgram other;
    ASSERT_NE(other.Window(), nullptr);
    // over the log window, clear of the main window, the tray and the window of the test's own that it clicks first
    ASSERT_TRUE(other.Place({250, 10, 1100, 400}));
    for (const auto& each : cases) {
        HWND front = log;
        if (each.front == Front::HandEntry) {
            ASSERT_TRUE(test::DisplayClick(test::CentreOf(LogButtons(log).at(1)))); // "添 加"
            front = dialer_->WaitForWindow(L"添加数据", true);
        } else if (each.front == Front::Box) {
            front = OpenedBox(Kind::Log);
        }
        ASSERT_NE(front, nullptr);
        if (front != log) KeyOnTheDialer();
        for (By by : each.ways) {
            SCOPED_TRACE(::testing::Message()
                         << kFronts[static_cast<int>(each.front)] << ", " << kBys[static_cast<int>(by)]);
            ASSERT_TRUE(other.ClickItsTitleBar());
            if (each.front != Front::LogCovered) {
                ShowWindow(front, SW_MINIMIZE);
                ASSERT_TRUE(WaitUntil([&] { return IsIconic(front) != FALSE; }));
            }
            switch (by) {
            case By::PressOnMain:
                ASSERT_TRUE(test::DisplayClick(test::OnScreen(main_, 160, 110)));
                break;
            case By::Strip:
                ASSERT_TRUE(test::DisplayClick(test::CentreOf(front)));
                break;
            case By::TrayIcon:
                ComeBack(Back::TrayIcon);
                break;
            case By::Setup:
                ComeBack(Back::Setup);
                break;
            case By::LogWindow:
                ComeBack(Back::LogWindow);
                break;
            case By::SecondStart:
                ComeBack(Back::SecondStart);
                break;
            }
            EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(front) && !IsIconic(front); })) << "restored";
            EXPECT_TRUE(WaitUntil([&] {
                return test::DisplayStacks({front, other.Window()});
            })) << "over the other program on the screen";
            EXPECT_TRUE(WaitUntil([&] { return HasKeyboard(front) || (front != log && HasKeyboard(log)); }))
                << "foreground: " << TitleOf(GetForegroundWindow());
            EXPECT_FALSE(IsWindowEnabled(main_)) << "still held";
            KeyOnTheDialer();
        }
        if (each.front == Front::Box) {
            ASSERT_TRUE(AnswerWithEnter(front));
            EndTheRun(Kind::Log);
        } else if (each.front == Front::HandEntry) {
            PostMessageW(front, WM_CLOSE, 0, 0);
            ASSERT_TRUE(WaitUntil([&] { return !IsWindow(front) || !IsWindowVisible(front); }));
        }
    }
    CloseLogWindow(log);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(main_) != FALSE; }));
    Exit();
}

// The hand entry has no taskbar button: it stands in front of the log window it came from, which stands in front
// of the main window, whatever raises them: a click on the log window, the ways that bring the main window
// forward, the log window's "总在最前面"; and a box it opens stands in front of all three.
TEST_F(OnTheDisplay, TheHandEntryStaysInFrontOfTheWindowsItCameFrom) {
    HWND log = OpenLogWindow();
    ASSERT_NE(log, nullptr);
    const std::vector<HWND> buttons = LogButtons(log);
    ASSERT_EQ(buttons.size(), 4u);
    HWND entry = OpenHandEntry(log);
    ASSERT_NE(entry, nullptr);
    ExpectTheKeysWith(entry);
    const auto inOrder = [&] { return Above(entry, log) && Above(log, main_); };

    // a row's place of the grid, left of the hand entry standing over the grid's middle
    const std::vector<HWND> grid = ChildrenOfSize(log, L"SysListView32", 530, 270);
    ASSERT_EQ(grid.size(), 1u);
    ASSERT_TRUE(test::DisplayClick(test::OnScreen(grid.front(), 20, 60)));
    EXPECT_TRUE(WaitUntil([&] { return HasKeyboard(log); })) << "the log window takes the keys";
    EXPECT_TRUE(HoldsFor(300, inOrder)) << "under the hand entry still";

    for (Back way : {Back::TrayIcon, Back::Setup, Back::SecondStart, Back::LogWindow}) {
        SCOPED_TRACE(NameOf(way));
        ComeBack(way);
        // the keys with the one of the two that was active last
        EXPECT_TRUE(WaitUntil([&] { return inOrder() && (HasKeyboard(log) || HasKeyboard(entry)); }))
            << "in front: " << TitleOf(FrontWindow()) << ", foreground: " << TitleOf(GetForegroundWindow());
        EXPECT_EQ(FrontWindow(), entry);
    }
    ASSERT_TRUE(test::DisplayClick(test::CentreOf(buttons[1])));
    ExpectTheKeysWith(entry);
    const std::vector<HWND> windows = dialer_->Windows();
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(), [](HWND w) { return TitleOf(w) == L"添加数据"; }), 1)
        << "the same hand entry";

    ClickAlwaysOnTop(log);
    ASSERT_TRUE(WaitUntil([&] { return IsTopmost(log); }));
    EXPECT_TRUE(WaitUntil(inOrder)) << "the hand entry over the log window made topmost";

    // the hand entry's box: "添 加" while the log cannot be opened
    const std::wstring path = LogPath(folder_), away = path + L".away";
    ASSERT_TRUE(MoveFileW(path.c_str(), away.c_str()));
    const std::vector<HWND> entryButtons = ChildrenOfSize(entry, L"TarvolinUserControl", 73, 25); // "添 加", "取 消"
    ASSERT_EQ(entryButtons.size(), 2u);
    ASSERT_TRUE(test::DisplayClick(test::CentreOf(entryButtons[0])));
    HWND box = dialer_->WaitForWindow(L"错误提示", true);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return HasKeyboard(box) && Above(box, entry) && inOrder(); }))
        << "in front: " << TitleOf(FrontWindow());
    ASSERT_TRUE(test::DisplayKey("Return"));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }));
    ASSERT_TRUE(MoveFileW(away.c_str(), path.c_str()));
    ExpectTheKeysWith(entry);

    PostMessageW(entry, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(entry) || !IsWindowVisible(entry); }));
    CloseLogWindow(log);
    Exit();
}

// A box of the dialer that opens while the user drags one of its windows or has one of its menus open, all of it
// the display's own input, which a pointer held by a menu or by the system's move loop keeps from the box: the drag
// or the menu ends before the box shows, the window stays where the user left it, the display's pointer is free,
// and one click answers the box, the next does what it says.
class BoxesOverDrags : public OnTheDisplay {
protected:
    RECT PlaceOf(HWND window) {
        RECT place{};
        GetWindowRect(window, &place);
        return place;
    }
    // The monitor's "ERROR": the connection list cannot be read for as long as it takes the box to show.
    HWND ErrorBox() {
        EXPECT_TRUE(
            rasline::ChangeState(statePath_, [](platform::LineState& state) { state.enumConnectionsError = 610; }));
        HWND box = dialer_->WaitForWindow(L"Tarvolin", true);
        EXPECT_TRUE(
            rasline::ChangeState(statePath_, [](platform::LineState& state) { state.enumConnectionsError = 0; }));
        return box;
    }
    // The left button pressed at the point and the pointer moved with it, until the system's move runs (a title
    // bar) or the window grows (a grip): the place then.
    RECT DragUnderWay(HWND window, POINT grab, bool titleBar) {
        const RECT start = PlaceOf(window);
        EXPECT_TRUE(test::DisplayPressAt(grab));
        EXPECT_TRUE(test::DisplayMoveTo({grab.x + 20, grab.y + (titleBar ? 5 : 0)}));
        if (titleBar) {
            EXPECT_TRUE(WaitUntil([&] { return MovingOrSizing(window); })) << "the system's move runs";
        }
        EXPECT_TRUE(test::DisplayMoveTo({grab.x + 40, grab.y + (titleBar ? 30 : 0)}));
        EXPECT_TRUE(WaitUntil([&] {
            const RECT now = PlaceOf(window);
            return titleBar ? now.left > start.left && now.top > start.top : now.right > start.right;
        })) << "the window follows the drag";
        // to the pointer's last place: the place holds still
        RECT place = PlaceOf(window);
        EXPECT_TRUE(WaitUntil([&] {
            const RECT before = std::exchange(place, PlaceOf(window));
            return EqualRect(&before, &place) && HoldsFor(200, [&] {
                       const RECT now = PlaceOf(window);
                       return EqualRect(&now, &place) != FALSE;
                   });
        }));
        return place;
    }
    // A box in sight: nothing beneath it holds the mouse, the window stays put under the pointer still held and
    // moving, and once the button is up the display gives the pointer to anyone who asks.
    void ExpectNothingBeneath(HWND box, HWND window, POINT pointer, const RECT& placed) {
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(MovingOrSizing(window)) << "the system's move ended";
        EXPECT_EQ(ShownMenu(), nullptr) << "the menu closed";
        EXPECT_TRUE(test::DisplayMoveTo({pointer.x + 30, pointer.y + 20}));
        EXPECT_TRUE(test::DisplayRelease());
        EXPECT_TRUE(test::DisplayPointerFree()) << "the display's pointer is free";
        const RECT now = PlaceOf(window);
        EXPECT_TRUE(EqualRect(&now, &placed))
            << "where the drag left it: " << now.left << "," << now.top << " " << now.right << " for " << placed.left
            << "," << placed.top << " " << placed.right;
    }
    // One click on the box's button answers it.
    void AnswerWithAClick(HWND box) {
        HWND button = GetDlgItem(box, IDOK);                                   // a system box's
        for (HWND shown : ChildrenOfSize(box, L"TarvolinUserControl", 81, 25)) // the themed box's one button
            if (IsWindowVisible(shown)) button = shown;
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(test::DisplayClick(test::CentreOf(button)));
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }, 5000)) << "one click answers it";
    }
    // The next click, on the main window's minimise button, hides it to the tray; the tray icon brings it back.
    void MinimiseAndBringBack() {
        RECT bar{};
        GetClientRect(main_, &bar);
        ASSERT_TRUE(test::DisplayClick(test::OnScreen(main_, bar.right - 15 - 2 * 21, 17)));
        EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(main_); }, 5000)) << "the next click minimises";
        ComeBack(Back::TrayIcon);
    }
    POINT RightGrip() {
        RECT client{};
        GetClientRect(main_, &client);
        return test::OnScreen(main_, client.right - 3, client.bottom / 2);
    }
};

TEST_F(BoxesOverDrags, ADragOfATitleBarOrAGripEndsBeforeTheBoxShows) {
    enum class Drag { MainTitleBar, MainGrip, LogTitleBar };
    for (Drag drag : {Drag::MainTitleBar, Drag::MainGrip, Drag::LogTitleBar}) {
        SCOPED_TRACE(drag == Drag::MainTitleBar ? "the main window's title bar"
                     : drag == Drag::MainGrip   ? "the main window's right grip"
                                                : "the log window's title bar");
        ClickTheTitleBar();
        HWND window = main_;
        if (drag == Drag::LogTitleBar) {
            ASSERT_TRUE(
                test::DisplayClick(test::CentreOf(ChildrenOfSize(main_, L"TarvolinUserControl", 73, 22).at(0))));
            ASSERT_TRUE(
                WaitUntil([&] { return LogWindow() && IsWindowVisible(LogWindow()) && HasKeyboard(LogWindow()); }));
            window = LogWindow();
        }
        const bool titleBar = drag != Drag::MainGrip;
        const POINT grab = titleBar ? test::OnScreen(window, 100, 12) : RightGrip();
        const RECT placed = DragUnderWay(window, grab, titleBar);
        HWND box = ErrorBox();
        ExpectNothingBeneath(box, window, {grab.x + 40, grab.y}, placed);
        AnswerWithAClick(box);
        if (drag == Drag::LogTitleBar) {
            const std::vector<HWND> buttons = LogButtons(window);
            ASSERT_EQ(buttons.size(), 4u);
            ASSERT_TRUE(test::DisplayClick(test::CentreOf(buttons[3]))); // "退 出"
            EXPECT_TRUE(WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, 5000))
                << "the next click closes it";
            ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(main_) != FALSE; }));
            continue;
        }
        if (drag == Drag::MainGrip) {
            // the grip the box took the mouse from resizes at its next press and drag, the pointer's first
            // moves over it since
            const POINT again = RightGrip();
            ASSERT_TRUE(test::DisplayMoveTo({again.x, again.y - 10}));
            ASSERT_TRUE(test::DisplayPressAt(again));
            ASSERT_TRUE(test::DisplayMoveTo({again.x + 25, again.y}));
            EXPECT_TRUE(WaitUntil([&] { return PlaceOf(main_).right > placed.right; }, 5000)) << "it resizes";
            ASSERT_TRUE(test::DisplayRelease());
        }
        const RECT sized = PlaceOf(main_);
        MinimiseAndBringBack();
        const RECT back = PlaceOf(main_);
        EXPECT_EQ(back.right - back.left, sized.right - sized.left) << "the size the user left";
    }
    Exit();
}

// The frame's menu and the tray menu open when "ERROR" opens: the menu is gone as the box shows, and one click
// answers the box.
TEST_F(BoxesOverDrags, AnOpenMenuClosesBeforeTheBoxShows) {
    for (bool trayMenu : {false, true}) {
        SCOPED_TRACE(trayMenu ? "the tray menu" : "the frame's menu");
        ClickTheTitleBar();
        ASSERT_TRUE(test::DisplayClick(trayMenu ? TrayIcon() : test::OnScreen(main_, 200, 12), 3));
        ASSERT_TRUE(WaitUntil([&] { return ShownMenu() != nullptr; })) << "the menu";
        HWND box = ErrorBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(ShownMenu(), nullptr) << "closed as the box shows";
        EXPECT_TRUE(HoldsFor(300, [&] { return ShownMenu() == nullptr; })) << "and stays closed";
        EXPECT_TRUE(test::DisplayPointerFree()) << "the display's pointer is free";
        AnswerWithAClick(box);
    }
    Exit();
}

// The main window's drag ended by "ERROR", and the box dragged in turn when the log's box opens over it: both drags
// end, both boxes take one click each, and the main window stays where the user left it.
TEST_F(BoxesOverDrags, ASecondBoxOpenedWhileTheFirstIsDraggedEndsThatDragToo) {
    ClickTheTitleBar();
    const POINT grab = test::OnScreen(main_, 100, 12);
    const RECT placed = DragUnderWay(main_, grab, true);
    HWND first = ErrorBox();
    ExpectNothingBeneath(first, main_, {grab.x + 40, grab.y + 30}, placed);

    RECT frame = PlaceOf(first);
    POINT client{0, 0};
    ClientToScreen(first, &client);
    const POINT caption{frame.left + 40, (frame.top + client.y) / 2};
    const std::wstring log = LogPath(folder_), away = log + L".away";
    ASSERT_TRUE(MoveFileW(log.c_str(), away.c_str()));
    const RECT firstPlaced = DragUnderWay(first, caption, true);
    OutsidePeriodEnds();
    HWND second = dialer_->WaitForWindow(L"错误提示", true);
    ExpectNothingBeneath(second, first, {caption.x + 40, caption.y + 30}, firstPlaced);
    ASSERT_TRUE(MoveFileW(away.c_str(), log.c_str()));

    AnswerWithAClick(second);
    AnswerWithAClick(first);
    const RECT now = PlaceOf(main_);
    EXPECT_TRUE(EqualRect(&now, &placed)) << "the main window where its drag left it: " << now.left << "," << now.top
                                          << " for " << placed.left << "," << placed.top;
    MinimiseAndBringBack();
    Exit();
}

} // namespace
} // namespace tarvolin::e2e

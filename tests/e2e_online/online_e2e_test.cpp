// The online periods as a user meets them: the dialer under Wine on the simulated line, its usage log read
// back afterwards.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/settings/account_password.h"
#include "app/usagelog/usage_log.h"
#include "forms/settings.h"
#include "tests/e2e/dialer_process.h"
#include "tools/rasline/state_file.h"

namespace tarvolin::e2e {
namespace {

const std::wstring kMainCaption = L"Tarvolin v3.0.0906";

struct ChildSearch {
    std::vector<HWND> found;
};

BOOL CALLBACK CollectChild(HWND hwnd, LPARAM param) {
    reinterpret_cast<ChildSearch*>(param)->found.push_back(hwnd);
    return TRUE;
}

std::vector<HWND> Descendants(HWND window) {
    ChildSearch search;
    EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring ClassOf(HWND hwnd) {
    wchar_t name[64];
    return std::wstring(name, static_cast<std::size_t>(GetClassNameW(hwnd, name, 64)));
}

// The window's children of a class and a size in pixels (the prefix runs at 96 DPI), by left, then by
// top. The tab strip keeps every tab's controls in a band of its own, tab 0's on the page and tab k's
// k bands to the left, so the order tells them apart.
std::vector<HWND> ChildrenOfSize(HWND main, const std::wstring& className, LONG width, LONG height) {
    std::vector<HWND> found;
    for (HWND child : Descendants(main)) {
        RECT r;
        GetWindowRect(child, &r);
        if (ClassOf(child) == className && r.right - r.left == width && r.bottom - r.top == height)
            found.push_back(child);
    }
    std::sort(found.begin(), found.end(), [](HWND a, HWND b) {
        RECT ra, rb;
        GetWindowRect(a, &ra);
        GetWindowRect(b, &rb);
        return ra.left != rb.left ? ra.left < rb.left : ra.top < rb.top;
    });
    return found;
}

// Whether the condition holds at every look until the time is over.
template <class Condition> bool HoldsFor(DWORD milliseconds, Condition condition) {
    return !WaitUntil([&] { return !condition(); }, milliseconds);
}

// A left click as the mouse gives it, without activating anything.
void Click(HWND button) {
    PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
}

class OnlineEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        forms::DeleteSetting(L"Tarvolin", L"Other"); // no connect on open
        forms::SaveSetting(L"Tarvolin", L"Data", L"UserName", L"user01");
        forms::SaveSetting(L"Tarvolin", L"Data", L"PassWord", L"secret"); // a plain value stored earlier
        ASSERT_TRUE(CopyFileW(test::BesideTest(L"rasline\\rasapi32.dll").c_str(),
                              (folder_.Path() + L"\\rasapi32.dll").c_str(), FALSE));
        ASSERT_EQ(test::RunToEnd(test::BesideTest(L"MakeNetLogs.exe"), L"\"" + folder_.Path() + L"\""), 0);
        statePath_ = folder_.Path() + L"\\rasline.ini";
        WriteState("[line]\ndial-delay-ms=300\n[entry 宽带连接]\ndevice-type=PPPoE\n");
        SetEnvironmentVariableW(L"TARVOLIN_RASLINE", statePath_.c_str());

        dialer_ = std::make_unique<DialerProcess>(folder_.Exe());
        main_ = dialer_->WaitForWindow(kMainCaption, true);
        ASSERT_NE(main_, nullptr);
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

TEST_F(OnlineEndToEnd, ExitLogsTheOpenPeriodAndHangsUp) {
    Connect();
    Sleep(1200);
    Exit();
    EXPECT_EQ(Ends(), std::vector<std::wstring>{L"正常连接/软件退出"});
    EXPECT_FALSE(LineUp());
}

} // namespace
} // namespace tarvolin::e2e

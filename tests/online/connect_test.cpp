/*
 * Drives the online session against a simulated line and a recording view, checking what a
 * connect, a disconnect and a monitor tick leave behind. Connect opens a period tagged as the
 * user's, while a tick that finds a connection nobody dialled here opens an outside one. The
 * checks compare the messages shown, the accounts saved, the dial count and the state of the
 * period book.
 */
#include "tests/online/online_fixture.h"

namespace tarvolin::test {
namespace {

using app::DisconnectFrom;
using app::StartTag;
using Saved = std::vector<std::pair<std::wstring, std::wstring>>;

constexpr wchar_t kCheckFields[] = L"请检查是否建立宽带连接/帐号/密码!";

// In this order: every case but the last leaves no period and nothing dialled behind.
TEST_F(OnlineTest, ConnectActionMessagesAndTheAccountSaved) {
    struct Case {
        const wchar_t* entry;
        const wchar_t* user;
        const wchar_t* password;
        DWORD lineAnswers;
        Texts messages;
        std::uint32_t dials;
        DWORD lastDialResult;
        StartTag opens;
    };
    // The fourth case has the line answer 0 yet expects 623, so that result comes from the entry
    // name not being found; it has a message of its own, while 691 is shown as a number. The
    // successful case must stay last, because it leaves the line up and a period open.
    const Case cases[] = {
        {L"", L"user01", L"secret", 0, {kCheckFields}, 0, 0, StartTag::None},
        {kEntry, L"", L"secret", 0, {kCheckFields}, 0, 0, StartTag::None},
        {kEntry, L"user01", L"", 0, {kCheckFields}, 0, 0, StartTag::None},
        {L"没有这个", L"user01", L"secret", 0, {L"您所选用的宽带连接不存在!"}, 1, 623, StartTag::None},
        {kEntry, L"user02", L"secret", 691, {L"宽带连接错误,代码: 691 !"}, 1, 691, StartTag::None},
        {kEntry, L"user03", L"secret", 0, {}, 1, 0, StartTag::ByUser},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "user " << c.user << ", line answers " << c.lineAnswers);
        ras.line.state.dialResult = c.lineAnswers;
        view.entryName = c.entry;
        view.userName = c.user;
        view.password = c.password;
        view.messages.clear();
        view.doEvents = 0;
        savedAccounts.clear();
        // Dials() keeps counting across the cases, so each one is judged by the difference.
        const std::uint32_t dials = Dials();

        session.Connect();

        EXPECT_EQ(view.messages, c.messages);
        EXPECT_EQ(Dials() - dials, c.dials);
        EXPECT_EQ(session.LastDialResult(), c.lastDialResult);
        EXPECT_EQ(session.Book().Tag(), c.opens);
        EXPECT_EQ(session.HasDialled(), c.opens != StartTag::None);
        EXPECT_EQ(LineUp(), c.opens != StartTag::None);
        const bool checked = c.dials > 0; // past the field check: saved and pumped whatever the dial answered
        EXPECT_EQ(savedAccounts, (checked ? Saved{{c.user, c.password}} : Saved{}));
        EXPECT_EQ(view.doEvents, checked ? 1 : 0);
    }
    // The period opened by the last case is still open here; its start text has no leading zero in
    // month or day.
    EXPECT_EQ(session.Book().OnlineStartText(), L"2009-9-6 14:03:05");
}

// The line is up before Connect, so the period is opened without a dial and still counts as owned,
// unlike one that a monitor tick opens.
TEST_F(OnlineTest, ConnectWhileAConnectionIsUpDialsNothingAndOpensAPeriod) {
    ras.Connect(kEntry);
    session.Connect();
    EXPECT_EQ(Dials(), 0u);
    EXPECT_EQ(session.NetStatss(), L"正常连接/");
    EXPECT_TRUE(session.Book().OnlineOwned());
}

TEST_F(OnlineTest, TheMonitorFollowsTheLineOnEveryTick) {
    session.MonitorTick();
    EXPECT_EQ(view.connectEnabled, true);
    EXPECT_EQ(view.breakEnabled, false);
    EXPECT_EQ(view.offlinePictures, 1);

    session.Connect();
    session.MonitorTick();
    EXPECT_EQ(view.connectEnabled, false);
    EXPECT_EQ(view.breakEnabled, true);
    // Still 1 after a tick with the line up; the tick after the disconnect makes it 2.
    EXPECT_EQ(view.offlinePictures, 1);

    session.Disconnect(DisconnectFrom::Window);
    // Emptied so that the value checked next can only have been set by the tick that follows.
    view.connectEnabled.reset();
    session.MonitorTick();
    EXPECT_EQ(view.connectEnabled, true);
    EXPECT_EQ(view.offlinePictures, 2);
}

TEST_F(OnlineTest, AConnectionMadeOutsideOpensAnOutsidePeriod) {
    ras.Connect(kEntry);
    session.MonitorTick();
    EXPECT_EQ(session.Book().Tag(), StartTag::Outside);
    EXPECT_FALSE(session.Book().OnlineOwned());
    EXPECT_FALSE(session.HasDialled());
    // 3000 milliseconds must read as 3.0 seconds; had the second tick opened a new period, the
    // count would have begun again near 0.
    Advance(3000);
    session.MonitorTick(); // the same period goes on
    EXPECT_NEAR(session.OnlineElapsedSeconds(), 3.0, 1e-9);
    EXPECT_EQ(Dials(), 0u);
}

} // namespace
} // namespace tarvolin::test

#include "tests/online/online_fixture.h"

namespace tarvolin::test {
namespace {

using app::DisconnectFrom;
using app::StartTag;

class RedialTest : public OnlineTest {
protected:
    // Connected by the program with the re-dial on, then the line drops and the monitor notices it.
    void ConnectedThenDropped() {
        view.redial = true;
        session.Connect();
        RunFor(1000);
        Drop();
        Step();
        ASSERT_EQ(Ends(), Texts{L"正常连接/外部断开"});
    }
};

TEST_F(RedialTest, DialsOnceTheIntervalAfterTheDrop) {
    const struct {
        const wchar_t* interval;
        std::int64_t seconds;
    } cases[] = {{L"3秒", 3}, {L"5秒", 5}, {L"30秒", 30}, {L"2分钟", 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        OnlineRig rig;
        rig.view.redialInterval = c.interval;
        rig.view.redial = true;
        rig.session.Connect();
        rig.RunFor(1000);
        rig.Drop();
        rig.Step();
        const std::int64_t waited = rig.RunUntilDial(c.seconds * 1000 + 2000);
        EXPECT_GT(waited, (c.seconds - 1) * 1000);
        EXPECT_LE(waited, c.seconds * 1000);
        EXPECT_EQ(rig.Dials(), 2u);
        EXPECT_EQ(rig.session.NetStatss(), L"断线重拨/");
        EXPECT_TRUE(rig.session.Book().OnlineOwned());
        rig.RunFor(c.seconds * 3000);
        EXPECT_EQ(rig.Dials(), 2u);
        rig.Drop();
        rig.Step();
        EXPECT_EQ(rig.Ends(), (Texts{L"正常连接/外部断开", L"断线重拨/外部断开"}));
    }
}

TEST_F(RedialTest, AFailedTryIsNotRepeatedThatOutageFastOrSlow) {
    for (DWORD delayMs : {0u, 3000u}) {
        SCOPED_TRACE(delayMs);
        OnlineRig rig;
        rig.view.redial = true;
        rig.session.Connect();
        rig.Step();
        rig.ras.line.state.dialResult = 678;
        rig.ras.line.state.dialDelayMs = delayMs;
        rig.Drop();
        rig.Step();
        rig.RunFor(60000);
        EXPECT_EQ(rig.Dials(), 2u);
        EXPECT_EQ(rig.session.RedialFailures(), 1);
        EXPECT_EQ(rig.session.LastDialResult(), 678u);
        EXPECT_TRUE(rig.view.messages.empty());
    }
}

// Each reset of the count (here: ticking the re-dial box again) gives one more try; the failures count
// over the run, the message comes at the count's own number, and past it the re-dial stays off.
TEST_F(RedialTest, CountAndFailureMessage) {
    ConnectedThenDropped();
    ras.line.state.dialResult = 691;
    std::vector<int> failures;
    std::vector<std::size_t> messages;
    for (int outage = 0; outage < 6; ++outage) {
        session.ResetDropSeconds();
        RunFor(8000);
        failures.push_back(session.RedialFailures());
        messages.push_back(view.messages.size());
    }
    EXPECT_EQ(failures, (std::vector<int>{1, 2, 3, 4, 4, 4}));
    EXPECT_EQ(messages, (std::vector<std::size_t>{0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(view.messages, Texts{L"宽带连接错误,代码: 691 !"});
    EXPECT_EQ(Dials(), 1u + 4u);

    view.redialCount = L"5"; // raising the count brings the re-dial back, and a success clears the failures
    ras.line.state.dialResult = 0;
    session.ResetDropSeconds();
    RunFor(8000);
    EXPECT_EQ(session.NetStatss(), L"断线重拨/");
    EXPECT_EQ(session.RedialFailures(), 0);
}

TEST_F(RedialTest, NoRedialAfterTheUsersOrTheScheduledDisconnect) {
    enum class How { Window, TrayMenu, Scheduled };
    for (How how : {How::Window, How::TrayMenu, How::Scheduled}) {
        SCOPED_TRACE(static_cast<int>(how));
        OnlineRig rig;
        rig.view.redial = true;
        rig.session.Connect();
        rig.view.check3 = true;
        rig.view.breakAt = rig.NowPlus(how == How::Scheduled ? 2000 : 3600000);
        rig.RunFor(3000);
        if (how == How::Window) rig.session.Disconnect(DisconnectFrom::Window);
        if (how == How::TrayMenu) rig.session.Disconnect(DisconnectFrom::TrayMenu);
        ASSERT_EQ(rig.Records().size(), 1u);
        rig.RunFor(60000);
        EXPECT_EQ(rig.Dials(), 1u);
        EXPECT_FALSE(rig.LineUp());

        // the line's next period is followed as ever: its drop is dialled again
        rig.session.Connect();
        rig.Step();
        rig.Drop();
        rig.Step();
        rig.RunFor(6000);
        EXPECT_EQ(rig.Dials(), 3u);
        EXPECT_EQ(rig.session.NetStatss(), L"断线重拨/");
    }
}

TEST_F(RedialTest, CountTextsThatTurnTheRedialOff) {
    const struct {
        const wchar_t* text;
        bool dials;
    } cases[] = {{L"3", true},    {L" 3 ", true},  {L"0", true},    {L"99999999999", true}, {L"", false},
                 {L"abc", false}, {L"3次", false}, {L"3.5", false}, {L"-1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        OnlineRig rig;
        rig.view.redialCount = c.text;
        rig.view.redial = true;
        rig.session.Connect();
        rig.Step();
        rig.Drop();
        rig.Step();
        rig.RunFor(8000);
        EXPECT_EQ(rig.Dials(), c.dials ? 2u : 1u);
    }
}

TEST_F(RedialTest, OnlyWithTheBoxTickedAndAfterTheProgramHasConnected) {
    // an outside period only: the program has never connected
    view.redial = true;
    ras.Connect(kEntry);
    Step();
    Drop();
    Step();
    RunFor(8000);
    EXPECT_EQ(Ends(), Texts{L"外部连接/外部断开"});
    EXPECT_EQ(Dials(), 0u);

    // connected by the program, the box unticked
    view.redial = false;
    session.Connect();
    Step();
    Drop();
    Step();
    RunFor(8000);
    EXPECT_EQ(Dials(), 1u);

    // the connection found at the start counts as the program's; an outside period after it is re-dialled
    OnlineRig rig;
    rig.view.redial = true;
    rig.ras.Connect(kEntry);
    rig.session.AdoptConnectionAtLaunch();
    rig.Step();
    rig.Drop();
    rig.Step();
    rig.ras.Connect(kEntry);
    rig.RunFor(1000);
    rig.Drop();
    rig.RunFor(8000);
    EXPECT_EQ(rig.Ends(), (Texts{L"开机自启/外部断开", L"外部连接/外部断开"}));
    EXPECT_EQ(rig.Dials(), 1u);
    EXPECT_EQ(rig.session.NetStatss(), L"断线重拨/");
}

TEST_F(RedialTest, DropSecondsRunsOnPastTheShortRange) {
    ConnectedThenDropped();
    view.redial = false;
    for (int second = 0; second < 70000; ++second)
        session.CountDropSecond();
    view.redial = true;
    RunFor(6000); // a 16-bit count would have wrapped through 5 again
    EXPECT_EQ(session.DropSeconds(), 70006);
    EXPECT_EQ(Dials(), 1u);
}

} // namespace
} // namespace tarvolin::test

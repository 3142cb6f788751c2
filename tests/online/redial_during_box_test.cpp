#include "tests/online/online_fixture.h"

namespace tarvolin::test {
namespace {

// A box that a tick opens stays up past the re-dial's interval ("5秒", count 3) while the box's message
// loop runs the timers: the re-dial comes as it would without the box.
class RedialDuringBoxTest : public OnlineTest {
protected:
    // Connected by the program with the re-dial on.
    void Connected() {
        view.redial = true;
        session.Connect();
        RunFor(1000);
        ASSERT_TRUE(LineUp());
    }
    // The line drops; the tick that notices it is the one whose box stays up.
    void DropNoticed() {
        Drop();
        noticedAt_ = ras.line.now + 200;
        Step();
    }
    // Runs the timers, noting when each dial came, in milliseconds after the drop was noticed.
    void RunWatching(std::int64_t ms) {
        for (std::int64_t end = ras.line.now + ms; ras.line.now < end;) {
            const std::uint32_t before = Dials();
            Step();
            if (Dials() != before) dialsAt.push_back(ras.line.now - noticedAt_);
        }
    }
    // The box is up for 8 s, once.
    std::function<void()> BoxUpForEightSeconds() {
        return [this] {
            if (std::exchange(boxWasUp_, true)) return;
            RunWatching(8000);
            dialsInsideBox = dialsAt.size();
        };
    }
    void MoveLogAway() { ASSERT_TRUE(MoveFileW(logPath.c_str(), (logPath + L".away").c_str())); }
    // After the box the monitor follows the line at the next tick: the buttons, the tray picture and a
    // connection made outside the program.
    void ExpectFollowedAfterTheBox() {
        const bool up = LineUp();
        view.connectEnabled.reset();
        view.breakEnabled.reset();
        const int pictures = view.offlinePictures;
        Step();
        EXPECT_EQ(view.connectEnabled, !up);
        EXPECT_EQ(view.breakEnabled, up);
        EXPECT_EQ(view.offlinePictures, pictures + (up ? 0 : 1));
        if (up) return;
        ras.Connect(kEntry);
        Step();
        EXPECT_EQ(session.NetStatss(), L"外部连接/");
        EXPECT_EQ(view.connectEnabled, false);
    }

    std::vector<std::int64_t> dialsAt;
    std::size_t dialsInsideBox = 0;

private:
    std::int64_t noticedAt_ = 0;
    bool boxWasUp_ = false;
};

// "无法打开上网记录文件..." for the drop's record: the line comes back while the box is up, and once only.
TEST_F(RedialDuringBoxTest, TheLogsBoxDoesNotHoldTheRedialUp) {
    MoveLogAway();
    Connected();
    boxes.whileShown = BoxUpForEightSeconds();
    DropNoticed();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, L"错误提示");
    ASSERT_EQ(dialsInsideBox, 1u);
    EXPECT_GT(dialsAt[0], 4000);
    EXPECT_LE(dialsAt[0], 5000);
    EXPECT_TRUE(LineUp());
    EXPECT_EQ(session.NetStatss(), L"断线重拨/");
    RunWatching(20000);
    EXPECT_EQ(dialsAt.size(), 1u);
    ExpectFollowedAfterTheBox();
    EXPECT_TRUE(view.messages.empty());
}

// Every dial failing: the first try while the box is up, the next two each one interval after the one
// before, the message once, at the third; nothing after it, and the line is followed.
TEST_F(RedialDuringBoxTest, TriesThatFailBehindTheBoxKeepTheirIntervalAndCount) {
    MoveLogAway();
    Connected();
    ras.line.state.dialResult = 678;
    boxes.whileShown = BoxUpForEightSeconds();
    DropNoticed();
    ASSERT_EQ(dialsInsideBox, 1u);
    EXPECT_TRUE(view.messages.empty());
    RunWatching(40000);
    ASSERT_EQ(dialsAt.size(), 3u);
    EXPECT_GT(dialsAt[0], 4000);
    EXPECT_LE(dialsAt[0], 5000);
    for (std::size_t i = 1; i < dialsAt.size(); ++i) {
        EXPECT_GT(dialsAt[i] - dialsAt[i - 1], 4000) << i;
        EXPECT_LE(dialsAt[i] - dialsAt[i - 1], 5000) << i;
    }
    EXPECT_EQ(session.RedialFailures(), 3);
    EXPECT_EQ(view.messages, Texts{L"宽带连接错误,代码: 678 !"});
    EXPECT_EQ(boxes.shown.size(), 1u) << "the log's failure told once";
    ExpectFollowedAfterTheBox();
}

// The line's list unreadable as the drop comes: the "ERROR" box of the tick that read it stays up while
// the list recovers; the drop is logged once, the line comes back while the box is up, and the tick that
// showed the box does not act on its old reading once it closes.
TEST_F(RedialDuringBoxTest, TheUnreadableLinesBoxDoesNotHoldTheRedialUp) {
    Connected();
    sink.whileShown = [this] {
        RunWatching(2000);
        ras.line.state.enumConnectionsError = 0;
        RunWatching(6000);
        dialsInsideBox = dialsAt.size();
    };
    ras.line.state.enumConnectionsError = 610;
    DropNoticed();
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, L"ERROR");
    ASSERT_EQ(dialsInsideBox, 1u);
    EXPECT_GT(dialsAt[0], 4000);
    EXPECT_LE(dialsAt[0], 5200); // counted from the tick inside the box that ended the period
    EXPECT_EQ(session.NetStatss(), L"断线重拨/");
    RunWatching(10000);
    EXPECT_EQ(dialsAt.size(), 1u);
    EXPECT_EQ(Ends(), Texts{L"正常连接/外部断开"});
    EXPECT_TRUE(session.Book().OnlineOwned());
    ExpectFollowedAfterTheBox();
}

} // namespace
} // namespace tarvolin::test

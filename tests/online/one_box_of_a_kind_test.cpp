#include "tests/online/online_fixture.h"

#include "app/single_box.h"
#include "forms/intrinsic/menu.h"
#include "tests/support/wait.h"

namespace tarvolin::test {
namespace {

// The monitor's own boxes while nobody answers them: the ticks their message loops run meet the same fault
// again and again, and the box in sight already tells it.
class OneBoxOfAKindTest : public OnlineTest {
protected:
    void MoveLogAway() { ASSERT_TRUE(MoveFileW(logPath.c_str(), away_.c_str())); }
    void PutLogBack() { ASSERT_TRUE(MoveFileW(away_.c_str(), logPath.c_str())); }
    // A connection made outside the program, noticed, then dropped: one record to write.
    void OutsidePeriod() {
        ras.Connect(kEntry);
        Step();
        Drop();
        Step();
    }
    // A stored record, then a lost one: the log fails, succeeds and fails again.
    void StoredThenLost() {
        PutLogBack();
        OutsidePeriod();
        MoveLogAway();
        OutsidePeriod();
    }

private:
    std::wstring away_ = logPath + L".away";
};

// The Remote Access service answers and fails by turns, 0.6 s each, for 24 s while "ERROR" is up: no box opens
// inside it; once it is closed, a failure is told again only after a read has succeeded.
TEST_F(OneBoxOfAKindTest, AListThatFailsBetweenGoodReadsOpensNoSecondErrorBoxWhileOneIsUp) {
    int ticksInside = 0;
    sink.whileShown = [&] {
        if (sink.shown.size() > 1) return; // a box inside the first: counted, not held open
        for (int turn = 1; turn <= 40; ++turn) {
            ras.line.state.enumConnectionsError = turn % 2 ? 0 : 610;
            RunFor(600);
            ticksInside += 3;
        }
    };
    ras.line.state.enumConnectionsError = 610;
    Step();
    ASSERT_EQ(ticksInside, 120);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, L"ERROR");
    EXPECT_GT(view.offlinePictures, 100) << "the ticks inside the box followed the line";

    RunFor(2000); // the list fails on, as it did when the box closed
    EXPECT_EQ(sink.shown.size(), 1u);
    ras.line.state.enumConnectionsError = 0;
    Step();
    ras.line.state.enumConnectionsError = 610;
    Step();
    EXPECT_EQ(sink.shown.size(), 2u) << "a new run of failures after the box";
}

// The log fails, succeeds and fails again five times while its box is up: one box; the run that began inside
// it is not told again, and the first failure after a stored record is.
TEST_F(OneBoxOfAKindTest, TheLogFailingAgainWhileItsBoxIsUpOpensNoSecondBox) {
    MoveLogAway();
    boxes.whileShown = [&] {
        if (boxes.shown.size() > 1) return;
        for (int run = 0; run < 5; ++run)
            StoredThenLost();
    };
    OutsidePeriod();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, L"错误提示");
    EXPECT_EQ(boxes.shown[0].prompt, L"无法打开上网记录文件(NetLogs.dll),本次上网记录未能保存.");

    OutsidePeriod();
    EXPECT_EQ(boxes.shown.size(), 1u) << "the run that began behind the box goes on";
    StoredThenLost();
    EXPECT_EQ(boxes.shown.size(), 2u);
    PutLogBack();
    EXPECT_EQ(Ends(), Texts(6, L"外部连接/外部断开")) << "the records stored behind the box and after it";
}

// Every re-dial failing: the first outage's message is up when the line comes back from outside and drops
// again; that outage's tries run behind the box, and its last opens no second message over the first.
TEST_F(OneBoxOfAKindTest, ALaterOutagesLastFailedTryOpensNoSecondMessageOverTheFirst) {
    view.redial = true;
    session.Connect();
    RunFor(1000);
    ras.line.state.dialResult = 678;
    view.whileMessage = [&] {
        if (view.messages.size() > 1) return;
        ras.Connect(kEntry);
        Step();
        Drop();
        RunFor(20000);
    };
    Drop();
    RunFor(20000);
    EXPECT_EQ(Dials(), 7u) << "the connect action, then three tries for each outage";
    EXPECT_EQ(view.messages, Texts{L"宽带连接错误,代码: 678 !"});
    EXPECT_EQ(Ends(), (Texts{L"正常连接/外部断开", L"外部连接/外部断开"}));
}

// A box of a kind asked for while a menu is open waits for the menu to close, and counts as up meanwhile: asked
// for again, it opens once, after the menu.
TEST(SingleBoxTest, ABoxWaitingForAMenuToCloseCountsAsUpAndOpensOnce) {
    HWND owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(owner);
    forms::Menu menu{L"Menu"};
    menu.Add(L"Item", L"项目");
    app::SingleBox box;
    int opened = 0, openedInMenu = -1;
    Later inside(150, [&] {
        box.Open([&] { ++opened; });
        box.Open([&] { ++opened; });
        openedInMenu = opened;
    });
    Later stop(kLongDeadline, [] { EndMenu(); }); // should the menu stay open
    menu.Popup(owner, POINT{150, 150});
    EXPECT_EQ(openedInMenu, 0);
    EXPECT_FALSE(stop.Ran()) << "the menu stayed open";
    TickCounter ticks(20);
    EXPECT_TRUE(ticks.PumpTicks(5));
    EXPECT_EQ(opened, 1);
    box.Open([&] { ++opened; });
    EXPECT_EQ(opened, 2) << "with nothing open, at once";
    DestroyWindow(owner);
}

} // namespace
} // namespace tarvolin::test

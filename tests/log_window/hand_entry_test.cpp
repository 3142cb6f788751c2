/*
 * Tests entering a log record by hand, first as the plain conversion of picked values into a
 * UsageRecord and then through the entry window. The window tests start from a newly created log
 * in a temporary folder, click or close the window, and read the log back through an opening of
 * their own where the stored records matter. Open builds the log window first, because the entry
 * window receives a pointer to it and has it loaded again after an add. Message boxes are recorded
 * instead of shown, and a settable clock supplies the initial values.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/windows/hand_entry_window.h"
#include "app/windows/log_window.h"
#include "app/recording_message_boxes.h"
#include "app/usagelog/hand_entry_record.h"
#include "controls/panel/titled_panel.h"
#include "forms/intrinsic/combo_box.h"
#include "forms/intrinsic/text_box.h"
#include "forms/ready/date_picker.h"
#include "forms/ready/status_bar.h"
#include "tests/support/dialer_windows.h"
#include "tests/support/fake_clock.h"
#include "tests/support/house_buttons.h"
#include "tests/support/message_pump.h"
#include "tests/usagelog/log_fixture.h"
#include "tests/support/system_time.h"

namespace tarvolin::test {

using namespace app;
namespace {

constexpr wchar_t kPassword[] = L"口令";

// The day comes from the date value and the time from the start value, so the year 2000 in the
// start and the duration must not reach the record. 01:02:03 gives 3600 + 120 + 3 = 3723 seconds,
// and 23:59:59 gives 86399, the longest duration that a time of day can express.
TEST(HandEntryRecord, StoresTheStartZeroPaddedTheDurationInSecondsAndTheTextsAsTyped) {
    const struct {
        SYSTEMTIME date, start, duration;
        const wchar_t *startTime, *onTime;
        double data;
    } cases[] = {
        {At(2009, 9, 6, 0, 0, 0), At(2000, 1, 1, 14, 3, 5), At(2000, 1, 1, 1, 2, 3), L"2009-09-06 14:03:05",
         L"01:02:03", 3723},
        {At(2010, 12, 31, 0, 0, 0), At(2000, 1, 1, 0, 0, 0), At(2000, 1, 1, 0, 0, 0), L"2010-12-31 00:00:00",
         L"00:00:00", 0},
        {At(2009, 1, 1, 0, 0, 0), At(2000, 1, 1, 23, 59, 59), At(2000, 1, 1, 23, 59, 59), L"2009-01-01 23:59:59",
         L"23:59:59", 86399},
    };
    for (const auto& c : cases) {
        UsageRecord record = HandEntryRecord({c.date, c.start, c.duration, L"异常", L"120", L""});
        EXPECT_EQ(record.StartTime, c.startTime);
        EXPECT_EQ(record.OnTime, c.onTime);
        EXPECT_EQ(record.Data, c.data);
        EXPECT_EQ(record.BreakNet, L"异常");
        EXPECT_EQ(record.SendData, L"120");
        EXPECT_EQ(record.ReceData, L"");
    }
}

class HandEntry : public DialerWindows {
protected:
    // A static member of the same name hides the base's, so the base's suite set-up has to be
    // called by hand.
    static void SetUpTestSuite() {
        DialerWindows::SetUpTestSuite();
        controls::RegisterTitledPanel();
    }
    void SetUp() override {
        DialerWindows::SetUp();
        ASSERT_EQ(LogDatabase::Create(path_, kPassword), LogError::None);
    }
    // The entry window holds a pointer to the log window and therefore goes first. Both go before
    // the base's TearDown, since the fixture's own members would otherwise live until after it.
    void TearDown() override {
        adds_.reset();
        log_.reset();
        DialerWindows::TearDown();
    }

    // Only the entry window takes the password parameter; the log window keeps the right one. A
    // test can thus make the add fail on a log that still opens elsewhere. Call it once per test,
    // because a second call would replace the log window while the earlier entry window still
    // points to it.
    ForAdds& Open(std::wstring password = kPassword) {
        log_ = std::make_unique<ForName>(LogWithPassword(path_, kPassword), clock_);
        adds_ = std::make_unique<ForAdds>(LogWithPassword(path_, password), log_.get(), clock_);
        adds_->Show();
        return *adds_;
    }
    // Reads the file and not the windows, so it shows what was really stored. A failed opening
    // returns an empty list but also records a failure, so a test that expects no records cannot
    // pass by accident. ASSERT is not usable here because the function returns a value.
    std::vector<UsageRecord> Stored() {
        std::vector<UsageRecord> records;
        LogOpened opened = LogWithPassword(path_, kPassword).Open();
        EXPECT_TRUE(opened.Database);
        if (opened.Database) {
            EXPECT_EQ(opened.Database->Read(std::nullopt, records), LogError::None);
        }
        return records;
    }
    void ClickAdd() { Click(adds_->Get<controls::SkinButton>(L"SkinButton1")); }

    TempFolder folder_;
    std::wstring path_ = folder_.File(L"NetLogs.dll");
    FakeClock clock_;
    RecordingMsgBox boxes_;
    // Built from boxes_, so it is declared after it and destroyed before it.
    ScopedMsgBoxPresenter boxesInPlace_{boxes_};
    std::unique_ptr<ForName> log_;
    std::unique_ptr<ForAdds> adds_;
};

TEST_F(HandEntry, OpensWithTodayTheClockAndNormalEnd) {
    // The clock is set before Open because the window takes its initial values from it while
    // opening. The 250 milliseconds leave the seconds at 5.
    clock_.now = At(2009, 9, 6, 14, 3, 5, 250);
    ForAdds& adds = Open();
    EXPECT_EQ(adds.Caption(), L"添加数据");
    auto& combo = adds.Get<forms::ComboBox>(L"Combo1");
    EXPECT_EQ(combo.Text(), L"正常断网");
    ASSERT_EQ(combo.ListCount(), 2);
    EXPECT_EQ(combo.List(0), L"正常断网");
    EXPECT_EQ(combo.List(1), L"异常断网");
    const SYSTEMTIME date = adds.Get<forms::DatePicker>(L"DTPicker1").Value();
    EXPECT_EQ(date.wYear, 2009);
    EXPECT_EQ(date.wMonth, 9);
    EXPECT_EQ(date.wDay, 6);
    const SYSTEMTIME start = adds.Get<forms::DatePicker>(L"DTPicker2").Value();
    const SYSTEMTIME duration = adds.Get<forms::DatePicker>(L"DTPicker3").Value();
    EXPECT_EQ(start.wHour, duration.wHour);
    EXPECT_EQ(start.wMinute, duration.wMinute);
    EXPECT_EQ(start.wHour, 14);  // the duration starts as the clock's time
    EXPECT_EQ(start.wMinute, 3);
    EXPECT_EQ(start.wSecond, 5);
    EXPECT_EQ(duration.wSecond, 5);
}

TEST_F(HandEntry, EachAddAppendsTheRecordAndReadsTheLogWindowAgain) {
    // The fields keep their values after an add, so the second click stores an equal record:
    // duplicates are accepted.
    ForAdds& adds = Open();
    adds.Get<forms::DatePicker>(L"DTPicker1").SetValue(At(2009, 9, 6, 0, 0, 0));
    adds.Get<forms::DatePicker>(L"DTPicker2").SetValue(At(2009, 9, 6, 14, 3, 5));
    adds.Get<forms::DatePicker>(L"DTPicker3").SetValue(At(2009, 9, 6, 1, 2, 3));
    // This text is neither of the two list entries, so the box has to accept free text and the
    // record has to keep it.
    adds.Get<forms::ComboBox>(L"Combo1").SetText(L"拔线了");
    adds.Get<forms::TextBox>(L"Text2").SetText(L"120");
    ClickAdd();
    ClickAdd();

    const std::vector<UsageRecord> stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    for (const UsageRecord& record : stored) {
        EXPECT_EQ(record.StartTime, L"2009-09-06 14:03:05");
        EXPECT_EQ(record.OnTime, L"01:02:03");
        EXPECT_EQ(record.Data, 3723);
        EXPECT_EQ(record.BreakNet, L"拔线了");
        EXPECT_EQ(record.SendData, L"120");
        EXPECT_EQ(record.ReceData, L"");
    }
    // the log window was closed: it is loaded with the new data, not shown
    EXPECT_TRUE(log_->Loaded());
    EXPECT_FALSE(log_->Visible());
    EXPECT_EQ(log_->Get<forms::StatusBar>(L"StatusBar1").PanelText(1), L"次数:  2 次");
    // Two records of 3723 seconds make 7446, which is 2 hours, 4 minutes and 6 seconds.
    EXPECT_EQ(log_->Get<forms::StatusBar>(L"StatusBar1").PanelText(2), L"总耗时: 02:04:06");
    EXPECT_TRUE(adds.Visible());
    EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(HandEntry, ALogThatCannotBeWrittenIsToldAndTheWindowStaysOpen) {
    ForAdds& adds = Open(L"另一个");
    ClickAdd();
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].prompt, L"上网记录文件(NetLogs.dll)与本机的数据库密码设置不符.");
    EXPECT_EQ(boxes_.shown[0].owner, &adds);
    EXPECT_TRUE(adds.Visible());
    // Stored uses the right password, so the empty result means a readable log without records.
    // The failed add must not load the log window either.
    EXPECT_TRUE(Stored().empty());
    EXPECT_FALSE(log_->Loaded());
}

TEST_F(HandEntry, CancelWritesNothing) {
    ForAdds& adds = Open();
    Click(adds.Get<controls::SkinButton>(L"SkinButton2"));
    EXPECT_FALSE(adds.Loaded());
    EXPECT_TRUE(Stored().empty());
}

TEST_F(HandEntry, ItsFrameCloseClosesOnlyItself) {
    ForAdds& adds = Open();
    // Open only constructs the log window; it is shown here so that the test can tell whether
    // closing the entry window takes it along.
    log_->Show();
    ClickFrameClose(adds);
    EXPECT_FALSE(adds.Loaded());
    EXPECT_TRUE(log_->Loaded());
    EXPECT_TRUE(log_->Visible());
    EXPECT_TRUE(Stored().empty());
}

// Its buttons stand on the frame's body, which they show where they draw nothing.
TEST_F(HandEntry, TheHouseButtonsShowWhatTheyStandOnInEveryState) {
    ForAdds& adds = Open();
    Pump();
    for (const wchar_t* name : {L"SkinButton1", L"SkinButton2"}) {
        // Copies the name character by character into a narrow string, which loses nothing because
        // the names are plain ASCII.
        const std::string where(name, name + wcslen(name));
        ExpectEveryStateShowsWhatItStandsOn(adds.Get<controls::SkinButton>(name), where.c_str());
    }
    EXPECT_TRUE(Stored().empty()); // no press was a click
}

} // namespace
} // namespace tarvolin::test

// The dialer's Remote Access layer on the simulated line, as Tarvolin.exe runs it under Wine.
#include <string>
#include <vector>

#include "app/remote_access_layer.h"
#include "app/online/connected_time.h"
#include "forms/app.h"
#include "platform/recording_message_sink.h"
#include "platform/system_code_page.h"
#include "tests/rasline/line_fixture.h"
#include "tests/support/wait.h"

namespace tarvolin::test {
namespace {

using namespace platform;

class Combo final : public app::EntryNameList {
public:
    std::vector<std::wstring> items;
    void Clear() override { items.clear(); }
    void AddItem(const std::wstring& text) override { items.push_back(text); }
    int ListCount() const override { return static_cast<int>(items.size()); }
    void SetListIndex(int) override {}
};

class Controls final : public app::PhonebookControls {
public:
    std::wstring comName2;
    bool deleteEnabled = false;
    void SetComName2Text(const std::wstring& text) override { comName2 = text; }
    void SetDeleteButtonsEnabled(bool enabled) override { deleteEnabled = enabled; }
};

class DialerOnLine : public LineTest {
protected:
    // The base set-up runs first because it names the state file to the line. The title set here
    // is the caption the error box is expected to carry.
    void SetUp() override {
        LineTest::SetUp();
        forms::App::SetTitle(L"Tarvolin");
    }
    // Declared before the scope that installs it: members are destroyed in reverse order, so the
    // sink outlives its installation.
    RecordingMessageSink sink;
    ScopedMessageSink sinkInPlace{sink};
    app::ModConnect connect{ras};
};

TEST_F(DialerOnLine, TheEntryListsShowThePhoneBook) {
    Write("[entry 宽带连接]\n[entry 电信 ADSL]\n");
    Combo combo;
    Controls controls;
    connect.ListPhonebookEntries(combo, controls);
    EXPECT_EQ(combo.items, (std::vector<std::wstring>{L"宽带连接", L"电信 ADSL"}));
    EXPECT_TRUE(controls.deleteEnabled);

    Write("");
    // The same combo is used again, so an empty phone book must clear the old names and switch the
    // delete buttons off. The text in ComName2 still reads as the first listing left it.
    connect.ListPhonebookEntries(combo, controls);
    EXPECT_TRUE(combo.items.empty());
    EXPECT_EQ(controls.comName2, L"宽带连接");
    EXPECT_FALSE(controls.deleteEnabled);
}

// A dial brings the line up, the state and the connected time follow it, and the hang-up brings it down
// even though the line lingers.
TEST_F(DialerOnLine, DialFollowAndHangUp) {
    Write("[line]\nlinger-ms=700\n[entry 宽带连接]\ndevice-type=PPPoE\n");
    EXPECT_FALSE(connect.IsConnected());
    EXPECT_EQ(app::ModMain::GetConnectedTime(connect), L"");
    // Taken before the dial, so the seconds derived from it below can't fall short of the line's
    // own age.
    const DWORD dialled = GetTickCount();
    ASSERT_EQ(connect.DialEntry(L"宽带连接", L"", L"", L"帐号", L"密码", L""), 0u);
    EXPECT_TRUE(connect.IsConnected());
    EXPECT_EQ(connect.CountConnections(), 1);
    std::wstring time;
    // The time reads 00:00:00 for the first second, so the test waits for it to move.
    ASSERT_TRUE(PumpUntil([&] {
        time = app::ModMain::GetConnectedTime(connect);
        return time != L"00:00:00";
    })) << time;
    // the first second counted, and no more seconds than have passed
    const auto passed = static_cast<int>((GetTickCount() - dialled) / 1000 + 1);
    // If 1200 ms have gone by, passed is 1 + 1 = 2 and 00:00:01 or 00:00:02 will do. The prefix is
    // asserted first because substr(6) throws on a text shorter than six characters.
    ASSERT_EQ(time.substr(0, 6), L"00:00:") << time;
    EXPECT_GE(std::stoi(time.substr(6)), 1) << time;
    EXPECT_LE(std::stoi(time.substr(6)), passed) << time;

    DWORD start = GetTickCount();
    connect.HangUpAll();
    EXPECT_GE(GetTickCount() - start, 600u) << "it waited for the line to close";
    EXPECT_EQ(connect.CountConnections(), 0);
    EXPECT_FALSE(connect.IsConnected());
    EXPECT_EQ(Read().dials, 1u);

    // A line still up would make DialEntry return 0 without dialling, so the dial count in the
    // next check is what proves a new call.
    ASSERT_EQ(connect.DialEntry(L"宽带连接", L"", L"", L"帐号", L"密码", L""), 0u);
    EXPECT_EQ(Read().dials, 2u) << "the next dial reached the line";
    connect.HangUpAll();
    EXPECT_TRUE(sink.shown.empty());
}

TEST_F(DialerOnLine, FailuresComeBackAsTheyAre) {
    Write("[line]\ndial-result=691\n[entry 宽带连接]\n");
    EXPECT_EQ(connect.DialEntry(L"宽带连接", L"", L"", L"u", L"p", L""), ERROR_AUTHENTICATION_FAILURE);
    // The line is still told to answer 691, yet a name missing from the phone book is reported as
    // such.
    EXPECT_EQ(connect.DialEntry(L"没有", L"", L"", L"u", L"p", L""), ERROR_CANNOT_FIND_PHONEBOOK_ENTRY);
    EXPECT_TRUE(Read().connections.empty()) << "every failed dial's handle was hung up";
}

TEST_F(DialerOnLine, AnOutsideConnectionAndADrop) {
    Write("[entry 宽带连接]\n[connection 9]\nentry=宽带连接\n");
    EXPECT_TRUE(connect.IsConnected());
    EXPECT_EQ(connect.DialEntry(L"宽带连接", L"", L"", L"u", L"p", L""), 0u);
    EXPECT_EQ(Read().dials, 0u) << "no dial while a line is up";
    // Marks the drop in the file; the line goes down at the next call into it, here the one
    // IsConnected makes.
    ASSERT_TRUE(rasline::ChangeState(path_, [](LineState& state) { state.dropNow = true; }));
    EXPECT_FALSE(connect.IsConnected());
}

TEST_F(DialerOnLine, AnUnreadableListShowsErrorOnce) {
    Write("[line]\nfail-enum-connections=610\n");
    // A list that can't be read counts as not connected. Asking twice shows that a repeated
    // failure brings no second box.
    EXPECT_FALSE(connect.IsConnected());
    EXPECT_FALSE(connect.IsConnected());
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, L"ERROR");
    EXPECT_EQ(sink.shown[0].caption, L"Tarvolin");
}

TEST_F(DialerOnLine, ACreatedEntryIsStoredWithItsCredentials) {
    Write("");
    ASSERT_TRUE(connect.CreatePppoeEntry(L"PPPOE", L"宽带连接", L"帐号", L"密码"));
    LineState state = Read();
    ASSERT_EQ(state.entries.size(), 1u);
    // Names are stored as system code page bytes, so the wide text is converted before comparing.
    EXPECT_EQ(state.entries[0].name, ToSystemCodePage(L"宽带连接"));
    EXPECT_EQ(FromSystemCodePage(state.entries[0].properties.szDeviceName), L"WAN 微型端口 (PPPOE)");
    EXPECT_EQ(state.entries[0].properties.dwfOptions2, 0x16Fu);
    EXPECT_EQ(FromSystemCodePage(state.entries[0].credentials.userName), L"帐号");
    EXPECT_FALSE(connect.CreatePppoeEntry(L"PPPOE", L"", L"帐号", L"密码")) << "no entry without a name";
}

} // namespace
} // namespace tarvolin::test

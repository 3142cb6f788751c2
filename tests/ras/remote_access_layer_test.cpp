/*
 * Checks how the remote access module uses the RAS functions, by running it over a service in the
 * same process that records the calls and their arguments. A test sets up entries, connections and
 * errors on the service, calls the module and then reads the recorded calls, the records sent and
 * the message boxes. Time passes on the service's clock, which the module's pauses move on, so
 * waits of seconds cost nothing. Table tests build a new service and module for each case, because
 * calls, lines and the module's last reading would otherwise carry over. The last test, on special
 * folders, asks Windows itself.
 */
#include <cstring>
#include <functional>

#include "app/online/connected_time.h"
#include "platform/system_code_page.h"
#include "tests/ras/ras_fixture.h"

namespace tarvolin::test {
namespace {

using namespace platform;

constexpr DWORD kConnectionBufferBytes = 256 * sizeof(RASCONNA);
constexpr DWORD kEntryBufferBytes = 256 * sizeof(RASENTRYNAMEA);

// strnlen stops at the terminator or at the end of the field, so a field filled to its last byte
// is still read within bounds.
std::string Field(const char* field, std::size_t size) {
    return std::string(field, strnlen(field, size));
}
template <std::size_t N> std::string Field(const CHAR (&field)[N]) {
    return Field(field, N);
}

// One row ties an operation of the module to the service function it must reach and to the sizes
// expected in that call.
struct RecordCase {
    const char* operation;
    std::function<void(app::ModConnect&)> run;
    const char* function;
    DWORD recordSize;
    DWORD bytes; // 0: the call takes no byte count
};

// Each call carries its record in the size of its version and announces the bytes its buffer holds.
TEST_F(RasTest, EveryRecordSizeAndByteCountAsTheServiceSeesThem) {
    const RecordCase cases[] = {
        {"count", [](app::ModConnect& c) { c.CountConnections(); }, "RasEnumConnectionsA", sizeof(RASCONNA),
         kConnectionBufferBytes},
        {"dial", [](app::ModConnect& c) { c.DialEntry(L"宽带连接", L"", L"", L"u", L"p", L""); }, "RasDialA",
         sizeof(RASDIALPARAMSA), 0},
        {"state", [](app::ModConnect& c) { c.IsConnected(); }, "RasGetConnectStatusA", sizeof(RASCONNSTATUSA), 0},
        {"time", [](app::ModConnect& c) { c.FirstConnectionDurationMs(); }, "RasGetConnectionStatistics",
         sizeof(RAS_STATS), 0},
        {"entries", [](app::ModConnect& c) { c.ReadPhonebookEntryNames(); }, "RasEnumEntriesA", sizeof(RASENTRYNAMEA),
         kEntryBufferBytes},
        {"entry", [](app::ModConnect& c) { c.CreatePppoeEntry(L"PPPOE", L"新", L"u", L"p"); }, "RasSetEntryPropertiesA",
         sizeof(RASENTRYA), sizeof(RASENTRYA)},
        {"credentials", [](app::ModConnect& c) { c.CreatePppoeEntry(L"PPPOE", L"新", L"u", L"p"); },
         "RasSetCredentialsA", sizeof(RASCREDENTIALSA), 0},
        {"hang-up wait", [](app::ModConnect& c) { c.HangUpAll(); }, "RasGetConnectStatusA", sizeof(RASCONNSTATUSA), 0},
    };
    for (const auto& c : cases) {
        platform::RemoteAccessDouble service;
        app::ModConnect module(service, service.Pause());
        service.AddEntry(L"宽带连接");
        // The closed line stays listed for 100 ms, so HangUpAll finds it still there and asks for
        // its state while it waits.
        service.line.state.lingerMs = 100;
        // DialEntry does not dial while a connection is up, so its case starts without one; others
        // need a line to count, time or hang up.
        if (std::string(c.operation) != "dial") service.Connect(L"宽带连接");
        c.run(module);
        auto seen = service.CallsOf(c.function);
        // Without this check a function that was never called would pass, as the loop below would
        // have nothing to go through.
        ASSERT_FALSE(seen.empty()) << c.operation;
        for (const RasCall* call : seen) {
            EXPECT_EQ(call->recordSize, c.recordSize) << c.operation;
            if (c.bytes) {
                EXPECT_EQ(call->bytes, c.bytes) << c.operation;
            }
            EXPECT_FALSE(call->extraArguments) << c.operation << ": the default phone book, nothing more";
        }
    }
}

// The first connection's time up as a duration text, its fractions of a second rounded half to even.
TEST_F(RasTest, GetConnectedTimeFollowsTheConnection) {
    // 59600 ms is 59.6 s and rounds to 60, shown as 00:01:00. 90061500 ms is 90061.5 s, just
    // halfway, and goes to the even 90062: a day of 86400 s, then 3662 s, which is 01:01:02.
    struct {
        std::int64_t upForMs;
        const wchar_t* expected;
    } cases[] = {
        {0, L"00:00:00"},
        {59600, L"00:01:00"},
        {3661000, L"01:01:01"},
        {90061500, L"1天01:01:02"},
    };
    for (const auto& c : cases) {
        platform::RemoteAccessDouble service;
        app::ModConnect module(service, service.Pause());
        service.AddEntry(L"宽带连接");
        service.Connect(L"宽带连接", c.upForMs);
        EXPECT_EQ(app::ModMain::GetConnectedTime(module), c.expected);
        EXPECT_EQ(service.CallsOf("RasEnumConnectionsA").at(0)->bytes, sizeof(RASCONNA)) << "one element only";
    }
    // The fixture's own service has no line; that gives an empty text and not 00:00:00, which
    // stands for a line just up.
    EXPECT_EQ(app::ModMain::GetConnectedTime(connect), L"") << "no connection";
    EXPECT_TRUE(sink.shown.empty());
}

TEST_F(RasTest, TwoConnectionsGiveNoConnectedTime) {
    ras.AddEntry(L"宽带连接");
    ras.Connect(L"宽带连接", 5000);
    // Two elements do not fit the one-element buffer, so the list call fails and reports the 2 it
    // would need; no duration may be read then.
    ras.Connect(L"其他", 9000);
    EXPECT_EQ(app::ModMain::GetConnectedTime(connect), L"");
    EXPECT_EQ(ras.CallsOf("RasEnumConnectionsA").at(0)->result, ERROR_BUFFER_TOO_SMALL);
    EXPECT_EQ(ras.CallsOf("RasEnumConnectionsA").at(0)->count, 2u);
    EXPECT_TRUE(ras.CallsOf("RasGetConnectionStatistics").empty()) << "the count of a failed call is not used";
}

TEST_F(RasTest, ADialFillsItsRecordAndBringsTheLineUp) {
    ras.AddEntry(L"宽带连接");
    EXPECT_EQ(connect.DialEntry(L"宽带连接", L"", L"", L"帐号", L"密码", L""), 0u);
    ASSERT_EQ(ras.dialRecords.size(), 1u);
    const RASDIALPARAMSA& sent = ras.dialRecords[0];
    EXPECT_EQ(Field(sent.szEntryName), ToSystemCodePage(L"宽带连接"));
    EXPECT_EQ(Field(sent.szUserName), ToSystemCodePage(L"帐号"));
    EXPECT_EQ(Field(sent.szPassword), ToSystemCodePage(L"密码"));
    EXPECT_EQ(Field(sent.szPhoneNumber), "");
    EXPECT_EQ(Field(sent.szCallbackNumber), "");
    EXPECT_EQ(Field(sent.szDomain), "");
    const RasCall* dial = ras.CallsOf("RasDialA").at(0);
    EXPECT_EQ(dial->notifierType, 0u);
    // After a successful dial a hang-up would take down the very line that the last check expects
    // to be up.
    EXPECT_TRUE(ras.CallsOf("RasHangUpA").empty());
    EXPECT_TRUE(connect.IsConnected());
}

TEST_F(RasTest, AnyConnectionUpMeansNoDialAndZero) {
    const wchar_t* upEntries[] = {L"宽带连接", L"另一个连接"};
    for (const wchar_t* up : upEntries) {
        platform::RemoteAccessDouble service;
        app::ModConnect module(service, service.Pause());
        service.AddEntry(L"宽带连接");
        // Were a dial made, it would answer 691; the 0 below can therefore come only from the dial
        // being skipped.
        service.line.state.dialResult = 691;
        service.Connect(up);
        EXPECT_EQ(module.DialEntry(L"宽带连接", L"", L"", L"u", L"p", L""), 0u);
        EXPECT_TRUE(service.CallsOf("RasDialA").empty());
    }
}

// The failure comes back as it is, and the handle the failed dial left is hung up, its password already gone.
TEST_F(RasTest, FailedDialsAnswerTheirCodeAndHangUpTheirHandle) {
    // In the first row the line would accept the dial, but the entry is not in the phone book; in
    // the second the entry is there and the line refuses.
    struct {
        DWORD lineResult;
        const wchar_t* entry;
        DWORD expected;
    } cases[] = {
        {0, L"不存在", ERROR_CANNOT_FIND_PHONEBOOK_ENTRY},
        {691, L"宽带连接", ERROR_AUTHENTICATION_FAILURE},
    };
    for (const auto& c : cases) {
        platform::RemoteAccessDouble service;
        app::ModConnect module(service, service.Pause());
        service.AddEntry(L"宽带连接");
        service.line.state.dialResult = c.lineResult;
        EXPECT_EQ(module.DialEntry(c.entry, L"", L"", L"u", L"secret", L""), c.expected);
        auto dial = service.CallsOf("RasDialA");
        auto hangUps = service.CallsOf("RasHangUpA");
        ASSERT_EQ(hangUps.size(), 1u);
        // RasDial can hand back a handle even when it fails, and the caller must then close it
        // with RasHangUp.
        EXPECT_NE(dial.at(0)->handle, nullptr);
        EXPECT_EQ(hangUps[0]->handle, dial.at(0)->handle);
        EXPECT_EQ(hangUps[0]->result, 0u);
        // The service notes the password still in the caller's record at this moment; empty means
        // it was wiped before the hang-up and not after.
        EXPECT_EQ(hangUps[0]->dialPasswordAtHangUp, "");
        EXPECT_EQ(Field(service.dialRecords.at(0).szPassword), "secret") << "the service got it";
        EXPECT_TRUE(service.line.state.connections.empty());
    }
}

TEST_F(RasTest, IsConnectedJudgesTheFirstConnectionOnly) {
    struct {
        const char* name;
        LineConnectionState first, second;
        bool expected;
    } cases[] = {
        {"first of two up", LineConnectionState::Up, LineConnectionState::Closing, true},
        {"only the second up", LineConnectionState::Closing, LineConnectionState::Up, false},
    };
    for (const auto& c : cases) {
        platform::RemoteAccessDouble service;
        app::ModConnect module(service, service.Pause());
        // A hung-up connection stays in the list as closing for a minute, which lets the two lines
        // be in different states at once.
        service.line.state.lingerMs = 60000;
        HRASCONN first = service.Connect(L"一");
        HRASCONN second = service.Connect(L"二");
        if (c.first == LineConnectionState::Closing) service.line.RasHangUpA(first);
        if (c.second == LineConnectionState::Closing) service.line.RasHangUpA(second);
        EXPECT_EQ(module.IsConnected(), c.expected) << c.name;
        EXPECT_EQ(service.CallsOf("RasGetConnectStatusA").at(0)->handle, first) << c.name;
    }
    EXPECT_FALSE(connect.IsConnected()) << "no connection";
    EXPECT_TRUE(ras.CallsOf("RasGetConnectStatusA").empty());
}

// The display takes the monitor's last reading once; after a dial or a hang-up, a taken reading or a
// failed one, it reads the line itself.
TEST_F(RasTest, TheLastReadingServesOneLaterAskUnlessTheLineWasWorkedSince) {
    struct Case {
        const char* name;
        std::function<void(app::ModConnect&)> between;
        bool readsTheLine;
    };
    const Case cases[] = {
        {"nothing", [](app::ModConnect&) {}, false},
        {"taken already", [](app::ModConnect& c) { c.IsConnectedByLastReading(); }, true},
        {"a dial", [](app::ModConnect& c) { c.DialEntry(L"宽带连接", L"", L"", L"u", L"p", L""); }, true},
        {"a hang-up", [](app::ModConnect& c) { c.HangUpAll(); }, true},
    };
    for (const Case& c : cases) {
        platform::RemoteAccessDouble service;
        app::ModConnect module(service, service.Pause());
        service.AddEntry(L"宽带连接");
        service.Connect(L"宽带连接");
        // This reading is what the module keeps; each row then does something that should or
        // should not use it up.
        EXPECT_TRUE(module.IsConnected()) << c.name;
        c.between(module);
        // Counted after the row's step, so that only calls made by the ask itself decide whether
        // the line was read.
        const std::size_t before = service.calls.size();
        const bool answer = module.IsConnectedByLastReading();
        EXPECT_EQ(service.calls.size() > before, c.readsTheLine) << c.name;
        // The answer is compared with the service's own list as it stands now, so an outdated true
        // after the hang-up would show.
        EXPECT_EQ(answer, !service.line.state.connections.empty()) << c.name;
    }
    ras.line.state.enumConnectionsError = 610;
    EXPECT_FALSE(connect.IsConnected());
    ras.line.state.enumConnectionsError = 0;
    // The line comes up without the module's doing; had the failed read been kept as a reading,
    // the next ask would answer false.
    ras.Connect(L"宽带连接");
    EXPECT_TRUE(connect.IsConnectedByLastReading()) << "after a failed reading";
}

// One "ERROR" while the list stays unreadable; it comes again only after a read has succeeded.
TEST_F(RasTest, AnUnreadableConnectionListShowsErrorOnceUntilARead) {
    ras.line.state.enumConnectionsError = 610;
    EXPECT_FALSE(connect.IsConnected());
    EXPECT_FALSE(connect.IsConnected());
    EXPECT_FALSE(connect.IsConnected());
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, L"ERROR");
    EXPECT_EQ(sink.shown[0].flags, static_cast<UINT>(MB_OK));
    EXPECT_EQ(sink.shown[0].caption, L"Tarvolin");

    ras.line.state.enumConnectionsError = 0;
    // False again, but this read worked and found no line, which allows the next failure to show a
    // box.
    EXPECT_FALSE(connect.IsConnected());
    ras.line.state.enumConnectionsError = 5;
    EXPECT_FALSE(connect.IsConnected());
    EXPECT_EQ(sink.shown.size(), 2u);
}

// The box runs a message loop, and the ticks inside it ask again: they must not stack boxes.
TEST_F(RasTest, TheErrorBoxIsNotStackedByTicksInsideIt) {
    // Show asks the module three more times while its box is still open, as timer ticks in a
    // message loop would. The module must have noted the error before it calls Show; if it did so
    // afterwards, each nested ask would open another box and the calls would never end.
    struct NestingSink final : platform::MessageSink {
        app::ModConnect* module = nullptr;
        int boxes = 0;
        int Show(std::wstring_view, std::wstring_view, UINT) override {
            ++boxes;
            for (int tick = 0; tick < 3; ++tick)
                module->IsConnected();
            return IDOK;
        }
    } nesting;
    platform::ScopedMessageSink nestingInPlace(nesting);
    app::ModConnect module(ras, ras.Pause());
    nesting.module = &module;
    ras.line.state.enumConnectionsError = 610;
    module.IsConnected();
    EXPECT_EQ(nesting.boxes, 1);
}

TEST_F(RasTest, ThePppoeEntryHasItsFixedFieldsAndNothingElse) {
    ASSERT_TRUE(connect.CreatePppoeEntry(L"PPPOE", L"宽带连接", L"帐号", L"密码"));
    ASSERT_EQ(ras.line.state.entries.size(), 1u);
    const LineEntry& stored = ras.line.state.entries[0];
    EXPECT_EQ(stored.name, ToSystemCodePage(L"宽带连接"));

    RASENTRYA expected;
    // memset also zeroes any bytes between and after the fields, which the memcmp below compares
    // too.
    std::memset(&expected, 0, sizeof expected);
    expected.dwSize = sizeof expected;
    expected.dwCountryID = 86;
    expected.dwCountryCode = 86;
    expected.dwfNetProtocols = 4;
    std::strcpy(expected.szDeviceType, "PPPOE");
    const char deviceName[] = "WAN \xCE\xA2\xD0\xCD\xB6\xCB\xBF\xDA (PPPOE)"; // 微型端口 in code page 936
    // 4 bytes for the leading WAN and its space, 8 for four two-byte characters and 8 for the
    // space and (PPPOE) make 20, without the terminator.
    static_assert(sizeof deviceName - 1 == 20);
    std::memcpy(expected.szDeviceName, deviceName, sizeof deviceName);
    expected.dwDialExtraPercent = 75;
    expected.dwDialExtraSampleSeconds = 120;
    expected.dwHangUpExtraPercent = 10;
    expected.dwHangUpExtraSampleSeconds = 120;
    expected.dwType = 5;
    expected.dwEncryptionType = 3;
    expected.dwfOptions2 = 0x16F;
    expected.dwRedialPause = 60;
    EXPECT_EQ(stored.properties.szDeviceName, deviceName);
    ASSERT_EQ(ras.entryRecords.size(), 1u);
    EXPECT_EQ(std::memcmp(&ras.entryRecords[0], &expected, sizeof expected), 0) << "every other byte is zero";

    EXPECT_TRUE(stored.hasCredentials);
    EXPECT_EQ(stored.credentials.mask, 11u);
    EXPECT_EQ(stored.credentials.userName, ToSystemCodePage(L"帐号"));
    EXPECT_EQ(stored.credentials.password, ToSystemCodePage(L"密码"));
    EXPECT_EQ(stored.credentials.domain, "");
    const RasCall* credentials = ras.CallsOf("RasSetCredentialsA").at(0);
    // With TRUE, RasSetCredentials would clear the credentials instead of storing them.
    EXPECT_EQ(credentials->clearCredentials, FALSE);
    EXPECT_EQ(credentials->entry, ToSystemCodePage(L"宽带连接"));
}

// The credentials go to a stored entry only, and the answer is True only when both were stored.
TEST_F(RasTest, CreatePppoeEntryAnswersForBothCalls) {
    // The second row fails at the entry, so no credentials may follow; in the third the entry is
    // stored but the failed credentials still make the answer false.
    struct {
        DWORD entryError, credentialsError;
        bool expected;
        std::size_t credentialCalls;
    } cases[] = {
        {0, 0, true, 1},
        {ERROR_INVALID_SIZE, 0, false, 0},
        {0, 5, false, 1},
    };
    for (const auto& c : cases) {
        platform::RemoteAccessDouble service;
        app::ModConnect module(service, service.Pause());
        service.setEntryError = c.entryError;
        service.setCredentialsError = c.credentialsError;
        EXPECT_EQ(module.CreatePppoeEntry(L"PPPOE", L"宽带连接", L"u", L"p"), c.expected);
        EXPECT_EQ(service.CallsOf("RasSetCredentialsA").size(), c.credentialCalls);
        if (c.credentialCalls) {
            EXPECT_EQ(service.calls.back().function, "RasSetCredentialsA") << "after the entry";
        }
    }
}

// Texts are cut to their field in the system code page, where a Chinese character is two bytes, and never
// in the middle of one.
TEST_F(RasTest, LongAccountTextsAreCutToTheirField) {
    struct {
        std::wstring account;
        std::size_t bytes;
    } cases[] = {
        {std::wstring(150, L'宽'), 256},        // 300 bytes: 128 characters fit
        {L"a" + std::wstring(150, L'宽'), 255}, // 301 bytes: the 129th character would be half
        {std::wstring(300, L'a'), 256},
        {std::wstring(128, L'宽'), 256},
    };
    for (const auto& c : cases) {
        platform::RemoteAccessDouble service;
        app::ModConnect module(service, service.Pause());
        service.AddEntry(L"宽带连接");
        module.DialEntry(L"宽带连接", L"", L"", c.account, c.account, L"");
        module.CreatePppoeEntry(L"PPPOE", L"新", c.account, c.account);
        const RASDIALPARAMSA& dial = service.dialRecords.at(0);
        // The cut is made on the converted bytes: in the second row 1 byte for the a and 127
        // characters of 2 bytes give 255, and one more character would need byte 257.
        std::string expected = ToSystemCodePage(c.account).substr(0, c.bytes);
        EXPECT_EQ(Field(dial.szUserName), expected);
        EXPECT_EQ(Field(dial.szPassword), expected);
        const LineEntry* stored = service.line.state.FindEntry(ToSystemCodePage(L"新"));
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->credentials.userName, expected);
        // Checks the expected bytes themselves: converted back they must give the beginning of the
        // account, while half a character at the end would come back as something else.
        EXPECT_EQ(FromSystemCodePage(expected), c.account.substr(0, FromSystemCodePage(expected).size()));
    }
}

TEST_F(RasTest, ThePhoneBookFillsTheListAndTheDeleteButtons) {
    ras.AddEntry(L"宽带连接");
    ras.AddEntry(L"电信");
    FakeCombo combo;
    FakePhonebookControls controls;
    connect.ListPhonebookEntries(combo, controls);
    EXPECT_EQ(combo.items, (std::vector<std::wstring>{L"宽带连接", L"电信"}));
    EXPECT_EQ(combo.listIndex, 0);
    EXPECT_EQ(controls.deleteButtonsEnabled, 1);
    EXPECT_EQ(controls.comName2, L"unchanged");
}

TEST_F(RasTest, AnEmptyOrUnreadablePhoneBookListsNothing) {
    // 0 is the phone book that can be read but has no entry, 5 the one whose reading fails
    // although it holds an entry.
    for (DWORD failure : {0u, 5u}) {
        platform::RemoteAccessDouble service;
        app::ModConnect module(service, service.Pause());
        if (failure) {
            service.AddEntry(L"宽带连接");
            service.line.state.enumEntriesError = failure;
            service.answeredCount = 1; // a count beside a failure is not the service's word
        }
        FakeCombo combo;
        FakePhonebookControls controls;
        module.ListPhonebookEntries(combo, controls);
        EXPECT_TRUE(combo.items.empty());
        // With nothing listed the module puts this name in the text itself; with entries, as in
        // the test above, it leaves the text alone.
        EXPECT_EQ(controls.comName2, L"宽带连接");
        EXPECT_EQ(controls.deleteButtonsEnabled, 0);
    }
}

// A count the service answers is used only on success and never beyond the 256 elements of the buffer.
TEST_F(RasTest, AnsweredCountsStayInsideTheBuffer) {
    ras.AddEntry(L"宽带连接");
    ras.Connect(L"宽带连接");
    ras.answeredCount = 100000;
    EXPECT_EQ(connect.CountConnections(), 256);
    EXPECT_EQ(connect.ReadPhonebookEntryNames()->size(), 256u);
    connect.HangUpAll();
    // One connection exists, but the claimed 100000 is held to 256, and each of those elements is
    // hung up, whatever handle it holds.
    EXPECT_EQ(ras.CallsOf("RasHangUpA").size(), 256u);

    // The calls so far include 256 hang-ups; clearing them lets the last check speak for the
    // failed list alone.
    ras.calls.clear();
    ras.answeredCount = 3;
    ras.line.state.enumConnectionsError = 610;
    EXPECT_EQ(connect.CountConnections(), 0);
    connect.HangUpAll();
    EXPECT_TRUE(ras.CallsOf("RasHangUpA").empty());
}

// HangUpAll waits until the service forgets each handle, so that the next dial does not find the line up.
TEST_F(RasTest, HangUpAllWaitsForTheLinesToClose) {
    ras.AddEntry(L"宽带连接");
    ras.line.state.lingerMs = 1200;
    HRASCONN first = ras.Connect(L"宽带连接");
    HRASCONN second = ras.Connect(L"其他");
    std::int64_t start = ras.line.now;
    connect.HangUpAll();
    auto hangUps = ras.CallsOf("RasHangUpA");
    ASSERT_EQ(hangUps.size(), 2u);
    EXPECT_EQ(hangUps[0]->handle, first);
    EXPECT_EQ(hangUps[1]->handle, second);
    EXPECT_GE(ras.line.now - start, 1200);
    // The wait must last the 1200 ms of linger but may exceed it by less than two pauses, so a
    // closed line is noticed soon after it is gone.
    EXPECT_LT(ras.line.now - start, 1200 + 2 * static_cast<std::int64_t>(app::ModConnect::kHangUpPauseMs));
    EXPECT_EQ(connect.CountConnections(), 0);
    EXPECT_EQ(connect.DialEntry(L"宽带连接", L"", L"", L"u", L"p", L""), 0u);
    EXPECT_EQ(ras.CallsOf("RasDialA").size(), 1u) << "the dial after a hang-up reaches the line";
}

TEST_F(RasTest, HangUpAllGivesUpAfterAboutThreeSeconds) {
    ras.line.state.lingerMs = 600000;
    ras.Connect(L"一");
    ras.Connect(L"二");
    std::int64_t start = ras.line.now;
    connect.HangUpAll();
    // Two lines would linger for ten minutes, yet the wait is 3000 ms in all and not for each: the
    // limit covers the whole call.
    EXPECT_EQ(ras.line.now - start, 3000);
}

TEST_F(RasTest, HangUpAllWithoutALineOrAListDoesNothing) {
    connect.HangUpAll();
    ras.line.state.enumConnectionsError = 610;
    ras.Connect(L"一");
    // The same unreadable list makes IsConnected show ERROR; HangUpAll stays silent and hangs
    // nothing up.
    connect.HangUpAll();
    EXPECT_TRUE(ras.CallsOf("RasHangUpA").empty());
    EXPECT_TRUE(sink.shown.empty());
}

TEST(GetSpecialFolder, NamesTheDesktopAndNothingForAnUnknownFolder) {
    std::wstring desktop = app::ModConnect::GetSpecialFolder(0);
    ASSERT_FALSE(desktop.empty());
    DWORD attributes = GetFileAttributesW(desktop.c_str());
    EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(app::ModConnect::GetSpecialFolder(0x7F), L"");
}

} // namespace
} // namespace tarvolin::test

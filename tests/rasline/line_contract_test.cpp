// The simulated line's contract, through the imports of the program's own service adapter.
#include <cstring>
#include <functional>
#include <vector>

#include "platform/system_code_page.h"
#include "tests/rasline/line_fixture.h"

namespace tarvolin::test {
namespace {

using namespace platform;

// Ends with a newline, so tests can put a [line] section before it and [connection] sections after
// it by plain joining.
constexpr char kOneEntry[] = "[entry 宽带连接]\ndevice-type=PPPoE\ndevice-name=WAN 微型端口 (PPPOE)\n";

// Zeroing first leaves the fields not set here, such as the phone number and the domain, as empty
// strings. dwSize tells RAS which layout it is given.
RASDIALPARAMSA DialRecord(const std::wstring& entry) {
    RASDIALPARAMSA params;
    std::memset(&params, 0, sizeof params);
    params.dwSize = sizeof params;
    StoreText(params.szEntryName, entry);
    StoreText(params.szUserName, L"user");
    StoreText(params.szPassword, L"secret");
    return params;
}

// Without a notifier RasDialA is synchronous and returns when the line is up or the dial has
// failed. The handle is cleared first because RAS expects null on entry, and so that one found
// afterwards comes from this dial.
DWORD Dial(RemoteAccess& ras, const std::wstring& entry, HRASCONN& handle) {
    RASDIALPARAMSA params = DialRecord(entry);
    handle = nullptr;
    return ras.RasDialA(nullptr, nullptr, &params, 0, nullptr, &handle);
}

// The state is copied out even when the call fails, and then it is just what the record holds, so
// callers should look at the return code first.
DWORD Status(RemoteAccess& ras, HRASCONN handle, DWORD* state = nullptr) {
    RASCONNSTATUSA status;
    std::memset(&status, 0, sizeof status);
    status.dwSize = sizeof status;
    DWORD rc = ras.RasGetConnectStatusA(handle, &status);
    if (state) *state = status.rasconnstate;
    return rc;
}

// An empty result means either that no line is up or that the call failed; rc tells the two apart.
// Room for 256 connections spares the helper a second call with a larger buffer.
std::vector<HRASCONN> Listed(RemoteAccess& ras, DWORD* rc = nullptr) {
    std::vector<RASCONNA> buffer(256);
    std::memset(buffer.data(), 0, buffer.size() * sizeof(RASCONNA));
    buffer[0].dwSize = sizeof(RASCONNA);
    DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(RASCONNA));
    DWORD count = 0;
    DWORD result = ras.RasEnumConnectionsA(buffer.data(), &bytes, &count);
    if (rc) *rc = result;
    std::vector<HRASCONN> handles;
    if (result == 0)
        for (DWORD i = 0; i < count; ++i)
            handles.push_back(buffer[i].hrasconn);
    return handles;
}

TEST_F(LineTest, TheProgramsImportsReachTheStandIn) {
    wchar_t path[MAX_PATH] = {};
    // If the library were not loaded, the null module handle would yield the test executable's own
    // path and the search below would fail. The path is lowered in place so that the folder's case
    // doesn't matter.
    GetModuleFileNameW(GetModuleHandleW(L"rasapi32.dll"), path, MAX_PATH);
    CharLowerW(path);
    EXPECT_NE(std::wstring(path).find(L"\\rasline\\rasapi32.dll"), std::wstring::npos);
}

// One faulty call and the code it must get; the name goes into the failure message, since the
// cases share one loop.
struct SizeCase {
    const char* call;
    std::function<DWORD(RemoteAccess&)> run;
    DWORD expected;
};

TEST_F(LineTest, EveryRecordSizeIsChecked) {
    Write(std::string(kOneEntry) + "[connection 5]\nentry=宽带连接\n");
    // A live connection gives the status and statistics cases a valid handle, so their refusal
    // comes from the size and not from the handle.
    HRASCONN up = HandleOf(5);
    const SizeCase cases[] = {
        {"dial",
         [](RemoteAccess& r) {
             RASDIALPARAMSA p = DialRecord(L"宽带连接");
             p.dwSize = 1060;
             HRASCONN h = nullptr;
             return r.RasDialA(nullptr, nullptr, &p, 0, nullptr, &h);
         },
         ERROR_INVALID_SIZE},
        {"connections",
         [](RemoteAccess& r) {
             RASCONNA c[2] = {};
             c[0].dwSize = sizeof(RASCONNA) + 264; // a later version than the line knows
             DWORD bytes = sizeof c, count = 0;
             return r.RasEnumConnectionsA(c, &bytes, &count);
         },
         ERROR_INVALID_SIZE},
        {"status",
         [up](RemoteAccess& r) {
             RASCONNSTATUSA s = {};
             s.dwSize = sizeof s + 128;
             return r.RasGetConnectStatusA(up, &s);
         },
         ERROR_INVALID_SIZE},
        {"statistics",
         [up](RemoteAccess& r) {
             RAS_STATS s = {};
             s.dwSize = 0;
             return r.RasGetConnectionStatistics(up, &s);
         },
         ERROR_INVALID_SIZE},
        {"entries",
         [](RemoteAccess& r) {
             RASENTRYNAMEA e[2] = {};
             e[0].dwSize = 532;
             DWORD bytes = sizeof e, count = 0;
             return r.RasEnumEntriesA(nullptr, nullptr, e, &bytes, &count);
         },
         ERROR_INVALID_SIZE},
        {"entry record",
         [](RemoteAccess& r) {
             RASENTRYA e = {};
             e.dwSize = 1796; // the Windows 2000 version
             return r.RasSetEntryPropertiesA(nullptr, "x", &e, sizeof e, nullptr, 0);
         },
         ERROR_INVALID_SIZE},
        {"entry byte count",
         [](RemoteAccess& r) {
             RASENTRYA e = {};
             e.dwSize = sizeof e;
             // The record's own dwSize is right here and the separate byte count is four short,
             // which gets a different code from a wrong dwSize.
             return r.RasSetEntryPropertiesA(nullptr, "x", &e, sizeof e - 4, nullptr, 0);
         },
         ERROR_BUFFER_INVALID},
        {"credentials",
         [](RemoteAccess& r) {
             RASCREDENTIALSA c = {};
             c.dwSize = sizeof c - 4;
             return r.RasSetCredentialsA(nullptr, "宽带连接", &c, FALSE);
         },
         ERROR_INVALID_SIZE},
        {"a text without its zero",
         [](RemoteAccess& r) {
             RASDIALPARAMSA p = DialRecord(L"宽带连接");
             // Fills the array to its last byte, so no terminator is left and reading it as a
             // string would run into the next field.
             std::memset(p.szUserName, 'u', sizeof p.szUserName);
             HRASCONN h = nullptr;
             return r.RasDialA(nullptr, nullptr, &p, 0, nullptr, &h);
         },
         ERROR_INVALID_PARAMETER},
        {"another phone book",
         [](RemoteAccess& r) {
             RASENTRYNAMEA e[1] = {};
             e[0].dwSize = sizeof e[0];
             DWORD bytes = sizeof e, count = 0;
             return r.RasEnumEntriesA(nullptr, "C:\\other.pbk", e, &bytes, &count);
         },
         ERROR_CANNOT_OPEN_PHONEBOOK},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.run(ras), c.expected) << c.call;
    EXPECT_EQ(Read().dials, 0u) << "a refused dial reaches no line";
}

// A buffer one element short gets 603 and the needed count, and not one byte of it is written.
TEST_F(LineTest, ShortBuffersGet603AndStayUntouched) {
    Write(
        "[entry a]\n[entry b]\n[entry c]\n[connection 1]\nentry=a\n[connection 2]\nentry=b\n[connection 3]\nentry=c\n");
    std::vector<RASCONNA> connections(4);
    // A fill pattern shows up any write. The first element's dwSize is then set over it, so the
    // byte check below starts after that DWORD.
    std::memset(connections.data(), 0xCD, 4 * sizeof(RASCONNA));
    connections[0].dwSize = sizeof(RASCONNA);
    // Claims two elements although four are allocated, so a write past the claimed end would land
    // in memory the test can inspect. On return bytes holds the need, three elements.
    DWORD bytes = 2 * sizeof(RASCONNA), count = 0;
    EXPECT_EQ(ras.RasEnumConnectionsA(connections.data(), &bytes, &count), ERROR_BUFFER_TOO_SMALL);
    EXPECT_EQ(bytes, 3 * sizeof(RASCONNA));
    EXPECT_EQ(count, 3u);
    const auto* raw = reinterpret_cast<const unsigned char*>(connections.data());
    for (std::size_t i = sizeof(DWORD); i < 4 * sizeof(RASCONNA); ++i)
        ASSERT_EQ(raw[i], 0xCD) << "byte " << i;

    // Exactly enough: three written, the fourth element untouched.
    bytes = 3 * sizeof(RASCONNA);
    // The refused call left dwSize as it was, so the buffer can be passed again without refilling
    // it.
    EXPECT_EQ(ras.RasEnumConnectionsA(connections.data(), &bytes, &count), 0u);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(connections[2].hrasconn, HandleOf(3));
    EXPECT_EQ(connections[3].dwSize, 0xCDCDCDCDu);

    std::vector<RASENTRYNAMEA> entries(3);
    std::memset(entries.data(), 0xCD, 3 * sizeof(RASENTRYNAMEA));
    entries[0].dwSize = sizeof(RASENTRYNAMEA);
    bytes = sizeof(RASENTRYNAMEA);
    EXPECT_EQ(ras.RasEnumEntriesA(nullptr, nullptr, entries.data(), &bytes, &count), ERROR_BUFFER_TOO_SMALL);
    EXPECT_EQ(bytes, 3 * sizeof(RASENTRYNAMEA));
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(static_cast<unsigned char>(entries[0].szEntryName[0]), 0xCD);
}

TEST_F(LineTest, ADialBringsALineUpThatStatusAndStatisticsFollow) {
    Write(kOneEntry);
    HRASCONN handle = nullptr;
    ASSERT_EQ(Dial(ras, L"宽带连接", handle), 0u);
    ASSERT_NE(handle, nullptr);

    std::vector<RASCONNA> buffer(2);
    buffer[0].dwSize = sizeof(RASCONNA);
    DWORD bytes = 2 * sizeof(RASCONNA), count = 0;
    ASSERT_EQ(ras.RasEnumConnectionsA(buffer.data(), &bytes, &count), 0u);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(buffer[0].hrasconn, handle);
    EXPECT_EQ(ReadText(buffer[0].szEntryName), L"宽带连接");
    EXPECT_EQ(ReadText(buffer[0].szDeviceName), L"WAN 微型端口 (PPPOE)");

    DWORD state = 0;
    EXPECT_EQ(Status(ras, handle, &state), 0u);
    EXPECT_EQ(state, RASCS_Connected);

    // The duration is in milliseconds. After the 300 ms pause it should read about 300; 250 allows
    // for clock steps, and the upper bound would catch an absolute time.
    Sleep(300);
    RAS_STATS stats = {};
    stats.dwSize = sizeof stats;
    ASSERT_EQ(ras.RasGetConnectionStatistics(handle, &stats), 0u);
    EXPECT_GE(stats.dwConnectDuration, 250u);
    EXPECT_LT(stats.dwConnectDuration, 10000u);

    // With no linger time set the line closes at once, and its handle is unknown from then on, to
    // the status as well as to a second hang-up.
    EXPECT_EQ(ras.RasHangUpA(handle), 0u);
    EXPECT_TRUE(Listed(ras).empty());
    EXPECT_EQ(Status(ras, handle), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(ras.RasHangUpA(handle), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(Read().dials, 1u);
}

struct DialCase {
    const char* line;
    const wchar_t* entry;
    DWORD expected;
};

// A failed dial answers its code and leaves a handle to hang up, known to the status until then.
TEST_F(LineTest, FailedDialsLeaveAHandleToHangUp) {
    const DialCase cases[] = {
        {"dial-result=691\n", L"宽带连接", ERROR_AUTHENTICATION_FAILURE},
        {"dial-result=678\n", L"宽带连接", 678},
        {"", L"没有这个", ERROR_CANNOT_FIND_PHONEBOOK_ENTRY},
    };
    for (const auto& c : cases) {
        // The case's text must come right after the [line] header, before kOneEntry opens its own
        // section. Rewriting the file also gives each case a line with no connections.
        Write(std::string("[line]\n") + c.line + kOneEntry);
        HRASCONN handle = nullptr;
        EXPECT_EQ(Dial(ras, c.entry, handle), c.expected) << c.line;
        ASSERT_NE(handle, nullptr);
        EXPECT_TRUE(Listed(ras).empty());
        DWORD state = 0;
        EXPECT_EQ(Status(ras, handle, &state), 0u);
        EXPECT_EQ(state, RASCS_Disconnected);
        EXPECT_EQ(ras.RasHangUpA(handle), 0u);
        EXPECT_EQ(Status(ras, handle), static_cast<DWORD>(ERROR_INVALID_HANDLE));
        EXPECT_TRUE(Read().connections.empty());
    }
}

TEST_F(LineTest, ADialHoldsItsCallerForTheDelay) {
    Write(std::string("[line]\ndial-delay-ms=400\n") + kOneEntry);
    DWORD start = GetTickCount();
    HRASCONN handle = nullptr;
    EXPECT_EQ(Dial(ras, L"宽带连接", handle), 0u);
    // The tick count advances in steps of some 10 to 16 ms, so 20 ms are allowed off the 400.
    EXPECT_GE(GetTickCount() - start, 380u);
}

TEST_F(LineTest, ADropTakesEveryLineDownOnce) {
    Write(std::string("[line]\ndrop=1\n") + kOneEntry + "[connection 4]\nentry=宽带连接\n");
    // The first call after the file is written carries out the drop and clears its flag in the
    // file, which is why the later dial stays up.
    EXPECT_TRUE(Listed(ras).empty());
    EXPECT_EQ(Status(ras, HandleOf(4)), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(Read().dropNow);
    HRASCONN handle = nullptr;
    ASSERT_EQ(Dial(ras, L"宽带连接", handle), 0u);
    EXPECT_EQ(Listed(ras).size(), 1u) << "the drop was consumed";
}

// The test process reads the file while the dialer's calls change it.
TEST_F(LineTest, AChangeIsKeptWhileAReaderHoldsTheFileOpen) {
    Write(kOneEntry);
    // The reader shares reading, writing and deleting, so its open handle doesn't bar others from
    // changing or replacing the file; with a narrower share mode the line's write could be
    // refused.
    HANDLE reader = CreateFileW(path_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    HRASCONN handle = nullptr;
    EXPECT_EQ(Dial(ras, L"宽带连接", handle), 0u);
    CloseHandle(reader);
    EXPECT_EQ(Read().connections.size(), 1u) << "the dialled line is on the line";
    EXPECT_EQ(Listed(ras).size(), 1u);
}

TEST_F(LineTest, AHungUpLineLingersThenCloses) {
    Write(std::string("[line]\nlinger-ms=600\n") + kOneEntry);
    HRASCONN handle = nullptr;
    ASSERT_EQ(Dial(ras, L"宽带连接", handle), 0u);
    ASSERT_EQ(ras.RasHangUpA(handle), 0u);
    // During the linger time the line is still listed, but its status is already disconnected, and
    // the entry can't be dialled again.
    EXPECT_EQ(Listed(ras).size(), 1u);
    DWORD state = 0;
    EXPECT_EQ(Status(ras, handle, &state), 0u);
    EXPECT_EQ(state, RASCS_Disconnected);
    // Dial clears handle before calling, so the last check names the line by its id instead.
    EXPECT_EQ(Dial(ras, L"宽带连接", handle), ERROR_PORT_ALREADY_OPEN);
    Sleep(700);
    EXPECT_TRUE(Listed(ras).empty());
    EXPECT_EQ(Status(ras, HandleOf(1)), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

// A line written into the file by hand is a connection made outside the program: up from its first read.
TEST_F(LineTest, AnOutsideConnectionIsListedAndTimedFromItsFirstRead) {
    Write(std::string(kOneEntry) + "[connection 40]\nentry=宽带连接\n");
    auto listed = Listed(ras);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0], HandleOf(40));
    // The file gave no start time, so this value was put there by the listing above.
    std::int64_t since = Read().connections.at(0).since;
    EXPECT_NEAR(static_cast<double>(since), static_cast<double>(rasline::UnixMilliseconds()), 5000.0);
    // Long enough for a start time taken anew to differ from the first.
    Sleep(50);
    Listed(ras);
    EXPECT_EQ(Read().connections.at(0).since, since) << "its start is kept, not taken again";
}

TEST_F(LineTest, EnumerationsFailWhenTold) {
    Write(std::string("[line]\nfail-enum-connections=610\nfail-enum-entries=5\n") + kOneEntry +
          "[connection 2]\nentry=宽带连接\n");
    DWORD rc = 0;
    EXPECT_TRUE(Listed(ras, &rc).empty());
    // Without this code the empty list would look like no connections. The 610 written to the file
    // is ERROR_BUFFER_INVALID.
    EXPECT_EQ(rc, ERROR_BUFFER_INVALID);
    RASENTRYNAMEA names[1] = {};
    names[0].dwSize = sizeof names[0];
    DWORD bytes = sizeof names, count = 0;
    EXPECT_EQ(ras.RasEnumEntriesA(nullptr, nullptr, names, &bytes, &count), 5u);
    EXPECT_EQ(Status(ras, HandleOf(2)), 0u) << "the line itself is still up";
}

TEST_F(LineTest, StoredEntriesKeepTheirPropertiesAndCredentials) {
    Write("");
    RASENTRYA entry = {};
    entry.dwSize = sizeof entry;
    entry.dwCountryID = entry.dwCountryCode = 86;
    entry.dwType = RASET_Broadband;
    entry.dwfOptions2 = 0x16F;
    StoreText(entry.szDeviceType, L"PPPOE");
    StoreText(entry.szDeviceName, L"WAN 微型端口 (PPPOE)");
    // The ANSI calls take names as system code page bytes, so the wide text is converted first;
    // the same bytes are expected back from the file.
    std::string name = ToSystemCodePage(L"宽带连接");
    // In an empty phone book this creates the entry. It has to come before the credentials, which
    // are refused for a name that isn't there.
    ASSERT_EQ(ras.RasSetEntryPropertiesA(nullptr, name.c_str(), &entry, sizeof entry, nullptr, 0), 0u);
    RASCREDENTIALSA credentials = {};
    credentials.dwSize = sizeof credentials;
    credentials.dwMask = RASCM_UserName | RASCM_Password | RASCM_DefaultCreds;
    StoreText(credentials.szUserName, L"用户");
    StoreText(credentials.szPassword, L"pw");
    ASSERT_EQ(ras.RasSetCredentialsA(nullptr, name.c_str(), &credentials, FALSE), 0u);
    EXPECT_EQ(ras.RasSetCredentialsA(nullptr, "none", &credentials, FALSE), ERROR_CANNOT_FIND_PHONEBOOK_ENTRY);

    LineState state = Read();
    ASSERT_EQ(state.entries.size(), 1u);
    const LineEntry& stored = state.entries[0];
    EXPECT_EQ(stored.name, name);
    EXPECT_EQ(FromSystemCodePage(stored.properties.szDeviceName), L"WAN 微型端口 (PPPOE)");
    EXPECT_EQ(stored.properties.dwCountryID, 86u);
    EXPECT_EQ(stored.properties.dwType, RASET_Broadband);
    EXPECT_EQ(stored.properties.dwfOptions2, 0x16Fu);
    EXPECT_TRUE(stored.hasCredentials);
    // User name 1, password 2 and default credentials 8 make 1 + 2 + 8 = 11.
    EXPECT_EQ(stored.credentials.mask, 11u);
    EXPECT_EQ(FromSystemCodePage(stored.credentials.userName), L"用户");

    RASENTRYNAMEA names[2] = {};
    names[0].dwSize = sizeof names[0];
    DWORD bytes = sizeof names, count = 0;
    ASSERT_EQ(ras.RasEnumEntriesA(nullptr, nullptr, names, &bytes, &count), 0u);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(ReadText(names[0].szEntryName), L"宽带连接");
    // On success bytes is the size filled, one element, although two were offered.
    EXPECT_EQ(bytes, sizeof(RASENTRYNAMEA));
}

} // namespace
} // namespace tarvolin::test

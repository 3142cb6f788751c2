// The stand-in rasapi32.dll: the simulated line behind the service's own exports, over the records as the
// toolchain's platform header lays them out (never the program's own declarations: they are what this
// checks). Every call reads the state file, answers from it, and writes it back when the call changed it,
// all under the line's lock.
#include <windows.h>
#include <ras.h>

#include <cstddef>

#include "platform/simulated_line_service.h"
#include "tools/rasline/state_file.h"

namespace {

using namespace tarvolin::platform;
using namespace tarvolin::rasline;

// A record's older version: the record cut before the first field a later version added, padded to the
// record's alignment.
template <class Record> constexpr DWORD VersionEndingAt(std::size_t offset) {
    return static_cast<DWORD>((offset + alignof(Record) - 1) / alignof(Record) * alignof(Record));
}

// The versions the line takes: those of a Windows XP program.
struct PlatformRecords {
    using Handle = HRASCONN;
    using DialParams = RASDIALPARAMSA;
    using Connection = RASCONNA;
    using ConnectionStatus = RASCONNSTATUSA;
    using Statistics = RAS_STATS;
    using EntryName = RASENTRYNAMEA;
    using Entry = RASENTRYA;
    using Credentials = RASCREDENTIALSA;
    static constexpr DWORD DialParamsSize = VersionEndingAt<RASDIALPARAMSA>(offsetof(RASDIALPARAMSA, dwSubEntry));
    static constexpr DWORD ConnectionSize = VersionEndingAt<RASCONNA>(offsetof(RASCONNA, szPhonebook));
    static constexpr DWORD ConnectionStatusSize =
        VersionEndingAt<RASCONNSTATUSA>(offsetof(RASCONNSTATUSA, szPhoneNumber));
    static constexpr DWORD StatisticsSize = sizeof(RAS_STATS);
    static constexpr DWORD EntryNameSize = VersionEndingAt<RASENTRYNAMEA>(offsetof(RASENTRYNAMEA, dwFlags));
    static constexpr DWORD EntrySize = sizeof(RASENTRYA); // the Windows XP layout at this target version
    static constexpr DWORD CredentialsSize = sizeof(RASCREDENTIALSA);
};

using Line = LineService<PlatformRecords>;

HMODULE ThisModule() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ThisModule), &module);
    return module;
}

template <class Call> DWORD OnTheLine(Call call) {
    LineLock lock;
    const std::wstring path = StatePath(ThisModule());
    Line line;
    line.now = UnixMilliseconds();
    bool filledIn = false;
    line.state = LoadState(path, line.now, filledIn);
    const DWORD result = call(line);
    if (line.changed || filledIn) SaveState(path, line.state);
    return result;
}

} // namespace

extern "C" {

DWORD WINAPI RasDialA(LPRASDIALEXTENSIONS dialExtensions, LPCSTR phonebook, LPRASDIALPARAMSA params,
                      DWORD notifierType, LPVOID notifier, LPHRASCONN connection) {
    const DWORD delay = ReadState(StatePath(ThisModule())).dialDelayMs;
    Sleep(delay); // the dial is synchronous: the caller waits as for a slow server
    return OnTheLine(
        [&](Line& line) { return line.RasDialA(dialExtensions, phonebook, params, notifierType, notifier, connection); });
}

DWORD WINAPI RasHangUpA(HRASCONN connection) {
    return OnTheLine([&](Line& line) { return line.RasHangUpA(connection); });
}

DWORD WINAPI RasEnumConnectionsA(LPRASCONNA connections, LPDWORD bytes, LPDWORD count) {
    return OnTheLine([&](Line& line) { return line.RasEnumConnectionsA(connections, bytes, count); });
}

DWORD WINAPI RasGetConnectStatusA(HRASCONN connection, LPRASCONNSTATUSA status) {
    return OnTheLine([&](Line& line) { return line.RasGetConnectStatusA(connection, status); });
}

DWORD WINAPI RasGetConnectionStatistics(HRASCONN connection, RAS_STATS* statistics) {
    return OnTheLine([&](Line& line) { return line.RasGetConnectionStatistics(connection, statistics); });
}

DWORD WINAPI RasEnumEntriesA(LPCSTR reserved, LPCSTR phonebook, LPRASENTRYNAMEA entries, LPDWORD bytes,
                             LPDWORD count) {
    return OnTheLine([&](Line& line) { return line.RasEnumEntriesA(reserved, phonebook, entries, bytes, count); });
}

DWORD WINAPI RasSetEntryPropertiesA(LPCSTR phonebook, LPCSTR entry, LPRASENTRYA properties, DWORD propertiesSize,
                                    LPBYTE deviceInfo, DWORD deviceInfoSize) {
    return OnTheLine([&](Line& line) {
        return line.RasSetEntryPropertiesA(phonebook, entry, properties, propertiesSize, deviceInfo, deviceInfoSize);
    });
}

DWORD WINAPI RasSetCredentialsA(LPCSTR phonebook, LPCSTR entry, LPRASCREDENTIALSA credentials,
                                WINBOOL clearCredentials) {
    return OnTheLine(
        [&](Line& line) { return line.RasSetCredentialsA(phonebook, entry, credentials, clearCredentials); });
}

} // extern "C"

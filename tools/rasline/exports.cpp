// The stand-in rasapi32.dll: the simulated line behind the service's own exports. Every call reads the
// state file, answers from it, and writes it back when the call changed it.
#include <windows.h>

#include "platform/simulated_line.h"
#include "tools/rasline/state_file.h"

namespace {

using namespace tarvolin::platform;
using namespace tarvolin::rasline;

HMODULE ThisModule() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ThisModule), &module);
    return module;
}

// One read-modify-write at a time across every process on the line.
class StateLock {
public:
    StateLock() : mutex_(CreateMutexW(nullptr, FALSE, L"TarvolinRaslineState")) {
        if (mutex_) WaitForSingleObject(mutex_, 10000);
    }
    ~StateLock() {
        if (mutex_) {
            ReleaseMutex(mutex_);
            CloseHandle(mutex_);
        }
    }
    StateLock(const StateLock&) = delete;
    StateLock& operator=(const StateLock&) = delete;

private:
    HANDLE mutex_;
};

template <class Call> DWORD OnTheLine(Call call) {
    StateLock lock;
    std::wstring path = StatePath(ThisModule());
    SimulatedLine line;
    line.now = UnixMilliseconds();
    bool filledIn = false;
    line.state = LoadState(path, line.now, filledIn);
    DWORD result = call(line);
    if (line.changed || filledIn) SaveState(path, line.state);
    return result;
}

} // namespace

extern "C" {

DWORD WINAPI RasDialA(void* dialExtensions, const char* phonebook, RASDIALPARAMSA* params, DWORD notifierType,
                      void* notifier, HRASCONN* connection) {
    DWORD delay = 0;
    {
        StateLock lock;
        bool filledIn = false;
        delay = LoadState(StatePath(ThisModule()), UnixMilliseconds(), filledIn).dialDelayMs;
    }
    Sleep(delay); // the dial is synchronous: the caller waits as for a slow server
    return OnTheLine([&](SimulatedLine& line) {
        return line.RasDialA(dialExtensions, phonebook, params, notifierType, notifier, connection);
    });
}

DWORD WINAPI RasHangUpA(HRASCONN connection) {
    return OnTheLine([&](SimulatedLine& line) { return line.RasHangUpA(connection); });
}

DWORD WINAPI RasEnumConnectionsA(RASCONNA* connections, DWORD* bytes, DWORD* count) {
    return OnTheLine([&](SimulatedLine& line) { return line.RasEnumConnectionsA(connections, bytes, count); });
}

DWORD WINAPI RasGetConnectStatusA(HRASCONN connection, RASCONNSTATUSA* status) {
    return OnTheLine([&](SimulatedLine& line) { return line.RasGetConnectStatusA(connection, status); });
}

DWORD WINAPI RasGetConnectionStatistics(HRASCONN connection, RAS_STATS* statistics) {
    return OnTheLine([&](SimulatedLine& line) { return line.RasGetConnectionStatistics(connection, statistics); });
}

DWORD WINAPI RasEnumEntriesA(const char* reserved, const char* phonebook, RASENTRYNAMEA* entries, DWORD* bytes,
                             DWORD* count) {
    return OnTheLine(
        [&](SimulatedLine& line) { return line.RasEnumEntriesA(reserved, phonebook, entries, bytes, count); });
}

DWORD WINAPI RasSetEntryPropertiesA(const char* phonebook, const char* entry, RASENTRYA* properties,
                                    DWORD propertiesSize, BYTE* deviceInfo, DWORD deviceInfoSize) {
    return OnTheLine([&](SimulatedLine& line) {
        return line.RasSetEntryPropertiesA(phonebook, entry, properties, propertiesSize, deviceInfo, deviceInfoSize);
    });
}

DWORD WINAPI RasSetCredentialsA(const char* phonebook, const char* entry, RASCREDENTIALSA* credentials,
                                BOOL clearCredentials) {
    return OnTheLine(
        [&](SimulatedLine& line) { return line.RasSetCredentialsA(phonebook, entry, credentials, clearCredentials); });
}

} // extern "C"

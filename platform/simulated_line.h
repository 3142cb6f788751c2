#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/remote_access.h"

namespace tarvolin::platform {

// A phone-book entry as the line keeps it; texts in the system code page, as the service takes them.
struct LineEntry {
    std::string name;
    RASENTRYA properties{};
    bool hasCredentials = false;
    RASCREDENTIALSA credentials{};
};

enum class LineConnectionState { Up, Closing, Failed };

struct LineConnection {
    std::uint32_t handle = 0;
    std::string entry;
    LineConnectionState state = LineConnectionState::Up;
    std::int64_t since = 0;    // when it came up, in the line's milliseconds
    std::int64_t closesAt = 0; // Closing: when the service forgets the handle
    DWORD error = 0;           // Failed: what the dial answered
};

struct LineState {
    std::vector<LineEntry> entries;          // the default phone book, in its order
    std::vector<LineConnection> connections; // up, closing after a hang-up, or a failed dial's handle
    DWORD dialResult = 0;                    // what every dial of an existing entry answers
    DWORD dialDelayMs = 0;                   // how long a dial holds its caller
    DWORD lingerMs = 0;                      // how long a hung-up line stays listed
    DWORD enumConnectionsError = 0;          // non-zero: RasEnumConnectionsA fails with it
    DWORD enumEntriesError = 0;              // non-zero: RasEnumEntriesA fails with it
    bool dropNow = false;                    // every line up drops at the next call
    std::uint32_t nextHandle = 1;
    std::uint32_t dials = 0; // dials that reached the line

    LineEntry* FindEntry(const std::string& name);
    LineConnection* FindConnection(HRASCONN handle);
};

// The service's behaviour over a LineState: record sizes and byte counts checked, 603 with the needed
// count, nothing written beyond a buffer. The stand-in rasapi32.dll and the in-process double share it.
class SimulatedLine : public RemoteAccess {
public:
    LineState state;
    std::int64_t now = 0; // the line's clock, in milliseconds
    bool changed = false; // a call changed the state

    DWORD RasDialA(void* dialExtensions, const char* phonebook, RASDIALPARAMSA* params, DWORD notifierType,
                   void* notifier, HRASCONN* connection) override;
    DWORD RasHangUpA(HRASCONN connection) override;
    DWORD RasEnumConnectionsA(RASCONNA* connections, DWORD* bytes, DWORD* count) override;
    DWORD RasGetConnectStatusA(HRASCONN connection, RASCONNSTATUSA* status) override;
    DWORD RasGetConnectionStatistics(HRASCONN connection, RAS_STATS* statistics) override;
    DWORD RasEnumEntriesA(const char* reserved, const char* phonebook, RASENTRYNAMEA* entries, DWORD* bytes,
                          DWORD* count) override;
    DWORD RasSetEntryPropertiesA(const char* phonebook, const char* entry, RASENTRYA* properties, DWORD propertiesSize,
                                 BYTE* deviceInfo, DWORD deviceInfoSize) override;
    DWORD RasSetCredentialsA(const char* phonebook, const char* entry, RASCREDENTIALSA* credentials,
                             BOOL clearCredentials) override;

    // Carries out a drop and forgets the lines whose closing is over; every call begins with it.
    void Settle();

    // The connections RasEnumConnectionsA lists: up and closing, in the order they came up.
    std::vector<const LineConnection*> Listed() const;

private:
    std::uint32_t NewHandle();
};

inline HRASCONN HandleOf(std::uint32_t id) {
    return reinterpret_cast<HRASCONN>(static_cast<std::uintptr_t>(id));
}

} // namespace tarvolin::platform

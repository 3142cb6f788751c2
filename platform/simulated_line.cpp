#include "platform/simulated_line.h"

#include <algorithm>
#include <cstring>

namespace tarvolin::platform {
namespace {

template <std::size_t N> bool Terminated(const CHAR (&field)[N]) {
    return std::memchr(field, 0, N) != nullptr;
}

template <std::size_t N> std::string TextOf(const CHAR (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

template <std::size_t N> void Put(CHAR (&field)[N], const std::string& text) {
    std::size_t n = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), n);
    field[n] = 0;
}

// The entry names that the service accepts: 1 to 256 bytes.
bool ValidName(const char* name) {
    return name && *name && strnlen(name, kEntryNameSize) < kEntryNameSize;
}

} // namespace

LineEntry* LineState::FindEntry(const std::string& name) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const LineEntry& e) { return e.name == name; });
    return it == entries.end() ? nullptr : &*it;
}

LineConnection* LineState::FindConnection(HRASCONN handle) {
    auto it = std::find_if(connections.begin(), connections.end(),
                           [&](const LineConnection& c) { return handle && HandleOf(c.handle) == handle; });
    return it == connections.end() ? nullptr : &*it;
}

void SimulatedLine::Settle() {
    auto gone = [&](const LineConnection& c) {
        if (c.state == LineConnectionState::Up) return state.dropNow;
        return c.state == LineConnectionState::Closing && c.closesAt <= now;
    };
    auto end = std::remove_if(state.connections.begin(), state.connections.end(), gone);
    if (end != state.connections.end() || state.dropNow) changed = true;
    state.connections.erase(end, state.connections.end());
    state.dropNow = false;
}

std::vector<const LineConnection*> SimulatedLine::Listed() const {
    std::vector<const LineConnection*> listed;
    for (const auto& c : state.connections)
        if (c.state != LineConnectionState::Failed) listed.push_back(&c);
    return listed;
}

std::uint32_t SimulatedLine::NewHandle() {
    changed = true;
    if (state.nextHandle == 0) state.nextHandle = 1;
    return state.nextHandle++;
}

DWORD SimulatedLine::RasDialA(void* dialExtensions, const char* phonebook, RASDIALPARAMSA* params, DWORD,
                              void* notifier, HRASCONN* connection) {
    Settle();
    if (!params || !connection || dialExtensions || notifier) return ERROR_INVALID_PARAMETER;
    if (phonebook) return ERROR_CANNOT_OPEN_PHONEBOOK;
    if (params->dwSize != sizeof(RASDIALPARAMSA)) return ERROR_INVALID_SIZE;
    if (*connection) return ERROR_INVALID_PARAMETER; // a non-null handle would resume a paused dial
    if (!Terminated(params->szEntryName) || !Terminated(params->szPhoneNumber) ||
        !Terminated(params->szCallbackNumber) || !Terminated(params->szUserName) || !Terminated(params->szPassword) ||
        !Terminated(params->szDomain))
        return ERROR_INVALID_PARAMETER;

    ++state.dials;
    changed = true;
    std::string entry = TextOf(params->szEntryName);
    DWORD result = state.dialResult;
    if (!state.FindEntry(entry)) {
        result = ERROR_CANNOT_FIND_PHONEBOOK_ENTRY;
    } else if (std::any_of(state.connections.begin(), state.connections.end(), [&](const LineConnection& c) {
                   return c.entry == entry && c.state != LineConnectionState::Failed;
               })) {
        result = ERROR_PORT_ALREADY_OPEN;
    }
    // Like the service, a failed dial leaves a handle that must be hung up.
    LineConnection line;
    line.handle = NewHandle();
    line.entry = entry;
    line.since = now;
    line.state = result == 0 ? LineConnectionState::Up : LineConnectionState::Failed;
    line.error = result;
    state.connections.push_back(line);
    *connection = HandleOf(line.handle);
    return result;
}

DWORD SimulatedLine::RasHangUpA(HRASCONN connection) {
    Settle();
    LineConnection* line = state.FindConnection(connection);
    if (!line) return ERROR_INVALID_HANDLE;
    if (line->state == LineConnectionState::Closing) return 0;
    changed = true;
    if (line->state == LineConnectionState::Up && state.lingerMs > 0) {
        line->state = LineConnectionState::Closing;
        line->closesAt = now + state.lingerMs;
        return 0;
    }
    state.connections.erase(state.connections.begin() + (line - state.connections.data()));
    return 0;
}

DWORD SimulatedLine::RasEnumConnectionsA(RASCONNA* connections, DWORD* bytes, DWORD* count) {
    Settle();
    if (!bytes || !count) return ERROR_INVALID_PARAMETER;
    if (state.enumConnectionsError) return state.enumConnectionsError;
    if (connections && connections->dwSize != sizeof(RASCONNA)) return ERROR_INVALID_SIZE;
    auto listed = Listed();
    DWORD needed = static_cast<DWORD>(listed.size() * sizeof(RASCONNA));
    if (!connections && *bytes != 0) return ERROR_INVALID_PARAMETER;
    *count = static_cast<DWORD>(listed.size());
    if (*bytes < needed) {
        *bytes = needed;
        return ERROR_BUFFER_TOO_SMALL;
    }
    *bytes = needed;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        RASCONNA& out = connections[i];
        std::memset(&out, 0, sizeof out);
        out.dwSize = sizeof out;
        out.hrasconn = HandleOf(listed[i]->handle);
        Put(out.szEntryName, listed[i]->entry);
        if (const LineEntry* entry = state.FindEntry(listed[i]->entry)) {
            Put(out.szDeviceType, TextOf(entry->properties.szDeviceType));
            Put(out.szDeviceName, TextOf(entry->properties.szDeviceName));
        }
    }
    return 0;
}

DWORD SimulatedLine::RasGetConnectStatusA(HRASCONN connection, RASCONNSTATUSA* status) {
    Settle();
    if (!status) return ERROR_INVALID_PARAMETER;
    if (status->dwSize != sizeof(RASCONNSTATUSA)) return ERROR_INVALID_SIZE;
    const LineConnection* line = state.FindConnection(connection);
    if (!line) return ERROR_INVALID_HANDLE;
    std::memset(status, 0, sizeof *status);
    status->dwSize = sizeof *status;
    status->rasconnstate = line->state == LineConnectionState::Up ? RASCS_Connected : RASCS_Disconnected;
    status->dwError = line->error;
    if (const LineEntry* entry = state.FindEntry(line->entry)) {
        Put(status->szDeviceType, TextOf(entry->properties.szDeviceType));
        Put(status->szDeviceName, TextOf(entry->properties.szDeviceName));
    }
    return 0;
}

DWORD SimulatedLine::RasGetConnectionStatistics(HRASCONN connection, RAS_STATS* statistics) {
    Settle();
    if (!statistics) return ERROR_INVALID_PARAMETER;
    if (statistics->dwSize != sizeof(RAS_STATS)) return ERROR_INVALID_SIZE;
    const LineConnection* line = state.FindConnection(connection);
    if (!line || line->state == LineConnectionState::Failed) return ERROR_INVALID_HANDLE;
    std::memset(statistics, 0, sizeof *statistics);
    statistics->dwSize = sizeof *statistics;
    statistics->dwConnectDuration = static_cast<DWORD>(std::max<std::int64_t>(0, now - line->since));
    return 0;
}

DWORD SimulatedLine::RasEnumEntriesA(const char* reserved, const char* phonebook, RASENTRYNAMEA* entries, DWORD* bytes,
                                     DWORD* count) {
    Settle();
    if (reserved || !bytes || !count) return ERROR_INVALID_PARAMETER;
    if (phonebook) return ERROR_CANNOT_OPEN_PHONEBOOK;
    if (state.enumEntriesError) return state.enumEntriesError;
    if (entries && entries->dwSize != sizeof(RASENTRYNAMEA)) return ERROR_INVALID_SIZE;
    if (!entries && *bytes != 0) return ERROR_INVALID_PARAMETER;
    DWORD needed = static_cast<DWORD>(state.entries.size() * sizeof(RASENTRYNAMEA));
    *count = static_cast<DWORD>(state.entries.size());
    if (*bytes < needed) {
        *bytes = needed;
        return ERROR_BUFFER_TOO_SMALL;
    }
    *bytes = needed;
    for (std::size_t i = 0; i < state.entries.size(); ++i) {
        RASENTRYNAMEA& out = entries[i];
        std::memset(&out, 0, sizeof out);
        out.dwSize = sizeof out;
        Put(out.szEntryName, state.entries[i].name);
    }
    return 0;
}

DWORD SimulatedLine::RasSetEntryPropertiesA(const char* phonebook, const char* entry, RASENTRYA* properties,
                                            DWORD propertiesSize, BYTE* deviceInfo, DWORD deviceInfoSize) {
    Settle();
    if (phonebook) return ERROR_CANNOT_OPEN_PHONEBOOK;
    if (!properties || deviceInfo || deviceInfoSize) return ERROR_INVALID_PARAMETER;
    if (!ValidName(entry)) return ERROR_INVALID_NAME;
    if (properties->dwSize != sizeof(RASENTRYA)) return ERROR_INVALID_SIZE;
    if (propertiesSize != properties->dwSize) return ERROR_BUFFER_INVALID;
    const RASENTRYA& p = *properties;
    if (!Terminated(p.szAreaCode) || !Terminated(p.szLocalPhoneNumber) || !Terminated(p.szScript) ||
        !Terminated(p.szAutodialDll) || !Terminated(p.szAutodialFunc) || !Terminated(p.szDeviceType) ||
        !Terminated(p.szDeviceName) || !Terminated(p.szX25PadType) || !Terminated(p.szX25Address) ||
        !Terminated(p.szX25Facilities) || !Terminated(p.szX25UserData) || !Terminated(p.szCustomDialDll) ||
        !Terminated(p.szDnsSuffix) || !Terminated(p.szPrerequisitePbk) || !Terminated(p.szPrerequisiteEntry))
        return ERROR_INVALID_PARAMETER;

    changed = true;
    LineEntry* stored = state.FindEntry(entry);
    if (!stored) {
        state.entries.push_back(LineEntry{entry, {}, false, {}});
        stored = &state.entries.back();
    }
    stored->properties = p;
    return 0;
}

DWORD SimulatedLine::RasSetCredentialsA(const char* phonebook, const char* entry, RASCREDENTIALSA* credentials,
                                        BOOL clearCredentials) {
    Settle();
    if (phonebook) return ERROR_CANNOT_OPEN_PHONEBOOK;
    if (!credentials || !entry) return ERROR_INVALID_PARAMETER;
    if (credentials->dwSize != sizeof(RASCREDENTIALSA)) return ERROR_INVALID_SIZE;
    if (!Terminated(credentials->szUserName) || !Terminated(credentials->szPassword) ||
        !Terminated(credentials->szDomain))
        return ERROR_INVALID_PARAMETER;
    LineEntry* stored = state.FindEntry(entry);
    if (!stored) return ERROR_CANNOT_FIND_PHONEBOOK_ENTRY;
    changed = true;
    stored->hasCredentials = !clearCredentials;
    stored->credentials = clearCredentials ? RASCREDENTIALSA{} : *credentials;
    return 0;
}

} // namespace tarvolin::platform

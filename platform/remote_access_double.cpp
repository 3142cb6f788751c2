/*
 * Stands in for the Remote Access Service in tests: each service call is noted in a RasCall,
 * handed to the simulated line, and appended to calls with the line's answer, so the list keeps
 * the order of the calls. Dial and entry records are also copied whole as the caller passed them.
 * A test can force errors or counts over the line's answers, and AddEntry, Connect and Pause
 * change the line's state or clock directly, leaving no call behind. lastDial_ links a failed dial
 * to the hang-up that directly follows it.
 */
#include "platform/remote_access_double.h"

#include <cstring>

#include "platform/system_code_page.h"

namespace tarvolin::platform {
namespace {

// Null gives an empty string, and at most 257 characters are read, so text without a terminating
// zero still comes to an end.
std::string Text(const char* text) {
    return text ? std::string(text, strnlen(text, kEntryNameSize)) : std::string();
}

// The array's length is deduced and bounds the read: a 16-byte szDomain without a zero gives all
// 16 characters.
template <std::size_t N> std::string Field(const CHAR (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

} // namespace

DWORD RemoteAccessDouble::RasDialA(void* dialExtensions, const char* phonebook, RASDIALPARAMSA* params,
                                   DWORD notifierType, void* notifier, HRASCONN* connection) {
    RasCall call("RasDialA");
    call.extraArguments = dialExtensions || phonebook || notifier;
    call.notifierType = notifierType;
    if (params) {
        call.recordSize = params->dwSize;
        call.entry = Field(params->szEntryName);
        dialRecords.push_back(*params);
    }
    // The clock moves before the line is asked, so the dial is judged at its end: at 1000 with a
    // delay of 500, the line sees 1500.
    line.now += line.state.dialDelayMs;
    call.result = line.RasDialA(dialExtensions, phonebook, params, notifierType, notifier, connection);
    if (connection) call.handle = *connection;
    calls.push_back(call);
    // Set only for a failed dial, and borrowed, not copied. Every other service call here resets
    // it, and a new override must do so too, or a later hang-up would read a record that may be
    // gone.
    lastDial_ = call.result != 0 ? params : nullptr; // the caller's record, alive until it hangs the handle up
    return call.result;
}

DWORD RemoteAccessDouble::RasHangUpA(HRASCONN connection) {
    RasCall call("RasHangUpA");
    call.handle = connection;
    // Reads the caller's own record as it stands now, so a password wiped since the failed dial
    // shows as empty here, while the copy in dialRecords still has it.
    if (lastDial_) call.dialPasswordAtHangUp = Field(lastDial_->szPassword);
    lastDial_ = nullptr;
    call.result = line.RasHangUpA(connection);
    calls.push_back(call);
    return call.result;
}

DWORD RemoteAccessDouble::RasEnumConnectionsA(RASCONNA* connections, DWORD* bytes, DWORD* count) {
    lastDial_ = nullptr;
    RasCall call("RasEnumConnectionsA");
    if (connections) call.recordSize = connections->dwSize;
    // Noted before the line is asked, because the same variable carries the size of the buffer in
    // and the line's answer out.
    if (bytes) call.bytes = *bytes;
    call.result = line.RasEnumConnectionsA(connections, bytes, count);
    // A forced count replaces only the number, after the line has answered; records and bytes
    // stay. If the line counts 1 and the test sets 5, the caller and the noted call both get 5.
    // RasEnumEntriesA obeys the same setting.
    if (count && answeredCount) *count = *answeredCount;
    if (count) call.count = *count;
    calls.push_back(call);
    return call.result;
}

DWORD RemoteAccessDouble::RasGetConnectStatusA(HRASCONN connection, RASCONNSTATUSA* status) {
    lastDial_ = nullptr;
    RasCall call("RasGetConnectStatusA");
    call.handle = connection;
    if (status) call.recordSize = status->dwSize;
    call.result = line.RasGetConnectStatusA(connection, status);
    calls.push_back(call);
    return call.result;
}

DWORD RemoteAccessDouble::RasGetConnectionStatistics(HRASCONN connection, RAS_STATS* statistics) {
    lastDial_ = nullptr;
    RasCall call("RasGetConnectionStatistics");
    call.handle = connection;
    if (statistics) call.recordSize = statistics->dwSize;
    call.result = line.RasGetConnectionStatistics(connection, statistics);
    calls.push_back(call);
    return call.result;
}

DWORD RemoteAccessDouble::RasEnumEntriesA(const char* reserved, const char* phonebook, RASENTRYNAMEA* entries,
                                          DWORD* bytes, DWORD* count) {
    lastDial_ = nullptr;
    RasCall call("RasEnumEntriesA");
    call.extraArguments = reserved || phonebook;
    if (entries) call.recordSize = entries->dwSize;
    if (bytes) call.bytes = *bytes;
    call.result = line.RasEnumEntriesA(reserved, phonebook, entries, bytes, count);
    if (count && answeredCount) *count = *answeredCount;
    if (count) call.count = *count;
    calls.push_back(call);
    return call.result;
}

DWORD RemoteAccessDouble::RasSetEntryPropertiesA(const char* phonebook, const char* entry, RASENTRYA* properties,
                                                 DWORD propertiesSize, BYTE* deviceInfo, DWORD deviceInfoSize) {
    lastDial_ = nullptr;
    RasCall call("RasSetEntryPropertiesA");
    call.extraArguments = phonebook || deviceInfo || deviceInfoSize;
    call.entry = Text(entry);
    if (properties) call.recordSize = properties->dwSize;
    // The size passed as an argument, kept apart from the dwSize inside the record so that a test
    // can check each.
    call.bytes = propertiesSize;
    if (properties) entryRecords.push_back(*properties);
    // With a forced error the line is never asked and its entries stay as they were, yet the
    // record above and the call are still kept.
    call.result = setEntryError ? setEntryError
                                : line.RasSetEntryPropertiesA(phonebook, entry, properties, propertiesSize, deviceInfo,
                                                              deviceInfoSize);
    calls.push_back(call);
    return call.result;
}

DWORD RemoteAccessDouble::RasSetCredentialsA(const char* phonebook, const char* entry, RASCREDENTIALSA* credentials,
                                             BOOL clearCredentials) {
    lastDial_ = nullptr;
    RasCall call("RasSetCredentialsA");
    call.extraArguments = phonebook != nullptr;
    call.entry = Text(entry);
    call.clearCredentials = clearCredentials;
    // Only the record's size is noted; user name and password are not copied into the call.
    if (credentials) call.recordSize = credentials->dwSize;
    call.result = setCredentialsError ? setCredentialsError
                                      : line.RasSetCredentialsA(phonebook, entry, credentials, clearCredentials);
    calls.push_back(call);
    return call.result;
}

// Puts an entry on the line without looking for one of the same name, its name converted to the
// system code page as the ANSI calls expect.
void RemoteAccessDouble::AddEntry(const std::wstring& name) {
    LineEntry entry;
    entry.name = ToSystemCodePage(name);
    entry.properties.szDeviceType = "PPPoE";
    line.state.entries.push_back(entry);
}

// Makes a connection that is already up, without a dial. Its start is set back from the line's
// clock: at 10000 with upForMs 3000 it began at 7000. The entry name is not looked up, so it need
// not be one added before.
HRASCONN RemoteAccessDouble::Connect(const std::wstring& entry, std::int64_t upForMs) {
    LineConnection connection;
    connection.handle = line.state.nextHandle++;
    connection.entry = ToSystemCodePage(entry);
    connection.since = line.now - upForMs;
    line.state.connections.push_back(connection);
    return line.HandleOf(connection.handle);
}

// The function moves the simulated clock instead of waiting. It holds a pointer to this object,
// which must outlive it.
std::function<void(DWORD)> RemoteAccessDouble::Pause() {
    return [this](DWORD ms) { line.now += ms; };
}

// The pointers lead into calls itself, in call order, so ask again after further service calls
// instead of keeping them.
std::vector<const RasCall*> RemoteAccessDouble::CallsOf(const std::string& function) const {
    std::vector<const RasCall*> found;
    for (const auto& call : calls)
        if (call.function == function) found.push_back(&call);
    return found;
}

} // namespace tarvolin::platform

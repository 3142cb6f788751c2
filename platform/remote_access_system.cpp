/*
 * Passes the RemoteAccess calls on to the rasapi32 exports of the same names and returns their
 * answers as they come. Arguments, record pointers and in-out sizes go through untouched, so
 * checking a result, growing a buffer or hanging up a failed dial is left to the caller. The
 * exports are declared here at global scope, and the wrappers below reach them from inside the
 * class. No state is kept between calls.
 */
#include "platform/remote_access_system.h"

namespace ras = tarvolin::platform;

// rasapi32's ANSI exports, declared with our own records.
extern "C" {
// An extern "C" name carries no parameter types, so the linker can't notice a mismatch with the
// DLL. The parameter lists here and the layout of the records they point to must match the ANSI
// exports exactly; a wrong field or packing would show only at run time, as a refused size or
// misread memory.
__declspec(dllimport) DWORD WINAPI RasDialA(void*, const char*, ras::RASDIALPARAMSA*, DWORD, void*, ras::HRASCONN*);
__declspec(dllimport) DWORD WINAPI RasHangUpA(ras::HRASCONN);
__declspec(dllimport) DWORD WINAPI RasEnumConnectionsA(ras::RASCONNA*, DWORD*, DWORD*);
__declspec(dllimport) DWORD WINAPI RasGetConnectStatusA(ras::HRASCONN, ras::RASCONNSTATUSA*);
__declspec(dllimport) DWORD WINAPI RasGetConnectionStatistics(ras::HRASCONN, ras::RAS_STATS*);
__declspec(dllimport) DWORD WINAPI RasEnumEntriesA(const char*, const char*, ras::RASENTRYNAMEA*, DWORD*, DWORD*);
__declspec(dllimport) DWORD WINAPI
    RasSetEntryPropertiesA(const char*, const char*, ras::RASENTRYA*, DWORD, BYTE*, DWORD);
__declspec(dllimport) DWORD WINAPI RasSetCredentialsA(const char*, const char*, ras::RASCREDENTIALSA*, BOOL);
}

namespace tarvolin::platform {

DWORD SystemRemoteAccess::RasDialA(void* dialExtensions, const char* phonebook, RASDIALPARAMSA* params,
                                   DWORD notifierType, void* notifier, HRASCONN* connection) {
    // The leading :: picks the global export. Without it the name would be looked up in the class
    // first, find this very method and recurse without end; the same holds for the wrappers below.
    return ::RasDialA(dialExtensions, phonebook, params, notifierType, notifier, connection);
}

DWORD SystemRemoteAccess::RasHangUpA(HRASCONN connection) {
    return ::RasHangUpA(connection);
}

DWORD SystemRemoteAccess::RasEnumConnectionsA(RASCONNA* connections, DWORD* bytes, DWORD* count) {
    // The same pointers go down, so a byte count or record count the service writes back lands
    // directly in the caller's variables.
    return ::RasEnumConnectionsA(connections, bytes, count);
}

DWORD SystemRemoteAccess::RasGetConnectStatusA(HRASCONN connection, RASCONNSTATUSA* status) {
    return ::RasGetConnectStatusA(connection, status);
}

DWORD SystemRemoteAccess::RasGetConnectionStatistics(HRASCONN connection, RAS_STATS* statistics) {
    return ::RasGetConnectionStatistics(connection, statistics);
}

DWORD SystemRemoteAccess::RasEnumEntriesA(const char* reserved, const char* phonebook, RASENTRYNAMEA* entries,
                                          DWORD* bytes, DWORD* count) {
    return ::RasEnumEntriesA(reserved, phonebook, entries, bytes, count);
}

DWORD SystemRemoteAccess::RasSetEntryPropertiesA(const char* phonebook, const char* entry, RASENTRYA* properties,
                                                 DWORD propertiesSize, BYTE* deviceInfo, DWORD deviceInfoSize) {
    return ::RasSetEntryPropertiesA(phonebook, entry, properties, propertiesSize, deviceInfo, deviceInfoSize);
}

DWORD SystemRemoteAccess::RasSetCredentialsA(const char* phonebook, const char* entry, RASCREDENTIALSA* credentials,
                                             BOOL clearCredentials) {
    return ::RasSetCredentialsA(phonebook, entry, credentials, clearCredentials);
}

} // namespace tarvolin::platform

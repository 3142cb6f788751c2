#pragma once

#include "platform/ras_records.h"

namespace tarvolin::platform {

// The Remote Access Service's ANSI interface, call for call: the records and byte counts go to the
// service as they stand, and its answers are its own result codes.
class RemoteAccess {
public:
    virtual ~RemoteAccess() = default;

    virtual DWORD RasDialA(void* dialExtensions, const char* phonebook, RASDIALPARAMSA* params, DWORD notifierType,
                           void* notifier, HRASCONN* connection) = 0;
    virtual DWORD RasHangUpA(HRASCONN connection) = 0;
    virtual DWORD RasEnumConnectionsA(RASCONNA* connections, DWORD* bytes, DWORD* count) = 0;
    virtual DWORD RasGetConnectStatusA(HRASCONN connection, RASCONNSTATUSA* status) = 0;
    virtual DWORD RasGetConnectionStatistics(HRASCONN connection, RAS_STATS* statistics) = 0;
    virtual DWORD RasEnumEntriesA(const char* reserved, const char* phonebook, RASENTRYNAMEA* entries, DWORD* bytes,
                                  DWORD* count) = 0;
    virtual DWORD RasSetEntryPropertiesA(const char* phonebook, const char* entry, RASENTRYA* properties,
                                         DWORD propertiesSize, BYTE* deviceInfo, DWORD deviceInfoSize) = 0;
    virtual DWORD RasSetCredentialsA(const char* phonebook, const char* entry, RASCREDENTIALSA* credentials,
                                     BOOL clearCredentials) = 0;
};

} // namespace tarvolin::platform

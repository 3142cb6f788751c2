/*
 * Declares the RemoteAccess implementation that talks to the operating system's service. It adds
 * no data of its own: each override forwards to one export, and whatever lasts between calls, such
 * as an open connection, is held by the service under the handle it gave out.
 */
#pragma once

#include "platform/remote_access.h"

namespace tarvolin::platform {

// The service itself, through rasapi32.dll (under Wine, the simulated line when it is overridden).
class SystemRemoteAccess final : public RemoteAccess {
public:
    // The signatures must stay in step with RemoteAccess; override turns a drift between the two
    // into a compile error.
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
};

} // namespace tarvolin::platform

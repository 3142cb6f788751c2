#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/remote_access.h"
#include "platform/simulated_line_service.h"

namespace tarvolin::platform {

// The program's own records, in the versions it uses, for the line in process.
struct ProgramRecords {
    using Handle = HRASCONN;
    using DialParams = RASDIALPARAMSA;
    using Connection = RASCONNA;
    using ConnectionStatus = RASCONNSTATUSA;
    using Statistics = RAS_STATS;
    using EntryName = RASENTRYNAMEA;
    using Entry = RASENTRYA;
    using Credentials = RASCREDENTIALSA;
    static constexpr DWORD DialParamsSize = sizeof(RASDIALPARAMSA);
    static constexpr DWORD ConnectionSize = sizeof(RASCONNA);
    static constexpr DWORD ConnectionStatusSize = sizeof(RASCONNSTATUSA);
    static constexpr DWORD StatisticsSize = sizeof(RAS_STATS);
    static constexpr DWORD EntryNameSize = sizeof(RASENTRYNAMEA);
    static constexpr DWORD EntrySize = sizeof(RASENTRYA);
    static constexpr DWORD CredentialsSize = sizeof(RASCREDENTIALSA);
};

// One call as the service saw it.
struct RasCall {
    explicit RasCall(std::string name) : function(std::move(name)) {}

    std::string function;
    DWORD result = 0;
    DWORD recordSize = 0;        // dwSize of the record, or of a buffer's first element
    DWORD bytes = 0;             // the byte count announced
    DWORD count = 0;             // the count answered
    HRASCONN handle = nullptr;   // the handle given, or the one a dial answered
    std::string entry;           // the entry name given
    bool extraArguments = false; // a phone book, dial extensions, notifier, reserved text or device info
    DWORD notifierType = 0;
    BOOL clearCredentials = FALSE;
    std::string dialPasswordAtHangUp; // right after a dial: what its record's password held at this hang-up
};

// The service in process for unit tests: the simulated line on a clock of its own, a log of every call,
// and a few faults that the line itself has no switch for.
class RemoteAccessDouble final : public RemoteAccess {
public:
    LineService<ProgramRecords> line;
    std::vector<RasCall> calls;
    std::vector<RASDIALPARAMSA> dialRecords; // each dial's record as the service received it
    std::vector<RASENTRYA> entryRecords;     // each stored entry's record as the service received it
    std::optional<DWORD> answeredCount;      // written over the count of every enumeration, whatever its result
    DWORD setEntryError = 0;
    DWORD setCredentialsError = 0;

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

    // Test set-up in the program's own texts (converted to the system code page).
    void AddEntry(const std::wstring& name);
    HRASCONN Connect(const std::wstring& entry, std::int64_t upForMs = 0);

    // A pause that passes on the line's clock instead of the wall's.
    std::function<void(DWORD)> Pause();

    std::vector<const RasCall*> CallsOf(const std::string& function) const;

private:
    RASDIALPARAMSA* lastDial_ = nullptr;
};

} // namespace tarvolin::platform

/*
 * Dials, hangs up, reads and sets up connections through the RemoteAccess service. Enumerations
 * fill a buffer whose first record carries the record size, and their results come back as plain
 * handles or names. The monitor's IsConnected leaves its reading in lastReading_ for
 * IsConnectedByLastReading to use up, while dialing and hanging up discard it because the line may
 * have changed.
 */
#include "app/remote_access_layer.h"

#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "forms/app.h"
#include "platform/message_sink.h"
#include "platform/system_code_page.h"

namespace tarvolin::app {
namespace {

using namespace platform;

// Every record starts all zero, padding included, before the program sets its size and fields.
template <class Record> Record Zeroed() {
    // Fits only records with a dwSize member, by which the service tells the layout it is given.
    Record record;
    std::memset(&record, 0, sizeof record);
    record.dwSize = sizeof record;
    return record;
}

// The hourglass over the whole program while the service holds the thread.
class WaitPointer {
public:
    WaitPointer() { SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32514))); }  // IDC_WAIT
    ~WaitPointer() { SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32512))); } // IDC_ARROW
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

// Taking the array by reference gives its full size, so the whole field is cleared and not just
// the text's length. SecureZeroMemory is used because a plain memset of memory that is not read
// again may be optimized away.
template <std::size_t N> void Wipe(CHAR (&field)[N]) {
    SecureZeroMemory(field, N);
}

} // namespace

ModConnect::ModConnect(RemoteAccess& service, std::function<void(DWORD)> pause)
    : service_(service), pause_(std::move(pause)) {}

// Gives no value when the service fails and an empty list when nothing is connected; IsConnected
// relies on the difference.
std::optional<std::vector<HRASCONN>> ModConnect::ActiveConnections() {
    std::vector<RASCONNA> buffer(kBufferElements);
    std::memset(buffer.data(), 0, buffer.size() * sizeof(RASCONNA));
    buffer[0].dwSize = sizeof(RASCONNA);
    // Passed in as the buffer's size in bytes, not in records.
    DWORD bytes = kBufferElements * sizeof(RASCONNA);
    DWORD count = 0;
    if (service_.RasEnumConnectionsA(buffer.data(), &bytes, &count) != 0) return std::nullopt;
    // A count is the service's word only on success, and never beyond the buffer.
    count = std::min(count, kBufferElements);
    std::vector<HRASCONN> handles;
    for (DWORD i = 0; i < count; ++i)
        handles.push_back(buffer[i].hrasconn);
    return handles;
}

// A failed read counts as 0 here, the same as no connection.
int ModConnect::CountConnections() {
    auto connections = ActiveConnections();
    return connections ? static_cast<int>(connections->size()) : 0;
}

bool ModConnect::StillKnown(HRASCONN connection) {
    auto status = Zeroed<RASCONNSTATUSA>();
    return service_.RasGetConnectStatusA(connection, &status) == 0;
}

void ModConnect::HangUpAll() {
    // A reading taken before the hang-up must not reach the display afterwards.
    lastReading_.reset();
    auto connections = ActiveConnections();
    if (!connections) return;
    for (HRASCONN connection : *connections)
        service_.RasHangUpA(connection);
    // A line is closed only once the service forgets its handle; a dial before that would find it still up.
    int pauses = kHangUpPauses;
    // The pauses are one budget for all lines, not one for each: if the first line takes 40 of the
    // 60, 20 are left for the rest. Once they are spent the method returns, even if a line is
    // still known.
    for (HRASCONN connection : *connections) {
        while (pauses > 0 && StillKnown(connection)) {
            pause_(kHangUpPauseMs);
            --pauses;
        }
    }
}

bool ModConnect::IsConnected() {
    // Cleared first, so that a read which fails below leaves no older reading behind.
    lastReading_.reset();
    auto connections = ActiveConnections();
    if (!connections) {
        // told once for a run of failed reads; the ticks its box runs read on, and a run that begins while it
        // is up is told by the box in sight
        if (!std::exchange(listErrorTold_, true))
            listErrorBox_.Open([] { CurrentMessageSink().Show(L"ERROR", forms::App::Title(), MB_OK); });
        return false;
    }
    // The list could be read, so the next failure is a new run and is told again.
    listErrorTold_ = false;
    if (connections->empty()) {
        // An empty list is a successful reading of "not connected" and is kept; a failed status
        // query further down returns false but keeps nothing.
        lastReading_ = false;
        return false;
    }
    auto status = Zeroed<RASCONNSTATUSA>();
    if (service_.RasGetConnectStatusA(connections->front(), &status) != 0) return false;
    lastReading_ = status.rasconnstate == RASCS_Connected;
    return *lastReading_;
}

bool ModConnect::IsConnectedByLastReading() {
    // Takes the reading and empties the field in one step, so a second call without a new reading
    // in between goes to the service itself.
    if (lastReading_) return *std::exchange(lastReading_, std::nullopt);
    // a reading of its own is older than the monitor's next by the time the display asks again
    const bool connected = IsConnected();
    lastReading_.reset();
    return connected;
}

DWORD ModConnect::DialEntry(const std::wstring& entryName, const std::wstring& phoneNumber,
                            const std::wstring& callbackNumber, const std::wstring& userName,
                            const std::wstring& password, const std::wstring& domain) {
    lastReading_.reset();
    // Because a failed enumeration also counts as 0, it does not hold back the dial.
    if (CountConnections() > 0) return 0;
    auto params = Zeroed<RASDIALPARAMSA>();
    StoreText(params.szEntryName, entryName);
    StoreText(params.szPhoneNumber, phoneNumber);
    StoreText(params.szCallbackNumber, callbackNumber);
    StoreText(params.szUserName, userName);
    StoreText(params.szPassword, password);
    StoreText(params.szDomain, domain);
    DWORD rc;
    {
        WaitPointer wait;
        // Cleared so that, if the dial fails before a handle is assigned, the hang-up below does
        // not get the handle of an earlier dial.
        DialHandle = nullptr;
        // With no notifier given, RasDial works synchronously: it returns once the line is up or
        // the attempt has failed, so the result is final.
        rc = service_.RasDialA(nullptr, nullptr, &params, 0, nullptr, &DialHandle);
        // The record's copy of the password is wiped whether or not the dial succeeded.
        Wipe(params.szPassword);
    }
    if (rc != 0) service_.RasHangUpA(DialHandle); // releases what the failed dial left
    return rc;
}

// Works in two steps: the phone book entry is written first, then the credentials are stored under
// its name, which needs the entry to exist. A false result can therefore also mean that the entry
// was written but its credentials were not.
bool ModConnect::CreatePppoeEntry(const std::wstring& deviceType, const std::wstring& entryName,
                                  const std::wstring& userName, const std::wstring& password) {
    auto entry = Zeroed<RASENTRYA>();
    entry.dwCountryID = 86;
    entry.dwCountryCode = 86;
    entry.dwfNetProtocols = RASNP_Ip;
    StoreText(entry.szDeviceType, deviceType);
    StoreText(entry.szDeviceName, L"WAN 微型端口 (PPPOE)");
    entry.dwDialMode = 0;
    entry.dwDialExtraPercent = 75;
    entry.dwDialExtraSampleSeconds = 120;
    entry.dwHangUpExtraPercent = 10;
    entry.dwHangUpExtraSampleSeconds = 120;
    entry.dwType = RASET_Broadband;
    entry.dwEncryptionType = ET_Optional;
    entry.dwfOptions2 = RASEO2_SecureFileAndPrint | RASEO2_SecureClientForMSNet | RASEO2_DontNegotiateMultilink |
                        RASEO2_DontUseRasCredentials | RASEO2_Internet | RASEO2_DisableNbtOverIP |
                        RASEO2_ReconnectIfDropped;
    entry.dwRedialCount = 0;
    entry.dwRedialPause = 60;

    // Converted once, so both calls below name the same entry.
    std::string name = ToSystemCodePage(entryName);
    if (service_.RasSetEntryPropertiesA(nullptr, name.c_str(), &entry, sizeof entry, nullptr, 0) != 0) return false;

    auto credentials = Zeroed<RASCREDENTIALSA>();
    // The mask tells the service which members to take; the domain is not among them.
    credentials.dwMask = RASCM_UserName | RASCM_Password | RASCM_DefaultCreds;
    StoreText(credentials.szUserName, userName);
    StoreText(credentials.szPassword, password);
    // FALSE stores the credentials; TRUE would clear them.
    DWORD rc = service_.RasSetCredentialsA(nullptr, name.c_str(), &credentials, FALSE);
    Wipe(credentials.szPassword);
    return rc == 0;
}

// Gives the folder's path, or an empty text when the folder or its path cannot be found.
std::wstring ModConnect::GetSpecialFolder(int csidl) {
    LPITEMIDLIST items = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &items)) || !items) return L"";
    wchar_t path[262] = {};
    BOOL found = SHGetPathFromIDListW(items, path);
    // The shell allocates the item list and the caller must free it, so this comes before the
    // result is looked at.
    CoTaskMemFree(items);
    return found ? std::wstring(path) : std::wstring();
}

std::optional<std::vector<std::wstring>> ModConnect::ReadPhonebookEntryNames() {
    std::vector<RASENTRYNAMEA> buffer(kBufferElements);
    std::memset(buffer.data(), 0, buffer.size() * sizeof(RASENTRYNAMEA));
    buffer[0].dwSize = sizeof(RASENTRYNAMEA);
    DWORD bytes = kBufferElements * sizeof(RASENTRYNAMEA);
    DWORD count = 0;
    if (service_.RasEnumEntriesA(nullptr, nullptr, buffer.data(), &bytes, &count) != 0) return std::nullopt;
    // Keeps the loop inside the buffer whatever count is reported.
    count = std::min(count, kBufferElements);
    std::vector<std::wstring> names;
    for (DWORD i = 0; i < count; ++i)
        names.push_back(ReadText(buffer[i].szEntryName));
    return names;
}

// An unreadable phone book is treated like an empty one: the list stays empty, a default entry
// name is offered and deleting is disabled. When there are entries, the first is selected and
// ComName2 keeps its text.
void ModConnect::ListPhonebookEntries(EntryNameList& combo, PhonebookControls& controls) {
    combo.Clear();
    for (const auto& name : ReadPhonebookEntryNames().value_or(std::vector<std::wstring>{}))
        combo.AddItem(name);
    if (combo.ListCount() > 0) {
        combo.SetListIndex(0);
        controls.SetDeleteButtonsEnabled(true);
    } else {
        controls.SetComName2Text(L"宽带连接");
        controls.SetDeleteButtonsEnabled(false);
    }
}

std::optional<DWORD> ModConnect::FirstConnectionDurationMs() {
    // One element only: with two connections or more the enumeration fails, and there is no answer.
    auto connection = Zeroed<RASCONNA>();
    DWORD bytes = sizeof connection;
    DWORD count = 0;
    // The call can succeed with no connection, and then the record holds no handle to ask about.
    if (service_.RasEnumConnectionsA(&connection, &bytes, &count) != 0 || count == 0) return std::nullopt;
    auto statistics = Zeroed<RAS_STATS>();
    if (service_.RasGetConnectionStatistics(connection.hrasconn, &statistics) != 0) return std::nullopt;
    return statistics.dwConnectDuration;
}

} // namespace tarvolin::app

#pragma once

// The simulated line's own model of the Remote Access Service, free of any record layout: the stand-in
// rasapi32.dll puts it behind the platform's records, the in-process double behind the program's.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tarvolin::platform {

// The service's answers that the line gives, by their published numbers.
struct LineAnswer {
    static constexpr DWORD PortAlreadyOpen = 602;
    static constexpr DWORD BufferTooSmall = 603;
    static constexpr DWORD BufferInvalid = 610;
    static constexpr DWORD CannotOpenPhonebook = 621;
    static constexpr DWORD CannotFindPhonebookEntry = 623;
    static constexpr DWORD InvalidSize = 632;
    static constexpr DWORD Connected = 0x2000;    // a connection's state
    static constexpr DWORD Disconnected = 0x2001; // a connection's state
};

// The entry properties the line keeps: the record's numbers under its own field names, and its texts.
// Each X(field, key) names a number and its key in the state file.
#define TARVOLIN_LINE_ENTRY_NUMBERS(X)                                                                             \
    X(dwfOptions, "options")                                                                                       \
    X(dwCountryID, "country-id")                                                                                   \
    X(dwCountryCode, "country-code")                                                                               \
    X(dwfNetProtocols, "net-protocols")                                                                            \
    X(dwFramingProtocol, "framing")                                                                                \
    X(dwDialMode, "dial-mode")                                                                                     \
    X(dwDialExtraPercent, "dial-extra-percent")                                                                    \
    X(dwDialExtraSampleSeconds, "dial-extra-sample-seconds")                                                       \
    X(dwHangUpExtraPercent, "hangup-extra-percent")                                                                \
    X(dwHangUpExtraSampleSeconds, "hangup-extra-sample-seconds")                                                   \
    X(dwIdleDisconnectSeconds, "idle-disconnect-seconds")                                                          \
    X(dwType, "type")                                                                                              \
    X(dwEncryptionType, "encryption")                                                                              \
    X(dwfOptions2, "options2")                                                                                     \
    X(dwfOptions3, "options3")                                                                                     \
    X(dwRedialCount, "redial-count")                                                                               \
    X(dwRedialPause, "redial-pause")
#define TARVOLIN_LINE_ENTRY_TEXTS(X)                                                                               \
    X(szAreaCode, "area-code")                                                                                     \
    X(szLocalPhoneNumber, "phone-number")                                                                          \
    X(szScript, "script")                                                                                          \
    X(szDeviceType, "device-type")                                                                                 \
    X(szDeviceName, "device-name")

struct EntryProperties {
#define TARVOLIN_LINE_NUMBER(field, key) DWORD field = 0;
#define TARVOLIN_LINE_TEXT(field, key) std::string field;
    TARVOLIN_LINE_ENTRY_NUMBERS(TARVOLIN_LINE_NUMBER)
    TARVOLIN_LINE_ENTRY_TEXTS(TARVOLIN_LINE_TEXT)
#undef TARVOLIN_LINE_NUMBER
#undef TARVOLIN_LINE_TEXT
};

struct EntryCredentials {
    DWORD mask = 0;
    std::string userName;
    std::string password;
    std::string domain;
};

// A phone-book entry as the line keeps it; texts in the system code page, as the service takes them.
struct LineEntry {
    std::string name;
    EntryProperties properties;
    bool hasCredentials = false;
    EntryCredentials credentials;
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
    LineConnection* FindConnection(std::uint32_t handle);
};

// The service's behaviour over a LineState, once a call's records have been checked and read.
class SimulatedLine {
public:
    LineState state;
    std::int64_t now = 0; // the line's clock, in milliseconds
    bool changed = false; // a call changed the state

    // Carries out a drop and forgets the lines whose closing is over; every call begins with it.
    void Settle();
    // The connections RasEnumConnectionsA lists: up and closing, in the order they came up.
    std::vector<const LineConnection*> Listed() const;

    // A dial that reached the line; like the service, a failed one leaves a handle to hang up too.
    DWORD Dial(const std::string& entry, std::uint32_t& handle);
    DWORD HangUp(std::uint32_t handle);
    void StoreEntry(const std::string& name, const EntryProperties& properties);
    // nullptr clears the credentials.
    DWORD StoreCredentials(const std::string& name, const EntryCredentials* credentials);

private:
    std::uint32_t NewHandle();
};

} // namespace tarvolin::platform

/*
 * Puts a record-based calling interface in front of SimulatedLine, as a template so that the same
 * checks and behaviour serve different record layouts. A call first settles the line, then checks
 * its arguments, then turns fixed-size text fields into strings for the model, or writes the
 * model's answers back into zeroed records. A refused call therefore changes nothing beyond what
 * Settle did. Handles are the model's 32-bit numbers carried in a pointer-like type, converted by
 * HandleOf and IdOf.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/simulated_line.h"

namespace tarvolin::platform {

// The service's calls on the simulated line over one side's records: record sizes and byte counts
// checked, 603 with the needed count, nothing written beyond a buffer. Records names the record types
// (Handle, DialParams, Connection, ConnectionStatus, Statistics, EntryName, Entry, Credentials) and the
// size of the version the line takes of each (DialParamsSize, ...): the size field it asks for, and the
// stride of a buffer of them.
template <class Records> class LineService : public SimulatedLine {
public:
    using Handle = typename Records::Handle;

    // Goes through uintptr_t so that the number is widened to pointer size before the cast; 0
    // becomes a null handle.
    static Handle HandleOf(std::uint32_t id) { return reinterpret_cast<Handle>(static_cast<std::uintptr_t>(id)); }

    DWORD RasDialA(const void* dialExtensions, const char* phonebook, typename Records::DialParams* params, DWORD,
                   const void* notifier, Handle* connection) {
        Settle();
        if (!params || !connection || dialExtensions || notifier) return ERROR_INVALID_PARAMETER;
        if (phonebook) return LineAnswer::CannotOpenPhonebook;
        // The size is checked before other fields are read, since a record of another version may
        // place them elsewhere or end sooner.
        if (params->dwSize != Records::DialParamsSize) return LineAnswer::InvalidSize;
        if (*connection) return ERROR_INVALID_PARAMETER; // a non-null handle would resume a paused dial
        // All the texts must be terminated, including those the line makes no use of; only the
        // entry name goes on to Dial.
        if (!Terminated(params->szEntryName) || !Terminated(params->szPhoneNumber) ||
            !Terminated(params->szCallbackNumber) || !Terminated(params->szUserName) ||
            !Terminated(params->szPassword) || !Terminated(params->szDomain))
            return ERROR_INVALID_PARAMETER;
        // Dial sets this on failure too, and it is handed out before returning, so a caller must
        // hang up after a failed dial as well. Calls refused above leave the caller's handle as it
        // was.
        std::uint32_t handle = 0;
        const DWORD result = Dial(TextOf(params->szEntryName), handle);
        *connection = HandleOf(handle);
        return result;
    }

    DWORD RasHangUpA(Handle connection) {
        Settle();
        return HangUp(IdOf(connection));
    }

    DWORD RasEnumConnectionsA(typename Records::Connection* connections, DWORD* bytes, DWORD* count) {
        Settle();
        if (!bytes || !count) return ERROR_INVALID_PARAMETER;
        // A configured error returns before the byte count and record count are touched, so both
        // keep the caller's values.
        if (state.enumConnectionsError) return state.enumConnectionsError;
        if (connections && connections->dwSize != Records::ConnectionSize) return LineAnswer::InvalidSize;
        // A null buffer is accepted only as a size query, with zero bytes announced.
        if (!connections && *bytes != 0) return ERROR_INVALID_PARAMETER;
        const auto listed = Listed();
        // With lines listed, a size query ends here with 603 and the needed size. With none
        // listed, 0 bytes are needed, so the query succeeds with a count of 0 and the loop below
        // never touches the null buffer.
        if (!Fits(listed.size(), Records::ConnectionSize, bytes, count)) return LineAnswer::BufferTooSmall;
        for (std::size_t i = 0; i < listed.size(); ++i) {
            // Only the first element's dwSize was checked; the others are output only, and each
            // gets its size written here.
            auto& out = Element(connections, i, Records::ConnectionSize);
            out.dwSize = Records::ConnectionSize;
            out.hrasconn = HandleOf(listed[i]->handle);
            Put(out.szEntryName, listed[i]->entry);
            // If the entry can't be found, the device texts stay empty from the zeroing.
            if (const LineEntry* entry = state.FindEntry(listed[i]->entry)) {
                Put(out.szDeviceType, entry->properties.szDeviceType);
                Put(out.szDeviceName, entry->properties.szDeviceName);
            }
        }
        return 0;
    }

    DWORD RasGetConnectStatusA(Handle connection, typename Records::ConnectionStatus* status) {
        Settle();
        if (!status) return ERROR_INVALID_PARAMETER;
        if (status->dwSize != Records::ConnectionStatusSize) return LineAnswer::InvalidSize;
        // Finds closing and failed connections too, so a failed dial's handle can still be asked
        // for its error.
        const LineConnection* line = state.FindConnection(IdOf(connection));
        if (!line) return ERROR_INVALID_HANDLE;
        // Zeroing wipes the caller's dwSize as well, so it has to follow the size check, and the
        // size is written again afterwards.
        auto& out = Element(status, 0, Records::ConnectionStatusSize);
        out.dwSize = Records::ConnectionStatusSize;
        // Closing and failed lines both answer Disconnected. The cast goes through the field's own
        // type because each side's records may declare it differently.
        out.rasconnstate = static_cast<decltype(out.rasconnstate)>(
            line->state == LineConnectionState::Up ? LineAnswer::Connected : LineAnswer::Disconnected);
        out.dwError = line->error;
        if (const LineEntry* entry = state.FindEntry(line->entry)) {
            Put(out.szDeviceType, entry->properties.szDeviceType);
            Put(out.szDeviceName, entry->properties.szDeviceName);
        }
        return 0;
    }

    DWORD RasGetConnectionStatistics(Handle connection, typename Records::Statistics* statistics) {
        Settle();
        if (!statistics) return ERROR_INVALID_PARAMETER;
        if (statistics->dwSize != Records::StatisticsSize) return LineAnswer::InvalidSize;
        const LineConnection* line = state.FindConnection(IdOf(connection));
        // A failed dial never came up and has no duration; a closing line still answers.
        if (!line || line->state == LineConnectionState::Failed) return ERROR_INVALID_HANDLE;
        auto& out = Element(statistics, 0, Records::StatisticsSize);
        out.dwSize = Records::StatisticsSize;
        // In milliseconds: up since 5000 with the clock at 65000 gives 60000. A clock set back
        // before since gives 0 instead of wrapping to a huge unsigned value.
        out.dwConnectDuration = static_cast<DWORD>(std::max<std::int64_t>(0, now - line->since));
        return 0;
    }

    DWORD RasEnumEntriesA(const char* reserved, const char* phonebook, typename Records::EntryName* entries,
                          DWORD* bytes, DWORD* count) {
        Settle();
        if (reserved || !bytes || !count) return ERROR_INVALID_PARAMETER;
        if (phonebook) return LineAnswer::CannotOpenPhonebook;
        if (state.enumEntriesError) return state.enumEntriesError;
        if (entries && entries->dwSize != Records::EntryNameSize) return LineAnswer::InvalidSize;
        if (!entries && *bytes != 0) return ERROR_INVALID_PARAMETER;
        // The count and size come from the whole phone book, and the loop fills that same number
        // of records, in the book's order.
        if (!Fits(state.entries.size(), Records::EntryNameSize, bytes, count)) return LineAnswer::BufferTooSmall;
        for (std::size_t i = 0; i < state.entries.size(); ++i) {
            auto& out = Element(entries, i, Records::EntryNameSize);
            out.dwSize = Records::EntryNameSize;
            Put(out.szEntryName, state.entries[i].name);
        }
        return 0;
    }

    DWORD RasSetEntryPropertiesA(const char* phonebook, const char* entry, typename Records::Entry* properties,
                                 DWORD propertiesSize, const BYTE* deviceInfo, DWORD deviceInfoSize) {
        Settle();
        if (phonebook) return LineAnswer::CannotOpenPhonebook;
        if (!properties || deviceInfo || deviceInfoSize) return ERROR_INVALID_PARAMETER;
        // strnlen stops at the field's size, so reaching it means the name and its terminator
        // wouldn't fit szEntryName in the records that list it.
        if (!entry || !*entry || strnlen(entry, kNameSize) == kNameSize) return ERROR_INVALID_NAME;
        if (properties->dwSize != Records::EntrySize) return LineAnswer::InvalidSize;
        // The record's own size and the size passed beside it must agree; a mismatch has a
        // different answer from an unknown version.
        if (propertiesSize != properties->dwSize) return LineAnswer::BufferInvalid;
        const auto& p = *properties;
        // Covers texts that are not kept as well, so an unterminated field is refused even where
        // its content is otherwise ignored.
        if (!Terminated(p.szAreaCode) || !Terminated(p.szLocalPhoneNumber) || !Terminated(p.szScript) ||
            !Terminated(p.szAutodialDll) || !Terminated(p.szAutodialFunc) || !Terminated(p.szDeviceType) ||
            !Terminated(p.szDeviceName) || !Terminated(p.szX25PadType) || !Terminated(p.szX25Address) ||
            !Terminated(p.szX25Facilities) || !Terminated(p.szX25UserData) || !Terminated(p.szCustomDialDll) ||
            !Terminated(p.szDnsSuffix) || !Terminated(p.szPrerequisitePbk) || !Terminated(p.szPrerequisiteEntry))
            return ERROR_INVALID_PARAMETER;
        // The two field lists expand to one copy for each kept field, so a field added to a list
        // is stored here without further code, provided the record has a member of that name.
        EntryProperties kept;
#define TARVOLIN_LINE_NUMBER(field, key) kept.field = p.field;
#define TARVOLIN_LINE_TEXT(field, key) kept.field = TextOf(p.field);
        TARVOLIN_LINE_ENTRY_NUMBERS(TARVOLIN_LINE_NUMBER)
        TARVOLIN_LINE_ENTRY_TEXTS(TARVOLIN_LINE_TEXT)
#undef TARVOLIN_LINE_NUMBER
#undef TARVOLIN_LINE_TEXT
        StoreEntry(entry, kept);
        return 0;
    }

    DWORD RasSetCredentialsA(const char* phonebook, const char* entry, typename Records::Credentials* credentials,
                             BOOL clearCredentials) {
        Settle();
        if (phonebook) return LineAnswer::CannotOpenPhonebook;
        if (!credentials || !entry) return ERROR_INVALID_PARAMETER;
        if (credentials->dwSize != Records::CredentialsSize) return LineAnswer::InvalidSize;
        if (!Terminated(credentials->szUserName) || !Terminated(credentials->szPassword) ||
            !Terminated(credentials->szDomain))
            return ERROR_INVALID_PARAMETER;
        // Copied into strings, because the model keeps them after the caller's record is gone. The
        // mask is stored as given and doesn't select which texts are kept.
        const EntryCredentials kept{credentials->dwMask, TextOf(credentials->szUserName),
                                    TextOf(credentials->szPassword), TextOf(credentials->szDomain)};
        // Clearing still needs a valid record, though its contents are then dropped; an unknown
        // entry is reported by StoreCredentials.
        return StoreCredentials(entry, clearCredentials ? nullptr : &kept);
    }

private:
    // The entry names that the service takes: 1 to 256 bytes.
    static constexpr std::size_t kNameSize = sizeof(Records::EntryName::szEntryName);

    static std::uint32_t IdOf(Handle handle) {
        // On 64-bit, a plain cast would turn 0x100000001 into 1 and hit someone else's connection.
        // Values too wide become 0 instead, which FindConnection never matches, so the call
        // answers an invalid handle.
        const auto value = reinterpret_cast<std::uintptr_t>(handle);
        return value <= UINT32_MAX ? static_cast<std::uint32_t>(value) : 0;
    }

    static bool Terminated(const char* text, std::size_t size) { return std::memchr(text, 0, size) != nullptr; }
    // Takes the array by reference so that its size comes from the type; a pointer would lose it.
    template <std::size_t N> static bool Terminated(const CHAR (&field)[N]) { return Terminated(field, N); }

    template <std::size_t N> static std::string TextOf(const CHAR (&field)[N]) {
        // Bounded by the field, so even an unterminated text is not read past its end.
        return std::string(field, strnlen(field, N));
    }

    template <std::size_t N> static void Put(CHAR (&field)[N], const std::string& text) {
        // Longer text is cut to leave room for the terminator: 20 characters into a field of 17
        // keep the first 16, and field[16] becomes 0.
        const std::size_t n = std::min(text.size(), N - 1);
        std::memcpy(field, text.data(), n);
        field[n] = 0;
    }

    // Element i of a buffer of records of the given version, zeroed: the version may be shorter than
    // the type, whose later fields are then never touched.
    template <class Record> static Record& Element(Record* buffer, std::size_t i, DWORD size) {
        // The stride is the version's size, not sizeof(Record): with a size of 100, element 2
        // starts at byte 200 even if the type is longer.
        BYTE* at = reinterpret_cast<BYTE*>(buffer) + i * size;
        std::memset(at, 0, size);
        return *reinterpret_cast<Record*>(at);
    }

    // Whether n records fit the announced bytes; answers the count and the bytes needed either way.
    static bool Fits(std::size_t n, DWORD size, DWORD* bytes, DWORD* count) {
        // For 3 records of 100 bytes and 250 announced, the answer is false with a count of 3 and
        // 300 bytes, which the caller can allocate for a second try.
        const DWORD needed = static_cast<DWORD>(n * size);
        *count = static_cast<DWORD>(n);
        // Compared before the announced size is overwritten with the needed one; the other way
        // round, everything would seem to fit.
        const bool fits = *bytes >= needed;
        *bytes = needed;
        return fits;
    }
};

} // namespace tarvolin::platform

/*
 * Turns the simulated line's state from text into a LineState and back, and guards the file that
 * holds it. LoadState reads the bytes and hands them to ParseState; SaveState writes what
 * FormatState returns. Both directions walk the same two field tables, so an entry property is
 * read and written under one key. ReadState, ChangeState and WriteState take the lock themselves,
 * while LoadState, SaveState and SaveText leave that to their caller.
 */
#include "tools/rasline/state_file.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tarvolin::rasline {
namespace {

using platform::EntryProperties;
using platform::LineConnection;
using platform::LineConnectionState;
using platform::LineEntry;
using platform::LineState;

// Ties a key in the file to the member of EntryProperties it fills, so one loop can serve every
// numeric property.
struct NumberField {
    const char* key;
    DWORD EntryProperties::*field;
};

// Built from the shared list of fields, so a number added to that list is parsed and written with
// no change here.
constexpr NumberField kNumberFields[] = {
#define TARVOLIN_LINE_NUMBER(field, key) {key, &EntryProperties::field},
    TARVOLIN_LINE_ENTRY_NUMBERS(TARVOLIN_LINE_NUMBER)
#undef TARVOLIN_LINE_NUMBER
};

struct TextField {
    const char* key;
    std::string EntryProperties::*field;
};

const TextField kTextFields[] = {
#define TARVOLIN_LINE_TEXT(field, key) {key, &EntryProperties::field},
    TARVOLIN_LINE_ENTRY_TEXTS(TARVOLIN_LINE_TEXT)
#undef TARVOLIN_LINE_TEXT
};

// The first call measures and the second fills. The length is passed explicitly, so no terminator
// is counted, and empty text returns early because the API treats a length of zero as an error.
std::wstring Wide(std::string_view text, UINT codePage) {
    if (text.empty()) return {};
    int n = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    return wide;
}

std::string Narrow(std::wstring_view text, UINT codePage) {
    if (text.empty()) return {};
    // The last two arguments have to stay null: the API refuses a default character when the code
    // page is CP_UTF8.
    int n = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), narrow.data(), n, nullptr, nullptr);
    return narrow;
}

// The file is UTF-8; the service's texts are in the system code page.
std::string ToService(std::string_view utf8) {
    // Windows converts a code page only to or from UTF-16, so the text passes through a wide
    // string on its way.
    return Narrow(Wide(utf8, CP_UTF8), CP_ACP);
}
std::string ToFile(std::string_view ansi) {
    return Narrow(Wide(ansi, CP_ACP), CP_UTF8);
}

// Takes decimal, or hexadecimal after 0x: "0x1F" gives 31. Text that does not start with a number
// gives 0. The result is 64 bits wide because times in milliseconds do not fit in 32.
std::int64_t Number(std::string_view text) {
    std::string s(text);
    bool hex = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
    return std::strtoll(s.c_str() + (hex ? 2 : 0), nullptr, hex ? 16 : 10);
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // The carriage return goes too, so a file with Windows line ends reads the same as one with
    // plain newlines.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

void SetEntryValue(LineEntry& entry, std::string_view key, std::string_view value) {
    for (const auto& f : kNumberFields)
        if (key == f.key) entry.properties.*f.field = static_cast<DWORD>(Number(value));
    for (const auto& f : kTextFields)
        if (key == f.key) entry.properties.*f.field = ToService(value);
    if (key == "credentials") {
        // Only this key marks the credentials as stored, even with a mask of 0. FormatState leaves
        // out user, password and domain for an entry that lacks it.
        entry.hasCredentials = true;
        entry.credentials.mask = static_cast<DWORD>(Number(value));
    } else if (key == "user") {
        entry.credentials.userName = ToService(value);
    } else if (key == "password") {
        entry.credentials.password = ToService(value);
    } else if (key == "domain") {
        entry.credentials.domain = ToService(value);
    }
}

void SetConnectionValue(LineConnection& connection, std::string_view key, std::string_view value, bool& hasSince) {
    if (key == "entry") {
        connection.entry = ToService(value);
    } else if (key == "state") {
        // Any word other than closing or failed counts as up.
        connection.state = value == "closing"  ? LineConnectionState::Closing
                           : value == "failed" ? LineConnectionState::Failed
                                               : LineConnectionState::Up;
    } else if (key == "since") {
        connection.since = Number(value);
        // Records that the key was present, whatever its number, so a start of 0 is kept and not
        // replaced by the current time.
        hasSince = true;
    } else if (key == "closes-at") {
        connection.closesAt = Number(value);
    } else if (key == "error") {
        connection.error = static_cast<DWORD>(Number(value));
    }
}

void SetLineValue(LineState& state, std::string_view key, std::string_view value) {
    // Every key of this section is numeric, so the value is converted once before the key is
    // known.
    DWORD n = static_cast<DWORD>(Number(value));
    if (key == "dial-result")
        state.dialResult = n;
    else if (key == "dial-delay-ms")
        state.dialDelayMs = n;
    else if (key == "linger-ms")
        state.lingerMs = n;
    else if (key == "fail-enum-connections")
        state.enumConnectionsError = n;
    else if (key == "fail-enum-entries")
        state.enumEntriesError = n;
    else if (key == "drop")
        state.dropNow = n != 0;
    else if (key == "next-handle")
        state.nextHandle = n;
    else if (key == "dials")
        state.dials = n;
}

void Line(std::string& out, std::string_view key, std::string_view value) {
    out.append(key).append("=").append(value).append("\n");
}

// A DWORD widens to 64 bits here, so 4294967295 is written as itself and not as -1.
void Line(std::string& out, std::string_view key, std::int64_t value) {
    Line(out, key, std::to_string(value));
}

const char* StateName(LineConnectionState state) {
    switch (state) {
    case LineConnectionState::Closing:
        return "closing";
    case LineConnectionState::Failed:
        return "failed";
    default:
        return "up";
    }
}

} // namespace

LineState ParseState(std::string_view text, std::int64_t now, bool& filledIn) {
    LineState state;
    enum class Section { None, Line, Entry, Connection } section = Section::None;
    bool hasSince = false;
    // Closes the section being read: a connection without a start gets the time of this read, and
    // filledIn tells the caller to save it, or the next read would pick a later one. It works on
    // the last connection, so it has to run before the section changes or another connection is
    // added.
    auto endConnection = [&] {
        if (section == Section::Connection && !hasSince) {
            state.connections.back().since = now;
            filledIn = true;
        }
    };
    filledIn = false;
    // Some editors put a byte order mark first. Left in place, it would hide the opening bracket
    // of the first header.
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        // The last line may lack a newline; the rest then becomes empty and the loop ends.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        if (line.front() == '[') {
            endConnection();
            // The last bracket ends the header, so an entry name may hold one itself: "[entry
            // a]b]" names "a]b".
            std::size_t close = line.rfind(']');
            std::string_view header = line.substr(1, close == std::string_view::npos ? line.npos : close - 1);
            std::size_t space = header.find(' ');
            std::string_view kind = header.substr(0, space);
            std::string_view name = space == header.npos ? std::string_view() : header.substr(space + 1);
            if (kind == "line") {
                section = Section::Line;
            } else if (kind == "entry") {
                section = Section::Entry;
                LineEntry entry;
                entry.name = ToService(name);
                state.entries.push_back(entry);
            } else if (kind == "connection") {
                section = Section::Connection;
                LineConnection connection;
                connection.handle = static_cast<std::uint32_t>(Number(name));
                state.connections.push_back(connection);
                hasSince = false;
            } else {
                section = Section::None;
            }
            continue;
        }
        // The first equals sign splits the line, so a value may contain more: "password=a=b" gives
        // "a=b".
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        std::string_view key = Trim(line.substr(0, equals));
        std::string_view value = line.substr(equals + 1);
        switch (section) {
        case Section::Line:
            SetLineValue(state, key, Trim(value));
            break;
        case Section::Entry:
            // Passed on untrimmed, so a blank right after the equals sign stays part of a text.
            SetEntryValue(state.entries.back(), key, value);
            break;
        case Section::Connection:
            SetConnectionValue(state.connections.back(), key, Trim(value), hasSince);
            break;
        case Section::None:
            break;
        }
    }
    // No header follows the last section, so it is closed here.
    endConnection();
    // Handles written by hand must not be answered twice.
    for (const auto& c : state.connections)
        if (c.handle >= state.nextHandle) state.nextHandle = c.handle + 1;
    return state;
}

// Writes the whole state afresh. Comments, unknown keys and unknown sections of a file written by
// hand are therefore gone after the first save.
std::string FormatState(const LineState& state) {
    std::string out = "[line]\n";
    Line(out, "dial-result", state.dialResult);
    Line(out, "dial-delay-ms", state.dialDelayMs);
    Line(out, "linger-ms", state.lingerMs);
    Line(out, "fail-enum-connections", state.enumConnectionsError);
    Line(out, "fail-enum-entries", state.enumEntriesError);
    Line(out, "drop", state.dropNow ? 1 : 0);
    Line(out, "next-handle", state.nextHandle);
    Line(out, "dials", state.dials);
    for (const auto& entry : state.entries) {
        out.append("\n[entry ").append(ToFile(entry.name)).append("]\n");
        for (const auto& f : kTextFields)
            Line(out, f.key, ToFile(entry.properties.*f.field));
        for (const auto& f : kNumberFields)
            Line(out, f.key, entry.properties.*f.field);
        if (entry.hasCredentials) {
            Line(out, "credentials", entry.credentials.mask);
            Line(out, "user", ToFile(entry.credentials.userName));
            Line(out, "password", ToFile(entry.credentials.password));
            Line(out, "domain", ToFile(entry.credentials.domain));
        }
    }
    for (const auto& c : state.connections) {
        out.append("\n[connection ").append(std::to_string(c.handle)).append("]\n");
        Line(out, "entry", ToFile(c.entry));
        Line(out, "state", StateName(c.state));
        // Written for every connection, so a saved file never needs its start filled in again.
        Line(out, "since", c.since);
        if (c.state == LineConnectionState::Closing) Line(out, "closes-at", c.closesAt);
        if (c.state == LineConnectionState::Failed) Line(out, "error", c.error);
    }
    return out;
}

std::wstring StatePath(HMODULE module) {
    wchar_t buffer[MAX_PATH + 1] = {};
    DWORD n = GetEnvironmentVariableW(L"TARVOLIN_RASLINE", buffer, MAX_PATH + 1);
    // A result above MAX_PATH is the size the value would need, not a length copied, so a value
    // that long is passed over like an unset one.
    if (n > 0 && n <= MAX_PATH) {
        std::wstring path(buffer, n);
        // For example, "/tmp/line.ini" becomes "Z:\tmp\line.ini".
        if (path.front() == L'/') { // a Unix path: Wine's drive Z: is the root
            for (auto& c : path)
                if (c == L'/') c = L'\\';
            path.insert(0, L"Z:");
        }
        return path;
    }
    n = GetModuleFileNameW(module, buffer, MAX_PATH + 1);
    std::wstring path(buffer, n);
    // Keeps the folder with its final separator. A null module means the running program's own
    // file.
    path.erase(path.find_last_of(L"\\/") + 1);
    return path + L"rasline.ini";
}

LineState LoadState(const std::wstring& path, std::int64_t now, bool& filledIn) {
    std::string text;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        char chunk[4096];
        DWORD read = 0;
        while (ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read > 0)
            text.append(chunk, read);
        CloseHandle(file);
    }
    return ParseState(text, now, filledIn);
}

bool SaveText(const std::wstring& path, std::string_view text) {
    // CREATE_ALWAYS empties the file before the new text goes in, so a reader without the lock
    // could find it empty or half written.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok =
        WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
    CloseHandle(file);
    return ok;
}

bool SaveState(const std::wstring& path, const LineState& state) {
    return SaveText(path, FormatState(state));
}

LineLock::LineLock() : mutex_(CreateMutexW(nullptr, FALSE, L"TarvolinRaslineState")) {
    // an owner that ended without releasing it hands it over (WAIT_ABANDONED)
    if (mutex_) WaitForSingleObject(mutex_, INFINITE);
}

LineLock::~LineLock() {
    if (mutex_) {
        // Closing a handle does not give up ownership, so the release comes first. Only the owning
        // thread can release, so a LineLock must end on the thread that made it.
        ReleaseMutex(mutex_);
        CloseHandle(mutex_);
    }
}

LineState ReadState(const std::wstring& path) {
    LineLock lock;
    bool filledIn = false;
    return LoadState(path, UnixMilliseconds(), filledIn);
}

// Saves even when the callback altered nothing, and the result tells only whether the save worked;
// a caller that needs to know more has to note it in the callback. The callback must not call
// ChangeState on the same file: the thread would pass its own lock, and the outer save would then
// overwrite the inner change.
bool ChangeState(const std::wstring& path, const std::function<void(LineState&)>& change) {
    LineLock lock;
    bool filledIn = false;
    LineState state = LoadState(path, UnixMilliseconds(), filledIn);
    change(state);
    return SaveState(path, state);
}

// Stores the text unparsed, so it may be partial: keys left out take their defaults at the next
// read.
bool WriteState(const std::wstring& path, std::string_view utf8) {
    LineLock lock;
    return SaveText(path, utf8);
}

std::int64_t UnixMilliseconds() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    std::int64_t ticks = (static_cast<std::int64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    // FILETIME counts steps of 100 ns from 1601. The subtraction moves the origin to 1970, and
    // 10000 steps make a millisecond: 10000000 steps past 1970 give 1000.
    return (ticks - 116444736000000000LL) / 10000;
}

} // namespace tarvolin::rasline

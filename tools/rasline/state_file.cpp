#include "tools/rasline/state_file.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tarvolin::rasline {
namespace {

using platform::LineConnection;
using platform::LineConnectionState;
using platform::LineEntry;
using platform::LineState;
using platform::RASCREDENTIALSA;
using platform::RASENTRYA;

struct NumberField {
    const char* key;
    DWORD RASENTRYA::*field;
};

constexpr NumberField kNumberFields[] = {
    {"options", &RASENTRYA::dwfOptions},
    {"country-id", &RASENTRYA::dwCountryID},
    {"country-code", &RASENTRYA::dwCountryCode},
    {"net-protocols", &RASENTRYA::dwfNetProtocols},
    {"framing", &RASENTRYA::dwFramingProtocol},
    {"dial-mode", &RASENTRYA::dwDialMode},
    {"dial-extra-percent", &RASENTRYA::dwDialExtraPercent},
    {"dial-extra-sample-seconds", &RASENTRYA::dwDialExtraSampleSeconds},
    {"hangup-extra-percent", &RASENTRYA::dwHangUpExtraPercent},
    {"hangup-extra-sample-seconds", &RASENTRYA::dwHangUpExtraSampleSeconds},
    {"idle-disconnect-seconds", &RASENTRYA::dwIdleDisconnectSeconds},
    {"type", &RASENTRYA::dwType},
    {"encryption", &RASENTRYA::dwEncryptionType},
    {"options2", &RASENTRYA::dwfOptions2},
    {"options3", &RASENTRYA::dwfOptions3},
    {"redial-count", &RASENTRYA::dwRedialCount},
    {"redial-pause", &RASENTRYA::dwRedialPause},
};

struct TextField {
    const char* key;
    std::size_t offset;
    std::size_t size;
};

constexpr TextField kTextFields[] = {
    {"area-code", offsetof(RASENTRYA, szAreaCode), sizeof(RASENTRYA::szAreaCode)},
    {"phone-number", offsetof(RASENTRYA, szLocalPhoneNumber), sizeof(RASENTRYA::szLocalPhoneNumber)},
    {"script", offsetof(RASENTRYA, szScript), sizeof(RASENTRYA::szScript)},
    {"device-type", offsetof(RASENTRYA, szDeviceType), sizeof(RASENTRYA::szDeviceType)},
    {"device-name", offsetof(RASENTRYA, szDeviceName), sizeof(RASENTRYA::szDeviceName)},
};

std::wstring Wide(std::string_view text, UINT codePage) {
    if (text.empty()) return {};
    int n = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    return wide;
}

std::string Narrow(std::wstring_view text, UINT codePage) {
    if (text.empty()) return {};
    int n = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), narrow.data(), n, nullptr, nullptr);
    return narrow;
}

// The file is UTF-8; the service's texts are in the system code page.
std::string ToService(std::string_view utf8) {
    return Narrow(Wide(utf8, CP_UTF8), CP_ACP);
}
std::string ToFile(std::string_view ansi) {
    return Narrow(Wide(ansi, CP_ACP), CP_UTF8);
}

std::int64_t Number(std::string_view text) {
    std::string s(text);
    bool hex = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
    return std::strtoll(s.c_str() + (hex ? 2 : 0), nullptr, hex ? 16 : 10);
}

void PutText(char* field, std::size_t size, std::string_view text) {
    std::size_t n = text.size() < size ? text.size() : size - 1;
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), n);
}

template <std::size_t N> void PutText(CHAR (&field)[N], std::string_view text) {
    PutText(field, N, text);
}

std::string TextAt(const char* field, std::size_t size) {
    return std::string(field, strnlen(field, size));
}

template <std::size_t N> std::string TextAt(const CHAR (&field)[N]) {
    return TextAt(field, N);
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

void SetEntryValue(LineEntry& entry, std::string_view key, std::string_view value) {
    for (const auto& f : kNumberFields)
        if (key == f.key) entry.properties.*f.field = static_cast<DWORD>(Number(value));
    for (const auto& f : kTextFields)
        if (key == f.key) PutText(reinterpret_cast<char*>(&entry.properties) + f.offset, f.size, ToService(value));
    if (key == "credentials") {
        entry.hasCredentials = true;
        entry.credentials.dwSize = sizeof(RASCREDENTIALSA);
        entry.credentials.dwMask = static_cast<DWORD>(Number(value));
    } else if (key == "user") {
        PutText(entry.credentials.szUserName, ToService(value));
    } else if (key == "password") {
        PutText(entry.credentials.szPassword, ToService(value));
    } else if (key == "domain") {
        PutText(entry.credentials.szDomain, ToService(value));
    }
}

void SetConnectionValue(LineConnection& connection, std::string_view key, std::string_view value, bool& hasSince) {
    if (key == "entry") {
        connection.entry = ToService(value);
    } else if (key == "state") {
        connection.state = value == "closing"  ? LineConnectionState::Closing
                           : value == "failed" ? LineConnectionState::Failed
                                               : LineConnectionState::Up;
    } else if (key == "since") {
        connection.since = Number(value);
        hasSince = true;
    } else if (key == "closes-at") {
        connection.closesAt = Number(value);
    } else if (key == "error") {
        connection.error = static_cast<DWORD>(Number(value));
    }
}

void SetLineValue(LineState& state, std::string_view key, std::string_view value) {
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
    auto endConnection = [&] {
        if (section == Section::Connection && !hasSince) {
            state.connections.back().since = now;
            filledIn = true;
        }
    };
    filledIn = false;
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        if (line.front() == '[') {
            endConnection();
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
                entry.properties.dwSize = sizeof(RASENTRYA);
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
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        std::string_view key = Trim(line.substr(0, equals));
        std::string_view value = line.substr(equals + 1);
        switch (section) {
        case Section::Line:
            SetLineValue(state, key, Trim(value));
            break;
        case Section::Entry:
            SetEntryValue(state.entries.back(), key, value);
            break;
        case Section::Connection:
            SetConnectionValue(state.connections.back(), key, Trim(value), hasSince);
            break;
        case Section::None:
            break;
        }
    }
    endConnection();
    // Handles written by hand must not be answered twice.
    for (const auto& c : state.connections)
        if (c.handle >= state.nextHandle) state.nextHandle = c.handle + 1;
    return state;
}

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
            Line(out, f.key, ToFile(TextAt(reinterpret_cast<const char*>(&entry.properties) + f.offset, f.size)));
        for (const auto& f : kNumberFields)
            Line(out, f.key, entry.properties.*f.field);
        if (entry.hasCredentials) {
            Line(out, "credentials", entry.credentials.dwMask);
            Line(out, "user", ToFile(TextAt(entry.credentials.szUserName)));
            Line(out, "password", ToFile(TextAt(entry.credentials.szPassword)));
            Line(out, "domain", ToFile(TextAt(entry.credentials.szDomain)));
        }
    }
    for (const auto& c : state.connections) {
        out.append("\n[connection ").append(std::to_string(c.handle)).append("]\n");
        Line(out, "entry", ToFile(c.entry));
        Line(out, "state", StateName(c.state));
        Line(out, "since", c.since);
        if (c.state == LineConnectionState::Closing) Line(out, "closes-at", c.closesAt);
        if (c.state == LineConnectionState::Failed) Line(out, "error", c.error);
    }
    return out;
}

std::wstring StatePath(HMODULE module) {
    wchar_t buffer[MAX_PATH + 1] = {};
    DWORD n = GetEnvironmentVariableW(L"TARVOLIN_RASLINE", buffer, MAX_PATH + 1);
    if (n > 0 && n <= MAX_PATH) {
        std::wstring path(buffer, n);
        if (path.front() == L'/') { // a Unix path: Wine's drive Z: is the root
            for (auto& c : path)
                if (c == L'/') c = L'\\';
            path.insert(0, L"Z:");
        }
        return path;
    }
    n = GetModuleFileNameW(module, buffer, MAX_PATH + 1);
    std::wstring path(buffer, n);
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

bool SaveState(const std::wstring& path, const LineState& state) {
    std::string text = FormatState(state);
    std::wstring temporary = path + L"." + std::to_wstring(GetCurrentProcessId()) + L".new";
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool ok =
        WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
    CloseHandle(file);
    // A reader sees the old file or the new one, never half of one.
    if (ok) ok = MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
    if (!ok) DeleteFileW(temporary.c_str());
    return ok;
}

std::int64_t UnixMilliseconds() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    std::int64_t ticks = (static_cast<std::int64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return (ticks - 116444736000000000LL) / 10000;
}

} // namespace tarvolin::rasline

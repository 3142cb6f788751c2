#pragma once

// The simulated line's state file: a small UTF-8 text that tests and the run script write and the stand-in
// rasapi32.dll reads at every call and rewrites when a call changed it. Every reader and writer of it takes
// the line's lock, so that each change is one read-modify-write that nothing else can lose or replay.
//
//   [line]
//   dial-result=0              what every dial of an existing entry answers (691, 678, ...)
//   dial-delay-ms=0            how long a dial holds its caller
//   linger-ms=0                how long a hung-up line stays listed (its status then reads disconnected)
//   fail-enum-connections=0    non-zero: RasEnumConnectionsA fails with this code
//   fail-enum-entries=0        non-zero: RasEnumEntriesA fails with this code
//   drop=0                     1: every line up drops at the next call (consumed by that call)
//   next-handle=1
//   dials=0                    dials that reached the line
//
//   [entry 宽带连接]           one section per phone-book entry, in the phone book's order
//   device-type=PPPoE          the stored properties (see kNumberFields and kTextFields) ...
//   credentials=11             ... and, once stored, the credentials: mask, user, password, domain
//   user=...
//
//   [connection 3]             a line up (dialled, or made from outside the program: just write one)
//   entry=宽带连接
//   state=up                   up, closing (after a hang-up, until closes-at) or failed (a failed dial's handle)
//   since=1700000000000        Unix time in milliseconds; a line written without it is up from its first read
//
// Writers rewrite the file in place under the lock: Wine refuses to rename over a file that any of its
// processes holds open, so a rename would lose the change whenever a reader is at the file.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/simulated_line.h"

namespace tarvolin::rasline {

// Reads the state text; unknown keys and sections are ignored. Sets filledIn when a value was missing that
// the line must keep from now on (a connection's start).
platform::LineState ParseState(std::string_view text, std::int64_t now, bool& filledIn);
std::string FormatState(const platform::LineState& state);

// The file: TARVOLIN_RASLINE (a Windows or a Unix path), else rasline.ini beside the given module.
std::wstring StatePath(HMODULE module);
// A missing file is an empty line. Both with the lock held.
platform::LineState LoadState(const std::wstring& path, std::int64_t now, bool& filledIn);
bool SaveState(const std::wstring& path, const platform::LineState& state);
bool SaveText(const std::wstring& path, std::string_view text);

// The line's lock across every process on it (a named mutex), held for the object's life.
class LineLock {
public:
    LineLock();
    ~LineLock();
    LineLock(const LineLock&) = delete;
    LineLock& operator=(const LineLock&) = delete;

private:
    HANDLE mutex_;
};

// Each under the lock: a read, a read-modify-write, a whole new text.
platform::LineState ReadState(const std::wstring& path);
bool ChangeState(const std::wstring& path, const std::function<void(platform::LineState&)>& change);
bool WriteState(const std::wstring& path, std::string_view utf8);

std::int64_t UnixMilliseconds();

} // namespace tarvolin::rasline

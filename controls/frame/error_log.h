#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tarvolin::controls {

// One record of ErrorLog.txt, as a comma-delimited write gives it: the date between number signs, every
// other field quoted with its quotes doubled, ended by CR LF.
struct ErrorLogRecord {
    SYSTEMTIME time;
    std::wstring_view number;
    std::wstring_view description;
    std::wstring_view module;
    std::wstring_view procedure;
    std::wstring_view program; // title and version: "Tarvolin v3.0.0"
    std::wstring_view user;
    std::wstring_view computer;
};

std::wstring FormatErrorLogRecord(const ErrorLogRecord& record);

// Appends the line to ErrorLog.txt in the folder, in the system code page; false when it could not.
bool AppendErrorLog(std::wstring_view folder, std::wstring_view line);

} // namespace tarvolin::controls

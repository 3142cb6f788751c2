/*
 * Turns an error record into one comma-delimited line and appends it to ErrorLog.txt. Formatting
 * yields wide text and touches no file; the append converts that text to the system code page just
 * before writing. The file is opened and closed within each append, so no handle is kept between
 * records.
 */
#include "controls/frame/error_log.h"

#include <cwchar>

#include "platform/handles.h"

namespace tarvolin::controls {

namespace {

std::wstring Quoted(std::wstring_view text) {
    std::wstring field = L"\"";
    for (wchar_t c : text) {
        if (c == L'"') field += L'"'; // a quote inside stays one field
        field += c;
    }
    return field + L"\"";
}

std::wstring DateField(const SYSTEMTIME& time) {
    wchar_t text[32] = {};
    if (time.wHour == 0 && time.wMinute == 0 && time.wSecond == 0)
        swprintf(text, 32, L"#%04u-%02u-%02u#", time.wYear, time.wMonth, time.wDay); // midnight: the date alone
    else
        swprintf(text, 32, L"#%04u-%02u-%02u %02u:%02u:%02u#", time.wYear, time.wMonth, time.wDay, time.wHour,
                 time.wMinute, time.wSecond);
    return text;
}

std::string SystemCodePage(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // The first call only measures, since one character may take several bytes. The explicit size
    // keeps a terminator out of the result.
    int length = WideCharToMultiByte(CP_ACP, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

} // namespace

std::wstring FormatErrorLogRecord(const ErrorLogRecord& record) {
    std::wstring line = DateField(record.time);
    for (std::wstring_view field : {record.number, record.description, record.module, record.procedure, record.program,
                                    record.user, record.computer})
        line += L"," + Quoted(field);
    return line + L"\r\n";
}

bool AppendErrorLog(std::wstring_view folder, std::wstring_view line) {
    std::wstring path(folder);
    // An empty folder gets no backslash, which leaves a name relative to the current directory
    // rather than the drive's root.
    if (!path.empty() && path.back() != L'\\' && path.back() != L'/') path += L'\\';
    path += L"ErrorLog.txt";
    // Append access puts each write at the file's end. Sharing only for reading makes a second
    // writer's open fail while this handle is open.
    platform::unique_hfile file(CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    const std::string bytes = SystemCodePage(line);
    DWORD written = 0;
    return WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

} // namespace tarvolin::controls

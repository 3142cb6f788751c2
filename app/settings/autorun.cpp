/*
 * Builds the quoted start-up command and puts it into, or takes it out of, the current start-up
 * values. The overload with one argument builds the running executable's command and passes it on
 * to the other, which does the writing.
 */
#include "app/settings/autorun.h"

#include "forms/app.h"
#include "platform/startup_values.h"
#include "platform/system_code_page.h"

namespace tarvolin::app {

std::wstring Autorun::StartupCommand(std::wstring_view folder, std::wstring_view exeName) {
    std::wstring command = L"\"";
    // The name comes without its extension: folder D:\Net and name Dial give "D:\Net\Dial.exe",
    // quotes included.
    command.append(folder).append(L"\\").append(exeName).append(L".exe\"");
    return command;
}

std::wstring Autorun::StartupCommand() {
    return StartupCommand(forms::App::Path(), forms::App::ExeName());
}

LSTATUS Autorun::SetAutoRun(bool on, std::wstring_view command) {
    platform::StartupValues& values = platform::CurrentStartupValues();
    if (!on) return values.Delete(kValueName);

    // the list is read in the system code page: a character it lacks would name another file
    const std::string bytes = platform::ToSystemCodePage(command);
    // Converting back exposes a lossy conversion before the write, so the value stored earlier
    // stays untouched.
    if (platform::FromSystemCodePage(bytes) != command) return ERROR_NO_UNICODE_TRANSLATION;
    const LSTATUS written = values.Write(kValueName, bytes);
    if (written != ERROR_SUCCESS && values.Read(kValueName) == bytes) return ERROR_SUCCESS;
    return written;
}

LSTATUS Autorun::SetAutoRun(bool on) {
    return SetAutoRun(on, StartupCommand());
}

} // namespace tarvolin::app

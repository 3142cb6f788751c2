/*
 * Writes reported errors to the log and, when asked, shows them in a modal box. Caught exceptions
 * pass through ReportCaught and ReportFailure, which turn them into the text ReportError takes.
 * The folder, title, version, box and clock all come from the context, so a different context
 * changes where reports go without touching the reporter.
 */
#include "controls/frame/error_reporter.h"

#include <string>

#include "controls/common/caught_error.h"
#include "controls/frame/error_log.h"
#include "forms/app.h"

namespace tarvolin::controls {

namespace {

constexpr wchar_t kModule[] = L"SkinFrame";

bool reportBoxOpen = false; // one box for the whole program

// Holds the flag for the life of one box. The destructor clears it even when showBox throws;
// otherwise no later error would get a box.
class BoxOpen {
public:
    BoxOpen() { reportBoxOpen = true; }
    ~BoxOpen() { reportBoxOpen = false; }
    BoxOpen(const BoxOpen&) = delete;
    BoxOpen& operator=(const BoxOpen&) = delete;
};

std::wstring Environment(const wchar_t* name) {
    wchar_t value[256] = {};
    // When the value fits, the result is its length without the terminator; when it does not, the
    // result is the size needed with it. So 255 characters return 255, and 256 return 257 and take
    // the second call.
    DWORD length = GetEnvironmentVariableW(name, value, 256);
    if (length == 0) return {};
    if (length < 256) return {value, length};
    std::wstring long_value(length, L'\0');
    length = GetEnvironmentVariableW(name, long_value.data(), length);
    // The second call's count leaves out the terminator, so the resize drops it from the string.
    long_value.resize(length);
    return long_value;
}

} // namespace

ReporterContext DefaultReporterContext() {
    ReporterContext context;
    context.folder = forms::App::Path();
    context.title = forms::App::Title();
    context.major = TARVOLIN_VERSION_MAJOR;
    context.minor = TARVOLIN_VERSION_MINOR;
    context.revision = TARVOLIN_VERSION_REVISION;
    context.showBox = [](const std::wstring& text, const std::wstring& caption) {
        MessageBoxW(GetActiveWindow(), text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
    };
    context.now = [] {
        SYSTEMTIME time;
        GetLocalTime(&time);
        return time;
    };
    return context;
}

std::wstring ErrorBoxText(std::wstring_view number, std::wstring_view description, std::wstring_view module,
                          std::wstring_view procedure) {
    std::wstring text = L"Error occured: " + std::wstring(number) + L"\r\n";
    if (!description.empty()) text += L"Description: " + std::wstring(description) + L"\r\n";
    if (!module.empty()) text += L"Module: " + std::wstring(module) + L"\r\n";
    if (!procedure.empty()) text += L"Function: " + std::wstring(procedure);
    return text;
}

void ErrorReporter::ReportError(bool show, std::wstring_view number, std::wstring_view description,
                                std::wstring_view module, std::wstring_view procedure) noexcept {
    try {
        // The record goes first, so that the log keeps the order of the errors while a box is open.
        const std::wstring program = context_.title + L" v" + std::to_wstring(context_.major) + L"." +
                                     std::to_wstring(context_.minor) + L"." + std::to_wstring(context_.revision);
        const std::wstring user = Environment(L"username");
        const std::wstring computer = Environment(L"computername");
        AppendErrorLog(context_.folder, FormatErrorLogRecord({context_.now(), number, description, module, procedure,
                                                              program, user, computer})); // a lost record is silent
        // A modal box pumps messages, so a paint may fail and report again while it is open; that
        // inner report has been logged above and ends here. A context with an empty showBox only
        // logs.
        if (show && !reportBoxOpen && context_.showBox) {
            BoxOpen open;
            context_.showBox(ErrorBoxText(number, description, module, procedure), context_.title + L" - ERROR");
        }
    } catch (...) {
        // the reporter is the last resort: nothing leaves it
    }
}

// Building the arguments can throw before ReportError's own guard is entered, and an exception
// leaving a noexcept function ends the program.
void ErrorReporter::ReportFailure(std::wstring_view procedure, const forms::RuntimeError& error) noexcept {
    try {
        ReportError(true, std::to_wstring(error.Number()), error.Description(), kModule, procedure);
    } catch (...) {
    }
}

// Runs inside the catch blocks of Reporting and ReportingPast398, while the exception is still
// current: CaughtError is handed nothing to work from.
void ErrorReporter::ReportCaught(std::wstring_view procedure, bool lets398Pass) noexcept {
    const forms::RuntimeError error = CaughtError();
    if (lets398Pass && error.Number() == forms::kClientSiteNotAvailable) return;
    ReportFailure(procedure, error);
}

} // namespace tarvolin::controls

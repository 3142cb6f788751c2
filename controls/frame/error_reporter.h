#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "forms/error.h"

namespace tarvolin::controls {

// What the reporter needs of the program: where the log goes, the program's title and version, the box.
struct ReporterContext {
    std::wstring folder; // ErrorLog.txt lives here
    std::wstring title;  // the box's caption starts with it; the log names the program by it
    int major = 0;
    int minor = 0;
    int revision = 0;
    // A modal box with the critical-error icon and an OK button; returns when the user has closed it.
    std::function<void(const std::wstring& text, const std::wstring& caption)> showBox;
    std::function<SYSTEMTIME()> now;
};

// The program's folder, title and version, MessageBoxW and the local time.
ReporterContext DefaultReporterContext();

// The box text of a report; "occured" is the program's own spelling.
std::wstring ErrorBoxText(std::wstring_view number, std::wstring_view description, std::wstring_view module,
                          std::wstring_view procedure);

// The frame's error reporter: a box and one record in ErrorLog.txt per error.
class ErrorReporter {
public:
    explicit ErrorReporter(ReporterContext context = DefaultReporterContext()) : context_(std::move(context)) {}

    // Every report is logged; a box opens only when no report box of the program is open, since a box
    // over a failing paint or activation would otherwise call up the next one.
    void ReportError(bool show, std::wstring_view number, std::wstring_view description, std::wstring_view module,
                     std::wstring_view procedure) noexcept;

    // A frame procedure's error handling: the first error of the body is reported under the procedure's
    // name and ends the body.
    template <class Body> void Reporting(std::wstring_view procedure, Body&& body) noexcept {
        try {
            body();
        } catch (...) {
            ReportCaught(procedure, false);
        }
    }
    // The same, but error 398 passes unreported.
    template <class Body> void ReportingPast398(std::wstring_view procedure, Body&& body) noexcept {
        try {
            body();
        } catch (...) {
            ReportCaught(procedure, true);
        }
    }

    // A failure handed over by a shared routine (the hook's sc_AddMsg, TrackMouseLeave), reported under its name.
    void ReportFailure(std::wstring_view procedure, const forms::RuntimeError& error) noexcept;

private:
    void ReportCaught(std::wstring_view procedure, bool lets398Pass) noexcept;

    ReporterContext context_;
};

} // namespace tarvolin::controls

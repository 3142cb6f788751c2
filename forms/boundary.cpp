/*
 * Holds one reporter for the exceptions caught before they pass into system code, and writes to
 * the debugger output while none is set.
 */
#include "forms/boundary.h"

#include <windows.h>

#include <string>

#include "forms/error.h"

namespace tarvolin::forms {

namespace {

BoundaryReporter& Reporter() {
    // Built at first use, so another source file may set a reporter during static initialization.
    static BoundaryReporter reporter;
    return reporter;
}

void WriteToDebugger(std::exception_ptr error) {
    std::wstring text = L"Tarvolin: ";
    try {
        std::rethrow_exception(error);
    } catch (const RuntimeError& e) {
        text += std::to_wstring(e.Number()) + L" " + e.Description() + L" (" + e.Source() + L")";
    } catch (const std::exception& e) {
        // The step through unsigned char keeps a byte above 127 from being sign-extended into a
        // different wide character.
        for (const char* p = e.what(); *p; ++p) text += static_cast<wchar_t>(static_cast<unsigned char>(*p));
    } catch (...) {
        text += L"unknown error";
    }
    text += L"\n";
    OutputDebugStringW(text.c_str());
}

} // namespace

void SetBoundaryReporter(BoundaryReporter reporter) { Reporter() = std::move(reporter); }

void ReportAtBoundary(std::exception_ptr error) noexcept {
    try {
        if (Reporter()) Reporter()(error);
        else WriteToDebugger(error);
    } catch (...) {
        // a reporter that fails has nowhere left to report
    }
}

} // namespace tarvolin::forms

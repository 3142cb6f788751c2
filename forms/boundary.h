#pragma once

#include <exception>
#include <functional>

namespace tarvolin::forms {

// Where an exception stopped at a boundary into the system (a window procedure, a hook, a timer
// callback) is reported. The default writes it to the debugger output.
using BoundaryReporter = std::function<void(std::exception_ptr)>;
void SetBoundaryReporter(BoundaryReporter reporter);
void ReportAtBoundary(std::exception_ptr error) noexcept;

// Runs body; an exception is reported, never passed on. True when body ran to its end.
template <class Body> bool Guarded(Body&& body) noexcept {
    try {
        body();
        return true;
    } catch (...) {
        ReportAtBoundary(std::current_exception());
        return false;
    }
}

} // namespace tarvolin::forms

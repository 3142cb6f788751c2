#pragma once

#include <string>

#include "forms/error.h"

namespace tarvolin::controls::tab_errors {

// Every error leaves the strip under the source "TabStrip." and the procedure's name.
inline std::wstring SourceOf(const wchar_t* procedure) {
    return std::wstring(L"TabStrip.") + procedure;
}

[[noreturn]] inline void Raise(long number, const wchar_t* procedure) {
    throw forms::RuntimeError(number, forms::RuntimeError::StandardDescription(number), SourceOf(procedure));
}

// Runs body; a run-time error from it (or from an event handler it raised) is raised again under
// this procedure's source.
template <class Body> decltype(auto) Reraised(const wchar_t* procedure, Body&& body) {
    try {
        return body();
    } catch (const forms::RuntimeError& error) {
        throw error.WithSource(SourceOf(procedure));
    }
}

// A value handed to an event as a 16-bit Integer.
inline short Integer16(long value, const wchar_t* procedure) {
    if (value < -32768 || value > 32767) Raise(forms::kOverflow, procedure);
    return static_cast<short>(value);
}

} // namespace tarvolin::controls::tab_errors

#pragma once

#include <stdexcept>
#include <string>

namespace tarvolin::forms {

// The run time's error numbers that this system raises or tests for.
enum ErrorNumber : long {
    kInvalidProcedureCall = 5,
    kOverflow = 6,
    kSubscriptOutOfRange = 9,
    kDivisionByZero = 11,
    kTypeMismatch = 13,
    kInvalidPropertyValue = 380,
    kClientSiteNotAvailable = 398,
};

// A run-time error: number, description and source, raised as a C++ exception and caught at
// every boundary into the system (window procedures, hooks, timer callbacks).
class RuntimeError : public std::exception {
public:
    RuntimeError(long number, std::wstring description, std::wstring source = {})
        : number_(number), description_(std::move(description)), source_(std::move(source)) {}

    long Number() const noexcept { return number_; }
    const std::wstring& Description() const noexcept { return description_; }
    const std::wstring& Source() const noexcept { return source_; }
    // The same error re-raised under another source, as a control does at its public edge.
    RuntimeError WithSource(std::wstring source) const { return {number_, description_, std::move(source)}; }

    const char* what() const noexcept override { return "run-time error"; }

    // The run time's own description of a standard number ("Subscript out of range").
    static std::wstring StandardDescription(long number);

private:
    long number_;
    std::wstring description_;
    std::wstring source_;
};

} // namespace tarvolin::forms

/*
 * Maps the listed error numbers to fixed texts and gives any other number the general one: 9
 * yields "Subscript out of range", 1000 yields "Application-defined or object-defined error".
 */
#include "forms/error.h"

namespace tarvolin::forms {

std::wstring RuntimeError::StandardDescription(long number) {
    switch (number) {
    case kInvalidProcedureCall: return L"Invalid procedure call or argument";
    case kOverflow: return L"Overflow";
    case kSubscriptOutOfRange: return L"Subscript out of range";
    case kDivisionByZero: return L"Division by zero";
    case kTypeMismatch: return L"Type mismatch";
    case kInvalidPropertyValue: return L"Invalid property value";
    case kClientSiteNotAvailable: return L"Client site not available";
    default: return L"Application-defined or object-defined error";
    }
}

} // namespace tarvolin::forms

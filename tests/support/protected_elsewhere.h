#pragma once

// ProtectedElsewhere: a password in the stored protected form that this account cannot unprotect.

#include <string>

namespace tarvolin::test {

// "DPAPI:" and the hex of the password protected by the system with a secret this account never gives
// (an entropy), so that its unprotect turns the value down as it turns down another user's or machine's.
// Empty when the system would not protect it.
std::wstring ProtectedElsewhere(const std::wstring& password);

} // namespace tarvolin::test

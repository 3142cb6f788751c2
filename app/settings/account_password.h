#pragma once

// The account password as stored in the settings: ReadAccountPassword, SaveAccountPassword.

#include <optional>
#include <string>
#include <string_view>

namespace tarvolin::app {

// The account password in the settings (Data/PassWord of "Tarvolin"): stored protected for the
// current user, as "DPAPI:" and the protected bytes in hex. A value stored earlier in plain text
// reads as the text it is; a protected one that does not unprotect reads as no password, and the
// stored value stays until a password is saved.
std::wstring ReadAccountPassword();
// False when the password could not be protected or written; nothing is stored in the clear then.
bool SaveAccountPassword(std::wstring_view password);

// The stored forms, apart from the settings store.
std::optional<std::wstring> ProtectedPasswordText(std::wstring_view password);
std::wstring PasswordOfStoredText(std::wstring_view stored);

} // namespace tarvolin::app

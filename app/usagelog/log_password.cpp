/*
 * Keeps the log's password in one installation setting, protected before it is written and
 * unprotected after it is read, so no plain text is stored.
 */
#include "app/usagelog/log_password.h"

#include "platform/install_settings.h"
#include "platform/machine_protection.h"

namespace tarvolin::app {

std::optional<std::wstring> LoadLogPassword() {
    auto blob = platform::ReadInstallValue(kLogPasswordSetting);
    if (!blob) return std::nullopt;
    return platform::UnprotectForMachine(*blob);
}

bool StoreLogPassword(std::wstring_view password) {
    auto blob = platform::ProtectForMachine(password);
    // When the protection fails nothing is written, and the setting keeps its former value.
    return blob && platform::WriteInstallValue(kLogPasswordSetting, *blob);
}

} // namespace tarvolin::app

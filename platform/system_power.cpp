/*
 * Passes the shutdown privilege and the shutdown request to Windows, or refuses both, depending on
 * which SystemPower the pointer here names. It starts at the refusing one, and SetSystemPower
 * swaps it. The privilege has to be enabled first, because ExitWindowsEx needs it to power off or
 * restart.
 */
#include "platform/system_power.h"

#include <reason.h>

#include <utility>

#include "platform/handles.h"

namespace tarvolin::platform {
namespace {

class InertSystemPower final : public SystemPower {
public:
    bool EnableShutdownPrivilege() override { return false; }
    bool RequestShutdown(UINT) override { return false; }
};

InertSystemPower g_inert;
SystemPower* g_current = &g_inert;

} // namespace

bool WindowsSystemPower::EnableShutdownPrivilege() {
    unique_handle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, token.put())) {
        token.release();  // a failed call hands out no handle
        return false;
    }
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    // A privilege's LUID can differ from one system start to the next, so it is looked up by name.
    if (!LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid)) return false;
    // AdjustTokenPrivileges succeeds without granting what the token lacks: only ERROR_SUCCESS means granted
    if (!AdjustTokenPrivileges(token.get(), FALSE, &privileges, 0, nullptr, nullptr)) return false;
    // Must directly follow the call above, before anything else can change the thread's last
    // error.
    return GetLastError() == ERROR_SUCCESS;
}

bool WindowsSystemPower::RequestShutdown(UINT flags) {
    return ExitWindowsEx(flags, SHTDN_REASON_MAJOR_OTHER | SHTDN_REASON_MINOR_OTHER | SHTDN_REASON_FLAG_PLANNED) != 0;
}

SystemPower& CurrentSystemPower() {
    return *g_current;
}

SystemPower* SetSystemPower(SystemPower* power) {
    return std::exchange(g_current, power ? power : &g_inert);
}

} // namespace tarvolin::platform

#include "app/power/power_actions.h"

#include <windows.h>

#include "platform/system_power.h"

namespace tarvolin::app::ModTime {
namespace {

// The request goes out even when the privilege is refused: the system is the judge of both.
void ShutDown(UINT flags) {
    platform::SystemPower& power = platform::CurrentSystemPower();
    power.EnableShutdownPrivilege();
    power.RequestShutdown(flags);
}

} // namespace

void PowerOff() {
    ShutDown(EWX_POWEROFF);
}

void Reboot() {
    ShutDown(EWX_REBOOT);
}

} // namespace tarvolin::app::ModTime

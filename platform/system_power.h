#pragma once

#include <windows.h>

namespace tarvolin::platform {

// The system's power-off and restart, call for call: the shutdown privilege for the process, then the
// orderly shutdown request. Each answers whether the system took it.
class SystemPower {
public:
    virtual ~SystemPower() = default;
    // The shutdown privilege enabled in the process's own token, so every thread of it holds it.
    virtual bool EnableShutdownPrivilege() = 0;
    // ExitWindowsEx with these EWX_ flags: every running program is asked to end first.
    virtual bool RequestShutdown(UINT flags) = 0;
};

class WindowsSystemPower final : public SystemPower {
public:
    bool EnableShutdownPrivilege() override;
    bool RequestShutdown(UINT flags) override;
};

// The power requests go nowhere until the dialer's start-up puts the system's in place, so no test
// program can power the machine off by accident.
SystemPower& CurrentSystemPower();
// Puts a power service in place (nullptr: the inert one again); answers the one it replaces.
SystemPower* SetSystemPower(SystemPower* power);

class ScopedSystemPower {
public:
    explicit ScopedSystemPower(SystemPower& power) : previous_(SetSystemPower(&power)) {}
    ~ScopedSystemPower() { SetSystemPower(previous_); }
    ScopedSystemPower(const ScopedSystemPower&) = delete;
    ScopedSystemPower& operator=(const ScopedSystemPower&) = delete;

private:
    SystemPower* previous_;
};

} // namespace tarvolin::platform

#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace tarvolin::platform {

// The machine-wide start-up list: named REG_SZ values under HKLM\Software\Microsoft\Windows\CurrentVersion\Run,
// each a command line that Windows runs when a user logs on. Names and data are in the system code page, as
// the A calls take them. Answers are the registry's codes: ERROR_SUCCESS, or ERROR_ACCESS_DENIED for a user
// who may not write under the local machine, and so on.
class StartupValues {
public:
    virtual ~StartupValues() = default;
    // Creates the key when it is missing; the size given counts the data's bytes and its terminating zero.
    virtual LSTATUS Write(std::string_view name, std::string_view data) = 0;
    // A value that is not there is no failure: ERROR_SUCCESS.
    virtual LSTATUS Delete(std::string_view name) = 0;
    // The value's data, nullopt when it is missing or cannot be read.
    virtual std::optional<std::string> Read(std::string_view name) = 0;
};

class RegistryStartupValues final : public StartupValues {
public:
    LSTATUS Write(std::string_view name, std::string_view data) override;
    LSTATUS Delete(std::string_view name) override;
    std::optional<std::string> Read(std::string_view name) override;
};

// The registry's list until a test puts another in place.
StartupValues& CurrentStartupValues();
// Puts a list in place (nullptr: the registry's again); answers the one it replaces.
StartupValues* SetStartupValues(StartupValues* values);

class ScopedStartupValues {
public:
    explicit ScopedStartupValues(StartupValues& values) : previous_(SetStartupValues(&values)) {}
    ~ScopedStartupValues() { SetStartupValues(previous_); }
    ScopedStartupValues(const ScopedStartupValues&) = delete;
    ScopedStartupValues& operator=(const ScopedStartupValues&) = delete;

private:
    StartupValues* previous_;
};

} // namespace tarvolin::platform

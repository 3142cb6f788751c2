/*
 * Checks the power module against a recorder in place of the system, then the Windows
 * implementation for its privilege alone. ScopedSystemPower puts the recorder behind
 * CurrentSystemPower for one scope, so PowerOff and Reboot reach it without being handed an
 * object. The last test asks the process token itself whether the privilege is on, rather than
 * relying on the answer of the call.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/power/power_actions.h"
#include "platform/recording_system_power.h"
#include "platform/system_power.h"

namespace tarvolin::test {

using namespace app;
namespace {

using Calls = std::vector<std::string>;

TEST(ModTime, AsksForThePrivilegeThenAnOrderlyShutdownWhateverTheAnswers) {
    const struct {
        const char* name;
        void (*action)();
        UINT flags;
    } actions[] = {{"PowerOff", &ModTime::PowerOff, EWX_POWEROFF}, {"Reboot", &ModTime::Reboot, EWX_REBOOT}};
    for (const auto& a : actions) {
        for (const bool granted : {true, false}) {
            SCOPED_TRACE(testing::Message() << a.name << (granted ? ", granted" : ", refused"));
            platform::RecordingSystemPower power;
            // Both answers are set alike; with a refused privilege the exit request is still
            // expected, so the two recorded calls are the same for true and false.
            power.privilegeAnswer = power.exitAnswer = granted;
            const platform::ScopedSystemPower inPlace(power);
            a.action();
            // never EWX_FORCE: every program is asked to end and may save its data
            EXPECT_EQ(power.calls, (Calls{"privilege", "exit " + std::to_string(a.flags)}));
        }
    }
}

TEST(SystemPower, IsInertUntilTheStartUpPutsTheSystemsInPlace) {
    EXPECT_EQ(dynamic_cast<platform::WindowsSystemPower*>(&platform::CurrentSystemPower()), nullptr);
    platform::RecordingSystemPower power;
    {
        const platform::ScopedSystemPower inPlace(power);
        EXPECT_EQ(&platform::CurrentSystemPower(), &power);
    }
    // Leaving the scope must bring the inert object back, or a later caller would write to a
    // recorder that no longer exists.
    EXPECT_NE(&platform::CurrentSystemPower(), &power);
    EXPECT_EQ(dynamic_cast<platform::WindowsSystemPower*>(&platform::CurrentSystemPower()), nullptr);
}

bool ShutdownPrivilegeEnabled() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
    LUID shutdown{};
    LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &shutdown);
    PRIVILEGE_SET set{1, PRIVILEGE_SET_ALL_NECESSARY, {{shutdown, 0}}};
    BOOL held = FALSE;
    const bool checked = PrivilegeCheck(token, &set, &held);
    CloseHandle(token);
    // checked tells that PrivilegeCheck itself worked, held that the privilege is enabled in the
    // token; both are needed.
    return checked && held;
}

// Only the privilege: the system's shutdown request is never made by a test.
TEST(SystemPower, EnablesTheShutdownPrivilegeForTheProcess) {
    platform::WindowsSystemPower system;
    EXPECT_TRUE(system.EnableShutdownPrivilege());
    EXPECT_TRUE(ShutdownPrivilegeEnabled());
}

} // namespace
} // namespace tarvolin::test

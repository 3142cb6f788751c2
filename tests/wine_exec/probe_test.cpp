// The runner's probe: a test program that passes its test, then ends as WINE_EXEC_PROBE says, each way
// one that the runner must fail (tests/wine_exec/check-runner). Without it, it passes and exits with 0.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Ending() {
    const char* ending = std::getenv("WINE_EXEC_PROBE");
    return ending ? ending : "";
}

void WriteThroughNull() {
    volatile int* volatile nowhere = nullptr; // volatile: the compiler may neither drop the write nor trap it
    *nowhere = 1;
}

DWORD WINAPI CrashingThread(void*) {
    WriteThroughNull();
    return 0;
}

// Starts a process and lets it run on; Wine hands back no process of a Unix program.
bool Start(const wchar_t* program, std::wstring line) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    if (process.hThread) CloseHandle(process.hThread);
    if (process.hProcess) CloseHandle(process.hProcess);
    return true;
}

// A copy of the probe that holds before its tests, as a dialer a test forgot to end would.
bool LeaveWindowsProcess() {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    SetEnvironmentVariableW(L"WINE_EXEC_PROBE", L"hold-at-start");
    const bool started = Start(self, L"probe-left-behind");
    SetEnvironmentVariableW(L"WINE_EXEC_PROBE", nullptr);
    return started;
}

// A shell, as the display's input starts one for xdotool.
bool LeaveUnixProcess() {
    return Start(L"Z:\\bin\\sh", L"sh -c \"sleep 300; :\"");
}

struct AroundTheTests {
    AroundTheTests() {
        if (Ending() == "hold-at-start") Sleep(INFINITE);
    }
    // Ends the program from a static destructor, after its tests have all passed and been reported, as a
    // hook, a thread or an object the code under test left behind would.
    ~AroundTheTests() {
        const std::string ending = Ending();
        if (ending == "exit-200-at-exit") ExitProcess(200);
        if (ending == "crash-at-exit") WriteThroughNull();
        if (ending == "privileged-instruction-at-exit") __asm__ volatile("hlt");
        if (ending == "hold-at-exit" || ending == "leave-both-and-hold-at-exit") {
            std::puts("probe: holding at exit");
            std::fflush(stdout);
            Sleep(INFINITE);
        }
    }
} aroundTheTests;

TEST(Probe, Passes) {
    const std::string ending = Ending();
    if (ending == "crash-in-test") {
        // on a thread of its own, where no handler of the test's catches it
        HANDLE thread = CreateThread(nullptr, 0, &CrashingThread, nullptr, 0, nullptr);
        WaitForSingleObject(thread, INFINITE);
    }
    if (ending == "exit-0-in-test") ExitProcess(0);
    const bool both = ending == "leave-both-and-hold-at-exit";
    EXPECT_TRUE(!(both || ending == "leave-windows-process") || LeaveWindowsProcess());
    EXPECT_TRUE(!(both || ending == "leave-unix-process") || LeaveUnixProcess());
}

} // namespace

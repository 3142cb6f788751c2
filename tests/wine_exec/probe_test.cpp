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

// Ends the program from a static destructor, after its tests have all passed and been reported, as a
// hook, a thread or an object the code under test left behind would.
struct AfterTheReport {
    ~AfterTheReport() {
        const std::string ending = Ending();
        if (ending == "exit-200-at-exit") ExitProcess(200);
        if (ending == "crash-at-exit") WriteThroughNull();
        if (ending == "privileged-instruction-at-exit") __asm__ volatile("hlt");
        if (ending == "hold-at-exit") {
            std::puts("probe: holding at exit");
            std::fflush(stdout);
            Sleep(INFINITE);
        }
    }
} afterTheReport;

TEST(Probe, Passes) {
    const std::string ending = Ending();
    if (ending == "crash-in-test") {
        // on a thread of its own, where no handler of the test's catches it
        HANDLE thread = CreateThread(nullptr, 0, &CrashingThread, nullptr, 0, nullptr);
        WaitForSingleObject(thread, INFINITE);
    }
    if (ending == "exit-0-in-test") ExitProcess(0);
    SUCCEED();
}

} // namespace

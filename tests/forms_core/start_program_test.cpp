/*
 * Checks that quoted arguments survive Windows command-line parsing unchanged, and that
 * StartProgram answers a process id, or 0 when the program cannot be started.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "forms/start_program.h"

namespace {

using tarvolin::forms::QuoteArgument;

// The array and its strings are one block, so the texts are copied out before the single
// LocalFree.
std::vector<std::wstring> Parsed(const std::wstring& commandLine) {
    int count = 0;
    LPWSTR* argv = CommandLineToArgvW(commandLine.c_str(), &count);
    std::vector<std::wstring> args(argv, argv + count);
    LocalFree(argv);
    return args;
}

TEST(QuoteArgument, AnyTextComesBackAsExactlyOneArgument) {
    const wchar_t* cases[] = {L"宽带连接", L"宽带 连接",           L"",  L"a\"b",     L"x\" -y \"z", L"ends\\",
                              L"a\\\\\"b", L"\\\\server\\share\\", L"*", L"tab\there"};
    for (const wchar_t* argument : cases) {
        const auto args = Parsed(L"rasphone -r " + QuoteArgument(argument));
        ASSERT_EQ(args.size(), 3u) << argument;
        EXPECT_EQ(args[2], argument);
    }
}

TEST(QuoteArgument, PlainNamesAreOnlyEnclosed) {
    EXPECT_EQ(QuoteArgument(L"宽带 连接"), L"\"宽带 连接\"");
    // Only backslashes that run up to a quote need doubling, so this one stays single.
    EXPECT_EQ(QuoteArgument(L"a\\b"), L"\"a\\b\"");
}

TEST(StartProgram, StartsWithoutWaitingAndAnswersTheProcessId) {
    EXPECT_NE(tarvolin::forms::StartProgram(L"cmd.exe /c exit 0", SW_HIDE), 0u);
    EXPECT_EQ(tarvolin::forms::StartProgram(L"no-such-program-here.exe"), 0u);
}

} // namespace

/*
 * Checks the command that starts the program with Windows, and switching it on and off. The
 * fixture puts a recording set of values in place of the registry, so tests can preset what is
 * stored, make calls fail and count them. The last test goes to the real registry and puts back
 * the value it found. In both, SetAutoRun works with one value, named Tarvolin.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

#include "app/settings/autorun.h"
#include "forms/app.h"
#include "platform/recording_startup_values.h"
#include "platform/startup_values.h"
#include "platform/system_code_page.h"

namespace tarvolin::app {
namespace {

using platform::RecordingStartupValues;

TEST(StartupCommand, IsTheExecutablesFullPathInQuotes) {
    const struct {
        const wchar_t* folder;
        const wchar_t* exeName;
        const wchar_t* command;
    } cases[] = {
        {L"C:\\Program Files\\Tarvolin", L"Tarvolin", L"\"C:\\Program Files\\Tarvolin\\Tarvolin.exe\""},
        {L"C:", L"Tarvolin", L"\"C:\\Tarvolin.exe\""}, // a drive's root
        {L"D:\\宽带 拨号", L"拨号器", L"\"D:\\宽带 拨号\\拨号器.exe\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Autorun::StartupCommand(c.folder, c.exeName), c.command);
    EXPECT_EQ(Autorun::StartupCommand(), L"\"" + forms::App::Path() + L"\\" + forms::App::ExeName() + L".exe\"");
}

class SetAutoRun : public testing::Test {
protected:
    RecordingStartupValues values;
    platform::ScopedStartupValues inPlace{values};
};

TEST_F(SetAutoRun, OnWritesTheCommandInTheSystemCodePageOffDeletesIt) {
    const std::wstring command = L"\"C:\\Program Files\\宽带\\Tarvolin.exe\"";
    EXPECT_EQ(Autorun::SetAutoRun(true, command), ERROR_SUCCESS);
    ASSERT_EQ(values.calls.size(), 1u);
    EXPECT_EQ(values.calls[0].kind, RecordingStartupValues::Call::Write);
    EXPECT_EQ(values.calls[0].name, "Tarvolin");
    EXPECT_EQ(values.calls[0].data, platform::ToSystemCodePage(command));
    EXPECT_EQ(values.calls[0].data.size(), command.size() + 2); // each Chinese character two bytes

    EXPECT_EQ(Autorun::SetAutoRun(false, command), ERROR_SUCCESS);
    EXPECT_TRUE(values.values.empty());
    EXPECT_EQ(Autorun::SetAutoRun(false, command), ERROR_SUCCESS); // nothing to delete
    // A write and two deletes: the second delete is sent although the value is already gone, and
    // its absence counts as success.
    EXPECT_EQ(values.calls.size(), 3u);
}

// The answer follows what is stored in the end, not just whether the call worked: a denied write
// still succeeds when the stored bytes already equal the command. before and after are empty where
// no value exists.
TEST_F(SetAutoRun, AnswersWhetherTheMachineDoesAsAsked) {
    const std::wstring command = L"\"C:\\Program Files\\Tarvolin\\Tarvolin.exe\"";
    const std::string bytes = platform::ToSystemCodePage(command);
    const struct {
        const char* name;
        bool on;
        std::optional<std::string> before;
        LSTATUS failWith;
        LSTATUS answer;
        std::optional<std::string> after;
    } cases[] = {
        {"denied write", true, std::nullopt, ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED, std::nullopt},
        {"denied write over another copy's value", true, "\"D:\\Old\\Tarvolin.exe\"", ERROR_ACCESS_DENIED,
         ERROR_ACCESS_DENIED, "\"D:\\Old\\Tarvolin.exe\""},
        {"denied write of the value already there", true, bytes, ERROR_ACCESS_DENIED, ERROR_SUCCESS, bytes},
        {"denied delete", false, bytes, ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED, bytes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        values.values.clear();
        // Put straight into the map, past failWith, so the preset value is there even where calls
        // are to be refused.
        if (c.before) values.values["Tarvolin"] = *c.before;
        values.failWith = c.failWith;
        EXPECT_EQ(Autorun::SetAutoRun(c.on, command), c.answer);
        EXPECT_EQ(values.Read("Tarvolin"), c.after);
    }
}

TEST_F(SetAutoRun, RefusesAPathTheSystemCodePageCannotHold) {
    // Hangul is not in the Chinese code page: written, it would name a file of question marks
    EXPECT_EQ(Autorun::SetAutoRun(true, L"\"C:\\한국\\Tarvolin.exe\""), ERROR_NO_UNICODE_TRANSLATION);
    // The refusal comes before any call, so a value already stored would stay as it was.
    EXPECT_TRUE(values.calls.empty());
}

TEST(SetAutoRunOnTheRegistry, WritesAndDeletesTheProgramsValue) {
    platform::RegistryStartupValues registry;
    // Kept so that the user's own value can be written back at the end. The checks are EXPECTs,
    // which go on after a failure, so the last line is still reached.
    const std::optional<std::string> before = registry.Read("Tarvolin");
    EXPECT_EQ(Autorun::SetAutoRun(true), ERROR_SUCCESS);
    EXPECT_EQ(registry.Read("Tarvolin"), platform::ToSystemCodePage(Autorun::StartupCommand()));
    EXPECT_EQ(Autorun::SetAutoRun(false), ERROR_SUCCESS);
    EXPECT_EQ(registry.Read("Tarvolin"), std::nullopt);
    if (before) registry.Write("Tarvolin", *before);
}

} // namespace
} // namespace tarvolin::app

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "platform/startup_values.h"
#include "platform/system_code_page.h"

namespace tarvolin::platform {
namespace {

// The real start-up key of the test prefix, under a value name of the test's own, removed at both ends.
class RegistryStartupValuesTest : public testing::Test {
protected:
    static constexpr char kName[] = "TarvolinStartupValuesTest";
    static constexpr char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

    void SetUp() override { Remove(); }
    void TearDown() override { Remove(); }
    static void Remove() {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRunKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
        RegDeleteValueA(key, kName);
        RegCloseKey(key);
    }
    // What the registry holds, as the system reads it back: type, size in the code page, and the wide text.
    struct Stored {
        DWORD type = 0;
        DWORD ansiSize = 0;
        std::wstring text;
    };
    static Stored Read() {
        Stored stored;
        HKEY key = nullptr;
        EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRunKey, 0, KEY_QUERY_VALUE, &key), ERROR_SUCCESS);
        RegQueryValueExA(key, kName, nullptr, &stored.type, nullptr, &stored.ansiSize);
        wchar_t text[512] = {};
        DWORD size = sizeof text;
        RegQueryValueExW(key, L"TarvolinStartupValuesTest", nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
        stored.text = text;
        RegCloseKey(key);
        return stored;
    }

    RegistryStartupValues values;
};

TEST_F(RegistryStartupValuesTest, WritesTheCommandInTheSystemCodePageReadsItAndDeletesIt) {
    const std::wstring command = L"\"C:\\Program Files\\宽带拨号\\Tarvolin.exe\"";
    const std::string bytes = ToSystemCodePage(command);
    ASSERT_EQ(bytes.size(), command.size() + 4); // two bytes for each of the four Chinese characters

    EXPECT_EQ(values.Write(kName, bytes), ERROR_SUCCESS);
    const Stored stored = Read();
    EXPECT_EQ(stored.type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(stored.ansiSize, bytes.size() + 1);
    EXPECT_EQ(stored.text, command);
    EXPECT_EQ(values.Read(kName), bytes);

    EXPECT_EQ(values.Write(kName, "\"C:\\Tarvolin.exe\""), ERROR_SUCCESS); // a new start writes anew
    EXPECT_EQ(values.Read(kName), "\"C:\\Tarvolin.exe\"");

    EXPECT_EQ(values.Delete(kName), ERROR_SUCCESS);
    EXPECT_EQ(values.Read(kName), std::nullopt);
    EXPECT_EQ(values.Delete(kName), ERROR_SUCCESS); // nothing there: nothing changes, no fault
}

} // namespace
} // namespace tarvolin::platform

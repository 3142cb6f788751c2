/*
 * Starts the real dialer with the start-up setting already saved, waits for the value it writes to
 * the registry, then clicks the box in its window and waits for the value to go. The dialer is
 * another process, so its effects are polled for with WaitUntil. The fixture clears both the
 * setting and the value before and after, because both outlast the process.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

#include "forms/settings.h"
#include "tests/e2e/dialer_process.h"

namespace tarvolin::e2e {
namespace {

constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The dialer's value in the start-up list of the test prefix, as Windows reads it at a logon.
std::optional<std::wstring> RunValue() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return std::nullopt;
    wchar_t text[1024] = {};
    // Keeps the last character out of reach, so the text ends in a zero even if the stored value
    // has none; a value too long for the rest gives nullopt.
    DWORD size = sizeof text - sizeof(wchar_t);
    const LSTATUS read = RegQueryValueExW(key, L"Tarvolin", nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
    RegCloseKey(key);
    if (read != ERROR_SUCCESS) return std::nullopt;
    return std::wstring(text);
}

void RemoveRunValue() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
    RegDeleteValueW(key, L"Tarvolin");
    RegCloseKey(key);
}

struct ChildSearch {
    const std::wstring* prefix;
    HWND found = nullptr;
};

BOOL CALLBACK FindChild(HWND hwnd, LPARAM param) {
    auto& search = *reinterpret_cast<ChildSearch*>(param);
    if (TitleOf(hwnd).starts_with(*search.prefix)) {
        search.found = hwnd;
        // Stops the enumeration at the first match, so a later child with the same prefix cannot
        // replace it.
        return FALSE;
    }
    return TRUE;
}

HWND ChildTitled(HWND window, const std::wstring& prefix) {
    ChildSearch search{&prefix};
    EnumChildWindows(window, FindChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

class StartWithWindows : public ::testing::Test {
protected:
    void SetUp() override {
        forms::DeleteSetting(L"Tarvolin", L"Other");
        RemoveRunValue();
    }
    void TearDown() override {
        forms::DeleteSetting(L"Tarvolin", L"Other");
        RemoveRunValue();
    }
};

TEST_F(StartWithWindows, ATickedBoxWritesTheQuotedPathOfTheRunningCopyAndUntickingDeletesIt) {
    // Saved before the start, so that the dialer finds the box ticked when it loads.
    forms::SaveSetting(L"Tarvolin", L"Other", L"AutoStart", L"1");
    RunFolder folder(L"开机 启动"); // blanks and Chinese characters in the path
    folder.PutNetLogs();
    DialerProcess dialer(folder.Exe());
    HWND main = dialer.WaitForWindow(L"Tarvolin v3.0.0906");
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(WaitUntil([] { return RunValue().has_value(); }));
    EXPECT_EQ(RunValue(), L"\"" + folder.Exe() + L"\"");
    EXPECT_EQ(forms::GetSetting(L"Tarvolin", L"Other", L"AutoStart"), L"1");

    HWND box = ChildTitled(main, L"软件跟随系统自动启动");
    ASSERT_NE(box, nullptr);
    // Posted, not sent, so the test does not wait inside the dialer's click handler.
    PostMessageW(box, BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([] { return !RunValue().has_value(); }));
    EXPECT_TRUE(WaitUntil([] { return forms::GetSetting(L"Tarvolin", L"Other", L"AutoStart") == L"0"; }));
}

} // namespace
} // namespace tarvolin::e2e

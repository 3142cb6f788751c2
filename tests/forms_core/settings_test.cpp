/*
 * Tests the settings functions against the real registry under HKEY_CURRENT_USER. Values travel
 * through SaveSetting and GetSetting, and RawValue reads the same place without them, so both the
 * round trip and the stored form are checked. TearDown removes the keys after each test, so none
 * can rely on what another stored.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "forms/settings.h"

namespace {

using tarvolin::forms::DeleteSetting;
using tarvolin::forms::GetSetting;
using tarvolin::forms::SaveSetting;

// Each run writes under an application name of its own and removes it afterwards.
class Settings : public testing::Test {
protected:
    // RegDeleteKeyW refuses a key that still has subkeys, so the sections go before the
    // application key. Deleting a section the test did not make fails, which is ignored. A test
    // that uses a new section name must add it to this list, or its keys stay behind.
    void TearDown() override {
        for (const wchar_t* section : {L"Data", L"Other"})
            RegDeleteKeyW(HKEY_CURRENT_USER, (AppKey() + L"\\" + section).c_str());
        RegDeleteKeyW(HKEY_CURRENT_USER, AppKey().c_str());
    }
    std::wstring AppKey() const { return L"Software\\VB and VBA Program Settings\\" + app_; }

    // What the registry itself holds, as a program of an earlier installation would find it.
    bool RawValue(const wchar_t* section, const wchar_t* key, std::wstring& text, DWORD& type) const {
        wchar_t buffer[256] = {};
        // One character is held back, so the zero-filled buffer still ends in a zero after the
        // longest value that fits. A longer value makes the call fail and the function answer
        // false.
        DWORD bytes = sizeof buffer - sizeof(wchar_t);
        const std::wstring path = AppKey() + L"\\" + section;
        if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), key, RRF_RT_ANY, &type, buffer, &bytes) != ERROR_SUCCESS)
            return false;
        text = buffer;
        return true;
    }

    // The process id keeps two runs at the same time from sharing a key.
    const std::wstring app_ = L"TarvolinTest" + std::to_wstring(GetCurrentProcessId());
};

TEST_F(Settings, MissingValuesGiveTheDefault) {
    EXPECT_EQ(GetSetting(app_, L"Other", L"AutoStart", L"0"), L"0");
    EXPECT_EQ(GetSetting(app_, L"Data", L"UserName"), L"");
}

TEST_F(Settings, RoundTripThroughTheProgramSettingsKey) {
    ASSERT_TRUE(SaveSetting(app_, L"Data", L"UserName", L"宽带帐号01"));
    ASSERT_TRUE(SaveSetting(app_, L"Other", L"AutoStart", L"1"));
    EXPECT_EQ(GetSetting(app_, L"Data", L"UserName", L"x"), L"宽带帐号01");
    EXPECT_EQ(GetSetting(app_, L"data", L"username", L"x"), L"宽带帐号01"); // the registry ignores case
    EXPECT_EQ(GetSetting(app_, L"Other", L"AutoStart", L"0"), L"1");

    std::wstring text;
    DWORD type = 0;
    ASSERT_TRUE(RawValue(L"Data", L"UserName", text, type));
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(text, L"宽带帐号01");

    ASSERT_TRUE(SaveSetting(app_, L"Data", L"UserName", L"")); // an empty text is a value, not a missing key
    EXPECT_EQ(GetSetting(app_, L"Data", L"UserName", L"x"), L"");
}

TEST_F(Settings, ValuesStoredEarlierAreRead) {
    HKEY key = nullptr;
    // Written directly through the registry, to set up data that a round trip through SaveSetting
    // would not show.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, (AppKey() + L"\\Other").c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    const wchar_t unterminated[] = {L'2'}; // written without its zero
    RegSetValueExW(key, L"AutoLan", 0, REG_SZ, reinterpret_cast<const BYTE*>(unterminated), sizeof unterminated);
    const DWORD number = 1;
    RegSetValueExW(key, L"AutoStart", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    RegCloseKey(key);
    EXPECT_EQ(GetSetting(app_, L"Other", L"AutoLan", L"0"), L"2");
    EXPECT_EQ(GetSetting(app_, L"Other", L"AutoStart", L"0"), L"0"); // not a text: as if missing
}

TEST_F(Settings, DeletedKeysAndSectionsReadAsDefaults) {
    SaveSetting(app_, L"Data", L"UserName", L"a");
    SaveSetting(app_, L"Data", L"PassWord", L"b");
    EXPECT_TRUE(DeleteSetting(app_, L"Data", L"UserName"));
    // Nothing is left to delete the second time, and that is reported as false.
    EXPECT_FALSE(DeleteSetting(app_, L"Data", L"UserName"));
    EXPECT_EQ(GetSetting(app_, L"Data", L"UserName", L"-"), L"-");
    EXPECT_EQ(GetSetting(app_, L"Data", L"PassWord", L"-"), L"b");
    EXPECT_TRUE(DeleteSetting(app_, L"Data"));
    EXPECT_EQ(GetSetting(app_, L"Data", L"PassWord", L"-"), L"-");
}

TEST_F(Settings, NamesThatWouldLeaveTheirKeyAddressNothing) {
    // A backslash would split the name into further subkeys, and an empty name would drop a level
    // of the path, so the call is refused rather than reaching another key.
    EXPECT_FALSE(SaveSetting(app_ + L"\\..\\Data", L"Data", L"k", L"v"));
    EXPECT_FALSE(SaveSetting(app_, L"Data\\Sub", L"k", L"v"));
    EXPECT_FALSE(SaveSetting(L"", L"Data", L"k", L"v"));
    EXPECT_EQ(GetSetting(app_, L"", L"k", L"d"), L"d");
    EXPECT_FALSE(DeleteSetting(app_, L""));
}

} // namespace

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "app/settings/account_password.h"
#include "forms/settings.h"

namespace tarvolin::app {
namespace {

class AccountPassword : public testing::Test {
protected:
    void TearDown() override { forms::DeleteSetting(L"Tarvolin", L"Data", L"PassWord"); }
    static std::wstring Stored() { return forms::GetSetting(L"Tarvolin", L"Data", L"PassWord", L"<none>"); }
};

TEST_F(AccountPassword, IsStoredProtectedAndReadBack) {
    ASSERT_TRUE(SaveAccountPassword(L"pa55密码"));
    const std::wstring stored = Stored();
    EXPECT_TRUE(stored.starts_with(L"DPAPI:")) << "stored: " << stored;
    EXPECT_EQ(stored.find(L"pa55"), std::wstring::npos);
    EXPECT_EQ(ReadAccountPassword(), L"pa55密码");
}

TEST_F(AccountPassword, EarlierAndUnreadableValuesReadAsTheirText) {
    const std::wstring protectedText = *ProtectedPasswordText(L"x");
    const std::wstring cases[] = {
        L"123456",                                         // plain, from an earlier installation
        L"DPAPI:",                                         // marker without bytes
        L"DPAPI:0G",                                       // not hex
        L"DPAPI:ABC",                                      // odd length
        L"DPAPI:" + std::wstring(40, L'A'),                // hex that does not unprotect
        protectedText.substr(0, protectedText.size() - 2), // cut short
    };
    for (const std::wstring& text : cases) {
        ASSERT_TRUE(forms::SaveSetting(L"Tarvolin", L"Data", L"PassWord", text));
        EXPECT_EQ(ReadAccountPassword(), text);
    }
}

TEST_F(AccountPassword, EmptyAndMissingReadEmpty) {
    EXPECT_EQ(ReadAccountPassword(), L"");
    ASSERT_TRUE(SaveAccountPassword(L""));
    EXPECT_EQ(Stored(), L"");
    EXPECT_EQ(ReadAccountPassword(), L"");
}

} // namespace
} // namespace tarvolin::app

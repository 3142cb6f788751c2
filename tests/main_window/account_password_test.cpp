#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "app/settings/account_password.h"
#include "forms/settings.h"
#include "tests/support/protected_elsewhere.h"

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

TEST_F(AccountPassword, AValueStoredEarlierInPlainTextReadsAsItsText) {
    for (const std::wstring text : {L"123456", L"dpapi:12", L" DPAPI:", L"密码"}) {
        ASSERT_TRUE(forms::SaveSetting(L"Tarvolin", L"Data", L"PassWord", text));
        EXPECT_EQ(ReadAccountPassword(), text);
    }
}

// The protected form that the system's own unprotect turns down is no password, and reading it
// leaves it stored as it was.
TEST_F(AccountPassword, AProtectedValueThatDoesNotUnprotectReadsAsNoneAndStaysStored) {
    const std::wstring good = *ProtectedPasswordText(L"123456");
    // a digit near the end, among the encrypted bytes and their signature
    std::wstring damaged = good;
    wchar_t& digit = damaged[damaged.size() - 2 * 24 - 1];
    digit = digit == L'0' ? L'1' : L'0';
    const std::wstring cases[] = {
        test::ProtectedElsewhere(L"123456"), // another account's: here it does not unprotect
        damaged,                             // one hex digit of the secret changed
        good.substr(0, good.size() - 2),     // cut short by a byte
        L"DPAPI:" + std::wstring(64, L'A'),  // hex that was never protected
        L"DPAPI:0G",                         // not hex
        L"DPAPI:ABC",                        // odd length
        L"DPAPI:",                           // the marker without bytes
    };
    for (const std::wstring& text : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        ASSERT_TRUE(forms::SaveSetting(L"Tarvolin", L"Data", L"PassWord", text));
        EXPECT_EQ(ReadAccountPassword(), L"");
        EXPECT_EQ(Stored(), text);
    }
    ASSERT_TRUE(forms::SaveSetting(L"Tarvolin", L"Data", L"PassWord", good));
    EXPECT_EQ(ReadAccountPassword(), L"123456") << "the same value undamaged";
}

TEST_F(AccountPassword, EmptyAndMissingReadEmpty) {
    EXPECT_EQ(ReadAccountPassword(), L"");
    ASSERT_TRUE(SaveAccountPassword(L""));
    EXPECT_EQ(Stored(), L"");
    EXPECT_EQ(ReadAccountPassword(), L"");
}

} // namespace
} // namespace tarvolin::app

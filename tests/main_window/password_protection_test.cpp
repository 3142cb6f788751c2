// The stored account password checked with the system's own unprotect call, and searched for in
// every form a careless store could leave it in.
#include <gtest/gtest.h>

#include <windows.h>
#include <wincrypt.h>

#include <cstring>
#include <cwchar>
#include <cwctype>
#include <optional>
#include <string>
#include <vector>

#include "app/settings/account_password.h"
#include "forms/settings.h"

namespace tarvolin::app {
namespace {

// Each pair of digits goes through wcstoul, whose end pointer must sit past both: for 4G it stops
// after the 4, so the whole text is refused. An odd length is refused before parsing, and an empty
// text gives an empty vector, not nullopt.
std::optional<std::vector<BYTE>> FromHex(std::wstring_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::vector<BYTE> bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        wchar_t* end = nullptr;
        const std::wstring pair(hex.substr(i, 2));
        const unsigned long value = std::wcstoul(pair.c_str(), &end, 16);
        if (end != pair.c_str() + 2) return std::nullopt;
        bytes.push_back(static_cast<BYTE>(value));
    }
    return bytes;
}

// The blob comes by value because DATA_BLOB wants a pointer to writable bytes. No extra entropy is
// passed, so a blob protected with some fails here, and the flag makes the call fail instead of
// prompting.
std::optional<std::wstring> SystemUnprotect(std::vector<BYTE> blob) {
    DATA_BLOB in{static_cast<DWORD>(blob.size()), blob.data()}, out{};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return std::nullopt;
    // cbData counts bytes, hence the division; a terminating zero inside the blob would stay in
    // the text and fail the comparison.
    std::wstring text(reinterpret_cast<const wchar_t*>(out.pbData), out.cbData / sizeof(wchar_t));
    LocalFree(out.pbData);
    return text;
}

// The first call measures, the second fills. The explicit length keeps a terminating zero out of
// the bytes, which could otherwise miss a match in the middle of a longer text.
std::vector<BYTE> Encoded(const std::wstring& text, UINT codePage) {
    const int size = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::vector<BYTE> bytes(static_cast<std::size_t>(size));
    WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()),
                        reinterpret_cast<char*>(bytes.data()), size, nullptr, nullptr);
    return bytes;
}

std::wstring Upper(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

TEST(PasswordProtection, TheSystemGivesItBackAndTheStoredTextHoldsItInNoEncoding) {
    for (const std::wstring password : {L"pa55密码", L"19283746"}) {
        SCOPED_TRACE(testing::PrintToString(password));
        ASSERT_TRUE(SaveAccountPassword(password));
        const std::wstring stored = forms::GetSetting(L"Tarvolin", L"Data", L"PassWord", L"");
        // Removed before the first check on the text, since a failing ASSERT leaves the test at
        // once and would leave the setting behind.
        forms::DeleteSetting(L"Tarvolin", L"Data", L"PassWord");

        ASSERT_TRUE(stored.starts_with(L"DPAPI:")) << testing::PrintToString(stored);
        const auto blob = FromHex(std::wstring_view(stored).substr(6));
        ASSERT_TRUE(blob);
        EXPECT_EQ(SystemUnprotect(*blob), password);

        std::vector<BYTE> utf16(password.size() * sizeof(wchar_t));
        std::memcpy(utf16.data(), password.data(), utf16.size());
        const std::vector<BYTE> encodings[] = {utf16, Encoded(password, CP_UTF8), Encoded(password, 936),
                                               Encoded(password, CP_ACP)};
        EXPECT_EQ(stored.find(password), std::wstring::npos);
        for (const std::vector<BYTE>& bytes : encodings) {
            // Each encoding is sought as one wide character per byte and as hexadecimal digits.
            // The leading 1 of 19283746 is byte 31 in UTF-8 and bytes 31 00 in UTF-16, so asHex
            // begins 31 or 3100.
            std::wstring asChars, asHex;
            for (BYTE b : bytes) {
                asChars += static_cast<wchar_t>(b);
                asHex += L"0123456789ABCDEF"[b >> 4];
                asHex += L"0123456789ABCDEF"[b & 15];
            }
            EXPECT_EQ(stored.find(asChars), std::wstring::npos) << testing::PrintToString(asHex);
            EXPECT_EQ(Upper(stored).find(asHex), std::wstring::npos) << testing::PrintToString(asHex);
        }
    }
}

} // namespace
} // namespace tarvolin::app

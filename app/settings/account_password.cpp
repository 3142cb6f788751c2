/*
 * Keeps the account password in the settings as a marker followed by the hex digits of a blob
 * protected for the user. Saving protects, encodes and then writes; reading looks for the marker
 * and reverses those steps.
 */
#include "app/settings/account_password.h"

#include <cstdint>
#include <vector>

#include "forms/settings.h"
#include "platform/user_protection.h"

namespace tarvolin::app {
namespace {

constexpr std::wstring_view kMarker = L"DPAPI:";
constexpr wchar_t kHex[] = L"0123456789ABCDEF";

int HexValue(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    return -1;
}

std::optional<std::vector<std::uint8_t>> BytesOfHex(std::wstring_view hex) {
    // Two digits make one byte, so an odd length is refused; so is an empty text, which means a
    // marker with nothing after it gives no password.
    if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexValue(hex[i]), low = HexValue(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // For "1F" this is 1 * 16 + 15 = 31.
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

} // namespace

std::optional<std::wstring> ProtectedPasswordText(std::wstring_view password) {
    if (password.empty()) return std::wstring(); // nothing to protect
    const auto blob = platform::ProtectForUser(password);
    if (!blob) return std::nullopt;
    std::wstring text(kMarker);
    for (std::uint8_t byte : *blob) {
        // High digit first, the order in which BytesOfHex reads them: 31 becomes "1F".
        text += kHex[byte >> 4];
        text += kHex[byte & 15];
    }
    return text;
}

std::wstring PasswordOfStoredText(std::wstring_view stored) {
    // A text without the marker is taken as the password itself, which also returns an empty
    // password as it was saved.
    if (!stored.starts_with(kMarker)) return std::wstring(stored);
    // protected for another account or machine, or damaged: no password, not one to dial and save again
    const auto blob = BytesOfHex(stored.substr(kMarker.size()));
    if (!blob) return std::wstring();
    auto password = platform::UnprotectForUser(*blob);
    return password ? std::move(*password) : std::wstring();
}

std::wstring ReadAccountPassword() {
    return PasswordOfStoredText(forms::GetSetting(L"Tarvolin", L"Data", L"PassWord", L""));
}

bool SaveAccountPassword(std::wstring_view password) {
    const auto text = ProtectedPasswordText(password);
    // When protection fails nothing is written, so the setting keeps its earlier value.
    return text && forms::SaveSetting(L"Tarvolin", L"Data", L"PassWord", *text);
}

} // namespace tarvolin::app

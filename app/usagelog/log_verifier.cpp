#include "app/usagelog/log_verifier.h"

#include <windows.h>

#include <optional>
#include <string>

#include "app/usagelog/utf8.h"
#include "platform/crypto.h"

namespace tarvolin::app {
namespace {

constexpr std::size_t kSaltSize = 16;
// a file that asks for more would stall every write
constexpr std::uint32_t kMostRounds = 1000000;

std::optional<platform::Sha256Digest> Derive(std::wstring_view password, const LogVerifier& verifier) {
    std::string utf8 = Utf8(password);
    auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size());
    auto key = platform::Pbkdf2Sha256(bytes, verifier.Salt, verifier.Rounds);
    SecureZeroMemory(utf8.data(), utf8.size());
    return key;
}

} // namespace

std::optional<LogVerifier> MakeLogVerifier(std::wstring_view password, std::uint32_t rounds) {
    LogVerifier verifier;
    verifier.Salt.resize(kSaltSize);
    verifier.Rounds = rounds;
    if (!platform::RandomBytes(verifier.Salt)) return std::nullopt;
    auto key = Derive(password, verifier);
    if (!key) return std::nullopt;
    verifier.Key.assign(key->begin(), key->end());
    return verifier;
}

bool VerifierAccepts(const LogVerifier& verifier, std::wstring_view password) {
    if (verifier.Rounds == 0 || verifier.Rounds > kMostRounds || verifier.Salt.empty()) return false;
    auto key = Derive(password, verifier);
    if (!key || verifier.Key.size() != key->size()) return false;
    std::uint8_t difference = 0;  // every byte compared, so the time tells nothing
    for (std::size_t i = 0; i < key->size(); ++i) difference |= static_cast<std::uint8_t>(verifier.Key[i] ^ (*key)[i]);
    return difference == 0;
}

} // namespace tarvolin::app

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

std::optional<platform::Sha256Digest> Derive(std::wstring_view password, std::span<const std::uint8_t> salt,
                                             std::uint32_t rounds) {
    std::string utf8 = Utf8(password);
    auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size());
    auto key = platform::Pbkdf2Sha256(bytes, salt, rounds);
    SecureZeroMemory(utf8.data(), utf8.size());
    return key;
}

// The whole count of rounds takes a good part of a second, and every task opens the log anew (a
// delete and the reading after it: two); so the verifier accepted last is remembered with a one-round
// key of its password, never with the password or the full key.
struct Accepted {
    LogVerifier verifier;
    platform::Sha256Digest quickKey;
};
std::optional<Accepted> lastAccepted;

} // namespace

std::optional<LogVerifier> MakeLogVerifier(std::wstring_view password, std::uint32_t rounds) {
    LogVerifier verifier;
    verifier.Salt.resize(kSaltSize);
    verifier.Rounds = rounds;
    if (!platform::RandomBytes(verifier.Salt)) return std::nullopt;
    auto key = Derive(password, verifier.Salt, verifier.Rounds);
    if (!key) return std::nullopt;
    verifier.Key.assign(key->begin(), key->end());
    return verifier;
}

bool VerifierAccepts(const LogVerifier& verifier, std::wstring_view password) {
    if (verifier.Rounds == 0 || verifier.Rounds > kMostRounds || verifier.Salt.empty()) return false;
    const auto quickKey = Derive(password, verifier.Salt, 1);
    if (!quickKey) return false;
    if (lastAccepted && lastAccepted->verifier == verifier && lastAccepted->quickKey == *quickKey) return true;
    auto key = Derive(password, verifier.Salt, verifier.Rounds);
    if (!key || verifier.Key.size() != key->size()) return false;
    std::uint8_t difference = 0;  // every byte compared, so the time tells nothing
    for (std::size_t i = 0; i < key->size(); ++i) difference |= static_cast<std::uint8_t>(verifier.Key[i] ^ (*key)[i]);
    if (difference != 0) return false;
    lastAccepted = Accepted{verifier, *quickKey};
    return true;
}

} // namespace tarvolin::app

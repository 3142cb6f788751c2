#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tarvolin::app {

// What the log file keeps of its password: a salted, iterated key made from it, never the password.
struct LogVerifier {
    std::vector<std::uint8_t> Salt;
    std::uint32_t Rounds = 0;
    std::vector<std::uint8_t> Key;

    bool operator==(const LogVerifier&) const = default;
};

inline constexpr std::uint32_t kLogVerifierRounds = 20000;

// A verifier with a fresh salt; nothing when the platform's provider cannot make one.
std::optional<LogVerifier> MakeLogVerifier(std::wstring_view password, std::uint32_t rounds = kLogVerifierRounds);

// Derives the key in full for a verifier or password it has not accepted before; the one it accepted
// last is accepted again on a one-round check of the same password.
bool VerifierAccepts(const LogVerifier& verifier, std::wstring_view password);

} // namespace tarvolin::app

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace tarvolin::platform {

using Sha256Digest = std::array<std::uint8_t, 32>;

// Fills the buffer from the platform's cryptographic random source; false when it is unavailable.
bool RandomBytes(std::span<std::uint8_t> buffer);

// PBKDF2 with HMAC-SHA-256, the hash from the platform's cryptographic provider.
// Nothing when the provider offers no SHA-256 (Windows XP before SP3).
std::optional<Sha256Digest> Pbkdf2Sha256(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                                         std::uint32_t rounds);

} // namespace tarvolin::platform

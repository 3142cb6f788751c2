/*
 * Tests the key derivation by itself against fixed answers, then the verifier that decides whether
 * a password opens a log. A verifier carries a salt, a number of rounds and a key; VerifierAccepts
 * takes it together with a password, and the tests change one of these at a time to see what is
 * refused.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "app/usagelog/log_verifier.h"
#include "platform/crypto.h"

namespace {

using tarvolin::app::MakeLogVerifier;
using tarvolin::app::VerifierAccepts;

// The span only points into the text and copies nothing, so the text must outlive it.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string Hex(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Two hex digits and the terminating null that snprintf writes.
    char digits[3];
    for (auto b : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", b);
        out += digits;
    }
    return out;
}

TEST(Pbkdf2Sha256, MatchesKnownAnswers) {
    struct Case {
        std::string_view password, salt;
        std::uint32_t rounds;
        std::string_view key;
    };
    // HMAC-SHA-256 works in blocks of 64 bytes, and 100 is more than that. The string needs a name
    // because the case below holds only a view of it.
    const std::string longKey(100, 'k');  // longer than a block: hashed first
    const Case cases[] = {
        {"password", "salt", 1, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        {"password", "salt", 2, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
        {"password", "salt", 4096, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1"},
        {longKey, "salt", 3, "219c68bb88f1010f4a763b7c8fd58639c2280baf6820814c6d404891fcd85c3d"},
    };
    for (const Case& c : cases) {
        auto key = tarvolin::platform::Pbkdf2Sha256(Bytes(c.password), Bytes(c.salt), c.rounds);
        ASSERT_TRUE(key) << c.password;
        EXPECT_EQ(Hex(*key), c.key) << c.password << " x" << c.rounds;
    }
}

TEST(LogVerifier, AcceptsOnlyItsPassword) {
    auto verifier = MakeLogVerifier(L"密码Secret");
    ASSERT_TRUE(verifier);
    EXPECT_TRUE(VerifierAccepts(*verifier, L"密码Secret"));
    // Nothing typed, one letter in another case, a trailing blank and a missing last letter: near
    // misses must fail as well.
    for (std::wstring_view wrong : {L"", L"密码secret", L"密码Secret ", L"密码Secre"})
        EXPECT_FALSE(VerifierAccepts(*verifier, wrong)) << std::wstring(wrong).size();
}

TEST(LogVerifier, SaltDiffersForTheSamePassword) {
    auto first = MakeLogVerifier(L"same");
    auto second = MakeLogVerifier(L"same");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Salt.size(), 16u);
    // Equal salts would give equal keys for equal passwords, so the keys can differ only because
    // the salts do.
    EXPECT_NE(first->Salt, second->Salt);
    EXPECT_NE(first->Key, second->Key);
    EXPECT_TRUE(VerifierAccepts(*second, L"same"));
}

TEST(LogVerifier, RefusesAFileThatAsksTooMuchOrNothing) {
    auto verifier = MakeLogVerifier(L"pw", 1);
    ASSERT_TRUE(verifier);
    // The right password is used throughout, so each refusal has to come from the field that was
    // changed.
    auto tampered = *verifier;
    tampered.Rounds = 0;
    EXPECT_FALSE(VerifierAccepts(tampered, L"pw"));
    // The count still fits in 32 unsigned bits, so it has to be refused for its size.
    tampered.Rounds = 4000000000u;
    EXPECT_FALSE(VerifierAccepts(tampered, L"pw"));
    // Starts again from the good copy, so that the empty key is the only difference.
    tampered = *verifier;
    tampered.Key.clear();
    EXPECT_FALSE(VerifierAccepts(tampered, L"pw"));
}

} // namespace

/*
 * Derives keys and draws random bytes through CryptoAPI. Pbkdf2Sha256 builds one Hmac from the
 * password, which keeps two hashes that have already taken in the keyed pads; each Sign works on
 * copies of them, so the password is processed once however many rounds follow. Failures travel up
 * as empty handles or false and end as nullopt.
 */
#include "platform/crypto.h"

#include <windows.h>
#include <wincrypt.h>

#include <utility>

#include "platform/handles.h"

namespace tarvolin::platform {
namespace {

// The headers hide it below XP SP3, the first release whose provider has it; asked for at run time.
constexpr ALG_ID kSha256 = ALG_CLASS_HASH | ALG_TYPE_ANY | 12;  // ALG_SID_SHA_256

unique_hcryptprov AcquireAesProvider() {
    unique_hcryptprov provider;
    // the default provider of the type: "Microsoft Enhanced RSA and AES" (its "(Prototype)" on XP SP3)
    if (!CryptAcquireContextW(provider.put(), nullptr, nullptr, PROV_RSA_AES, CRYPT_VERIFYCONTEXT | CRYPT_SILENT))
        provider.release();  // a failed call hands out no handle
    return provider;
}

bool Update(HCRYPTHASH hash, std::span<const std::uint8_t> data) {
    // An empty span counts as success without a call, since its data pointer may be null; the
    // rounds after the first pass one as their second part.
    return data.empty() || CryptHashData(hash, data.data(), static_cast<DWORD>(data.size()), 0);
}

bool Finish(HCRYPTHASH hash, Sha256Digest& digest) {
    DWORD size = static_cast<DWORD>(digest.size());
    return CryptGetHashParam(hash, HP_HASHVAL, digest.data(), &size, 0) && size == digest.size();
}

// A running hash copied so that the keyed pads are hashed once, not twice per round.
unique_hcrypthash Copy(HCRYPTHASH hash) {
    unique_hcrypthash copy;
    if (!CryptDuplicateHash(hash, nullptr, 0, copy.put())) copy.release();
    return copy;
}

// HMAC-SHA-256 under a fixed key. A failure in the constructor leaves inner_ or outer_ empty, so
// test the object before signing.
class Hmac {
public:
    Hmac(HCRYPTPROV provider, std::span<const std::uint8_t> key) {
        constexpr std::size_t kBlock = 64;
        std::array<std::uint8_t, kBlock> pad{};
        Sha256Digest shortKey{};
        // A key longer than the 64-byte block is replaced by its 32-byte digest, as HMAC
        // prescribes. This also keeps Keyed within the pad.
        if (key.size() > kBlock) {
            unique_hcrypthash hash = NewHash(provider);
            if (!hash || !Update(hash.get(), key) || !Finish(hash.get(), shortKey)) return;
            key = shortKey;
        }
        inner_ = Keyed(provider, key, pad, 0x36);
        outer_ = Keyed(provider, key, pad, 0x5c);
        // The pad still holds the key XORed with 0x5c, and shortKey can stand in for the key, so
        // both are wiped.
        SecureZeroMemory(pad.data(), pad.size());
        SecureZeroMemory(shortKey.data(), shortKey.size());
    }
    explicit operator bool() const { return inner_ && outer_; }

    bool Sign(std::span<const std::uint8_t> first, std::span<const std::uint8_t> second, Sha256Digest& mac) const {
        unique_hcrypthash inner = Copy(inner_.get());
        unique_hcrypthash outer = Copy(outer_.get());
        Sha256Digest innerDigest;
        // The inner hash takes both parts in order, as if joined, and the outer hash takes the
        // inner digest. The parts are separate so that salt and block index need no common buffer.
        return inner && outer && Update(inner.get(), first) && Update(inner.get(), second) &&
               Finish(inner.get(), innerDigest) && Update(outer.get(), innerDigest) && Finish(outer.get(), mac);
    }

private:
    static unique_hcrypthash NewHash(HCRYPTPROV provider) {
        unique_hcrypthash hash;
        if (!CryptCreateHash(provider, kSha256, 0, 0, hash.put())) hash.release();
        return hash;
    }

    static unique_hcrypthash Keyed(HCRYPTPROV provider, std::span<const std::uint8_t> key,
                                   std::array<std::uint8_t, 64>& pad, std::uint8_t fill) {
        pad.fill(fill);
        // Bytes past the key keep the fill, which equals padding the key with zeros: an 8-byte key
        // changes pad[0] to pad[7] and leaves 56 bytes as they are.
        for (std::size_t i = 0; i < key.size(); ++i) pad[i] ^= key[i];
        unique_hcrypthash hash = NewHash(provider);
        if (hash && !Update(hash.get(), pad)) hash.reset();
        return hash;
    }

    unique_hcrypthash inner_;
    unique_hcrypthash outer_;
};

} // namespace

bool RandomBytes(std::span<std::uint8_t> buffer) {
    unique_hcryptprov provider = AcquireAesProvider();
    return provider && CryptGenRandom(provider.get(), static_cast<DWORD>(buffer.size()), buffer.data());
}

std::optional<Sha256Digest> Pbkdf2Sha256(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                                         std::uint32_t rounds) {
    unique_hcryptprov provider = AcquireAesProvider();
    if (!provider || rounds == 0) return std::nullopt;
    // Declared after provider and so destroyed before it: the hashes must go while their provider
    // is still open.
    Hmac hmac(provider.get(), password);
    if (!hmac) return std::nullopt;
    // one block is all a 32-byte key needs: its index is 1
    constexpr std::uint8_t kFirstBlock[] = {0, 0, 0, 1};
    Sha256Digest u;
    if (!hmac.Sign(salt, kFirstBlock, u)) return std::nullopt;
    Sha256Digest key = u;
    // Starts at 1 because the Sign above was the first round. With rounds = 3 the loop runs twice,
    // and key is the XOR of three MACs, each taken over the one before.
    for (std::uint32_t round = 1; round < rounds; ++round) {
        Sha256Digest next;
        if (!hmac.Sign(u, {}, next)) return std::nullopt;
        for (std::size_t i = 0; i < key.size(); ++i) key[i] ^= next[i];
        u = next;
    }
    return key;
}

} // namespace tarvolin::platform

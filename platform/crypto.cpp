#include "platform/crypto.h"

#include <windows.h>
#include <wincrypt.h>

#include <utility>

namespace tarvolin::platform {
namespace {

// The headers hide it below XP SP3, the first release whose provider has it; asked for at run time.
constexpr ALG_ID kSha256 = ALG_CLASS_HASH | ALG_TYPE_ANY | 12;  // ALG_SID_SHA_256

// Owner of a CryptoAPI handle: an integer, 0 for none.
template <class T, auto Close> class CryptHandle {
public:
    CryptHandle() = default;
    explicit CryptHandle(T handle) : handle_(handle) {}
    ~CryptHandle() { reset(); }
    CryptHandle(CryptHandle&& other) noexcept : handle_(std::exchange(other.handle_, 0)) {}
    CryptHandle& operator=(CryptHandle&& other) noexcept {
        if (this != &other) reset(std::exchange(other.handle_, 0));
        return *this;
    }
    CryptHandle(const CryptHandle&) = delete;
    CryptHandle& operator=(const CryptHandle&) = delete;

    T get() const { return handle_; }
    explicit operator bool() const { return handle_ != 0; }
    void reset(T handle = 0) {
        if (handle_) Close(handle_);
        handle_ = handle;
    }

private:
    T handle_ = 0;
};

void ReleaseProvider(HCRYPTPROV provider) { CryptReleaseContext(provider, 0); }
using unique_hcryptprov = CryptHandle<HCRYPTPROV, &ReleaseProvider>;
using unique_hcrypthash = CryptHandle<HCRYPTHASH, &CryptDestroyHash>;

unique_hcryptprov AcquireAesProvider() {
    unique_hcryptprov provider;
    HCRYPTPROV raw = 0;
    // the default provider of the type: "Microsoft Enhanced RSA and AES" (its "(Prototype)" on XP SP3)
    if (CryptAcquireContextW(&raw, nullptr, nullptr, PROV_RSA_AES, CRYPT_VERIFYCONTEXT | CRYPT_SILENT))
        provider.reset(raw);
    return provider;
}

bool Update(HCRYPTHASH hash, std::span<const std::uint8_t> data) {
    return data.empty() || CryptHashData(hash, data.data(), static_cast<DWORD>(data.size()), 0);
}

bool Finish(HCRYPTHASH hash, Sha256Digest& digest) {
    DWORD size = static_cast<DWORD>(digest.size());
    return CryptGetHashParam(hash, HP_HASHVAL, digest.data(), &size, 0) && size == digest.size();
}

// A running hash copied so that the keyed pads are hashed once, not twice per round.
unique_hcrypthash Copy(HCRYPTHASH hash) {
    unique_hcrypthash copy;
    HCRYPTHASH raw = 0;
    if (CryptDuplicateHash(hash, nullptr, 0, &raw)) copy.reset(raw);
    return copy;
}

class Hmac {
public:
    Hmac(HCRYPTPROV provider, std::span<const std::uint8_t> key) {
        constexpr std::size_t kBlock = 64;
        std::array<std::uint8_t, kBlock> pad{};
        Sha256Digest shortKey{};
        if (key.size() > kBlock) {
            unique_hcrypthash hash = NewHash(provider);
            if (!hash || !Update(hash.get(), key) || !Finish(hash.get(), shortKey)) return;
            key = shortKey;
        }
        inner_ = Keyed(provider, key, pad, 0x36);
        outer_ = Keyed(provider, key, pad, 0x5c);
        SecureZeroMemory(pad.data(), pad.size());
        SecureZeroMemory(shortKey.data(), shortKey.size());
    }
    explicit operator bool() const { return inner_ && outer_; }

    bool Sign(std::span<const std::uint8_t> first, std::span<const std::uint8_t> second, Sha256Digest& mac) const {
        unique_hcrypthash inner = Copy(inner_.get());
        unique_hcrypthash outer = Copy(outer_.get());
        Sha256Digest innerDigest;
        return inner && outer && Update(inner.get(), first) && Update(inner.get(), second) &&
               Finish(inner.get(), innerDigest) && Update(outer.get(), innerDigest) && Finish(outer.get(), mac);
    }

private:
    static unique_hcrypthash NewHash(HCRYPTPROV provider) {
        unique_hcrypthash hash;
        HCRYPTHASH raw = 0;
        if (CryptCreateHash(provider, kSha256, 0, 0, &raw)) hash.reset(raw);
        return hash;
    }

    static unique_hcrypthash Keyed(HCRYPTPROV provider, std::span<const std::uint8_t> key,
                                   std::array<std::uint8_t, 64>& pad, std::uint8_t fill) {
        pad.fill(fill);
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
    Hmac hmac(provider.get(), password);
    if (!hmac) return std::nullopt;
    // one block is all a 32-byte key needs: its index is 1
    constexpr std::uint8_t kFirstBlock[] = {0, 0, 0, 1};
    Sha256Digest u;
    if (!hmac.Sign(salt, kFirstBlock, u)) return std::nullopt;
    Sha256Digest key = u;
    for (std::uint32_t round = 1; round < rounds; ++round) {
        Sha256Digest next;
        if (!hmac.Sign(u, {}, next)) return std::nullopt;
        for (std::size_t i = 0; i < key.size(); ++i) key[i] ^= next[i];
        u = next;
    }
    return key;
}

} // namespace tarvolin::platform

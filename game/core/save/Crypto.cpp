#include "game/core/save/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/opensslv.h>
#if OPENSSL_VERSION_NUMBER >= 0x30000000L
#include <openssl/provider.h>
#endif

#include <climits>
#include <memory>
#include <mutex>
#include <optional>

#include "game/core/save/Base64.h"
#include "game/core/save/SaveStoreError.h"
#include "game/core/save/SaveStoreSettings.h"

namespace game {

namespace {

constexpr int kBlockSize = 8;

struct KeyState {
    std::mutex mutex;
    std::optional<Crypto::Key> key;
};

KeyState& cryptoKeyState() {
    static KeyState state;
    return state;
}

std::string OpenSslError(std::string_view what) {
    unsigned long code = ERR_get_error();
    ERR_clear_error();
    std::string message = "TripleDES: " + std::string(what);
    if (code != 0) {
        char text[256];
        ERR_error_string_n(code, text, sizeof text);
        message += " (" + std::string(text) + ")";
    }
    return message;
}

#if OPENSSL_VERSION_NUMBER >= 0x30000000L
// Two-key TripleDES sits in the default provider of current OpenSSL 3 builds; a build that
// moved it to the legacy provider needs that loaded (together with default, which stops
// loading itself once any provider is loaded explicitly).
const EVP_CIPHER* FetchCipher() {
    EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "DES-EDE-ECB", nullptr);
    if (cipher) return cipher;
    ERR_clear_error();
    OSSL_PROVIDER_load(nullptr, "default");
    OSSL_PROVIDER_load(nullptr, "legacy");
    cipher = EVP_CIPHER_fetch(nullptr, "DES-EDE-ECB", nullptr);
    if (!cipher) throw SaveStoreError(OpenSslError("DES-EDE-ECB is not available, not even from the legacy provider"));
    return cipher;
}
#else
const EVP_CIPHER* FetchCipher() { return EVP_des_ede_ecb(); }
#endif

// Fetched once and kept for the life of the process.
const EVP_CIPHER* Cipher() {
    static const EVP_CIPHER* cipher = FetchCipher();
    return cipher;
}

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// A cipher object set up for one key and direction. Setting up the key schedules costs more
// than starting the object again, and every save and read uses the same key.
struct KeyedCipher {
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx;
    Crypto::Key key{};
};

// This thread's cipher object for the key and direction, started afresh (no state of an
// earlier call, failed or not, is carried over); one is set up again when the key changes.
EVP_CIPHER_CTX* CipherFor(const Crypto::Key& key, bool encrypt) {
    thread_local KeyedCipher kept[2];
    KeyedCipher& cipher = kept[encrypt ? 1 : 0];
    const int enc = encrypt ? 1 : 0;
    if (cipher.ctx && cipher.key == key) {
        if (EVP_CipherInit_ex(cipher.ctx.get(), nullptr, nullptr, nullptr, nullptr, enc) == 1) return cipher.ctx.get();
        ERR_clear_error();  // set it up in full below
    }
    cipher.ctx.reset();
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw SaveStoreError(OpenSslError("cannot create a cipher object"));
    if (EVP_CipherInit_ex(ctx.get(), Cipher(), nullptr, key.data(), nullptr, enc) != 1)
        throw SaveStoreError(OpenSslError("cannot set up the cipher"));
    cipher.ctx = std::move(ctx);
    cipher.key = key;
    return cipher.ctx.get();
}

std::string Transform(std::string_view input, bool encrypt) {
    if (input.size() > static_cast<size_t>(INT_MAX - kBlockSize)) throw SaveStoreError("TripleDES: input too large");
    EVP_CIPHER_CTX* ctx = CipherFor(Crypto::KeyArray(), encrypt);
    std::string out(input.size() + kBlockSize, '\0');
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(ctx, outBytes, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        throw SaveStoreError(OpenSslError(encrypt ? "encryption failed" : "decryption failed"));
    if (EVP_CipherFinal_ex(ctx, outBytes + written, &finalWritten) != 1)
        throw SaveStoreError(OpenSslError(encrypt ? "encryption failed" : "wrong padding (damaged data or another key)"));
    out.resize(static_cast<size_t>(written + finalWritten));
    return out;
}

}  // namespace

std::string Crypto::Encrypt(std::string_view value) { return Base64::Encode(Transform(value, true)); }

std::string Crypto::Decrypt(std::string_view value) {
    std::string cipherText = Base64::Decode(value);
    if (cipherText.empty() || cipherText.size() % kBlockSize != 0)
        throw SaveStoreError("TripleDES: cipher text of " + std::to_string(cipherText.size()) +
                             " bytes is not a whole number of 8-byte blocks");
    return Transform(cipherText, false);
}

Crypto::Key Crypto::KeyFor(std::string_view passPhrase) {
    Key key{};
    unsigned int length = 0;
    if (EVP_Digest(passPhrase.data(), passPhrase.size(), key.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != key.size())
        throw SaveStoreError("MD5 of the pass phrase failed");
    return key;
}

Crypto::Key Crypto::ComputeKeyArray() { return KeyFor(SaveStoreSettings::PassPhrase()); }

Crypto::Key Crypto::KeyArray() {
    KeyState& state = cryptoKeyState();
    std::lock_guard lock(state.mutex);
    if (!state.key) state.key = ComputeKeyArray();
    return *state.key;
}

void Crypto::UsePassPhrase(std::string_view passPhrase) {
    SaveStoreSettings::ValidatePassPhrase(passPhrase, "Crypto::UsePassPhrase");
    Key key = KeyFor(passPhrase);
    KeyState& state = cryptoKeyState();
    std::lock_guard lock(state.mutex);
    state.key = key;
}

void Crypto::ResetKey() {
    KeyState& state = cryptoKeyState();
    std::lock_guard lock(state.mutex);
    state.key.reset();
}

}  // namespace game

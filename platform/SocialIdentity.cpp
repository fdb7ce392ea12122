/*
 * Builds signed Google and Facebook identity tokens and supplies the signing key and the time for
 * them. The token makers work from their arguments alone, so the caller fetches key and time first
 * and passes them in. The one piece of shared state is the key set by the program, guarded by a
 * mutex.
 */
#include "platform/SocialIdentity.h"

#include "platform/SignedText.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

std::mutex lock;
std::optional<std::string>& SetKey() {
    static std::optional<std::string> key;
    return key;
}


}  // namespace

std::string SocialIdentity::SigningKey() {
    {
        std::lock_guard guard(lock);
        // A key that was set wins whatever its value; the environment is then not read.
        if (SetKey()) return *SetKey();
    }
    const char* value = std::getenv(KeyVariable);
    return value ? value : "";
}

void SocialIdentity::SetSigningKey(std::string key) {
    std::lock_guard guard(lock);
    SetKey() = std::move(key);
}

std::string SocialIdentity::NewKey() {
    unsigned char bytes[32];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for the social token key");
    static const char* hex = "0123456789abcdef";
    std::string key;
    // Two digits a byte, high half first: 0xA7 becomes "a7".
    for (unsigned char b : bytes) {
        key += hex[b >> 4];
        key += hex[b & 15];
    }
    return key;
}

std::string SocialIdentity::GoogleIdToken(const std::string& key, const std::string& audience, const std::string& subject,
                                          const std::string& email, std::int64_t issuedAt, int lifetimeSeconds) {
    // The ordered type writes the claims in the order they are added. Expiry is an absolute time:
    // issued at 1000 with a lifetime of 3600 gives 4600.
    nlohmann::ordered_json claims{{"iss", GoogleIssuer}, {"aud", audience}, {"sub", subject}};
    if (!email.empty()) claims["email"] = email, claims["email_verified"] = true;
    claims["iat"] = issuedAt;
    claims["exp"] = issuedAt + lifetimeSeconds;
    const std::string signedPart = Base64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + Base64Url(claims.dump());
    // The signature covers the encoded header and payload with the dot between them, so a checker
    // must sign those exact characters, not JSON written anew.
    return signedPart + "." + HmacSha256Base64Url(key, signedPart);
}

std::string SocialIdentity::FacebookAccessToken(const std::string& key, const std::string& userId, std::int64_t issuedAt,
                                                int lifetimeSeconds) {
    const nlohmann::ordered_json claims{{"uid", userId}, {"exp", issuedAt + lifetimeSeconds}};
    const std::string body = FacebookTokenPrefix + Base64Url(claims.dump());
    // '~' is outside the Base64url alphabet, so it marks clearly where the signature starts. The
    // prefix is part of what is signed.
    return body + "~" + HmacSha256Base64Url(key, body);
}

std::int64_t SocialIdentity::Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void SocialIdentity::ResetForTests() {
    std::lock_guard guard(lock);
    SetKey().reset();
}

}  // namespace platform

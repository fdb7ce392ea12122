#pragma once
// The identities that the stand-ins of the Google and Facebook sign-in SDKs hand out: a Google ID
// token (a JSON web token with issuer, audience, subject, e-mail and expiry) and a Facebook access
// token (opaque, no "."), both signed with a key that the back end checks them with. The key is a
// setting shared with the back end: the environment variable PUZZLE_SOCIAL_TOKEN_KEY, or what the
// program or a test sets; without one no identity can be handed out.
#include <cstdint>
#include <string>

namespace platform {

class SocialIdentity {
public:
    static constexpr const char* KeyVariable = "PUZZLE_SOCIAL_TOKEN_KEY";
    static constexpr const char* GoogleIssuer = "https://accounts.google.com";
    static constexpr const char* FacebookTokenPrefix = "EAAB";

    // The signing key: the one set, else the environment variable's value, else empty.
    static std::string SigningKey();
    static void SetSigningKey(std::string key);
    // A fresh random key (64 hex digits), for a program that runs its own back end.
    static std::string NewKey();

    static std::string GoogleIdToken(const std::string& key, const std::string& audience, const std::string& subject,
                                     const std::string& email, std::int64_t issuedAt, int lifetimeSeconds);
    static std::string FacebookAccessToken(const std::string& key, const std::string& userId, std::int64_t issuedAt,
                                           int lifetimeSeconds);
    static std::int64_t Now();  // seconds since 1970 by the system clock, as the back end reads expiries

    static void ResetForTests();  // back to the environment's key
};

}  // namespace platform

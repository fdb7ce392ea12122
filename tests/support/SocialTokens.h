#pragma once
// Social sign-in tokens that a loopback back end accepts: the back end is given a test key and
// the token is signed with it, as the sign-in stand-ins sign theirs.
#include <string>

#include "loopback/LoopbackBackend.h"
#include "platform/SocialIdentity.h"

namespace test {

inline constexpr const char* SocialTestKey = "social-test-key";

// Sets the test key on `server` and on the sign-in stand-ins.
inline void ShareSocialKey(loopback::LoopbackBackend& server) {
    server.SetSocialTokenKey(SocialTestKey);
    platform::SocialIdentity::SetSigningKey(SocialTestKey);
}

inline std::string GoogleIdToken(loopback::LoopbackBackend& server, const std::string& subject,
                                 const std::string& email = "") {
    ShareSocialKey(server);
    return platform::SocialIdentity::GoogleIdToken(SocialTestKey, "test-client", subject, email,
                                                   platform::SocialIdentity::Now(), 3600);
}

inline std::string FacebookAccessToken(loopback::LoopbackBackend& server, const std::string& userId) {
    ShareSocialKey(server);
    return platform::SocialIdentity::FacebookAccessToken(SocialTestKey, userId, platform::SocialIdentity::Now(), 3600);
}

}  // namespace test

// The back end links a social identity only for a token it could check, and knows the identity by
// the provider's subject, so that a second sign-in of the same person finds the same account.
#include <gtest/gtest.h>

#include "loopback/SocialTokenCheck.h"
#include "platform/SocialIdentity.h"

namespace {

using loopback::SocialTokenCheck;
using platform::SocialIdentity;

constexpr const char* kKey = "check-key";
// A fixed time passed to both the token makers and the check, so expiry does not depend on the
// clock of the machine.
constexpr std::int64_t kNow = 1'800'000'000;

TEST(SocialTokenCheckTest, OnlySignedUnexpiredTokensOfTheProviderPass) {
    const std::string google = SocialIdentity::GoogleIdToken(kKey, "client", "sub-7", "a@b.c", kNow - 10, 3600);
    const std::string facebook = SocialIdentity::FacebookAccessToken(kKey, "fb-9", kNow - 10, 3600);
    std::string tampered = google;
    // The third character after the first dot lies in the token's second part. Flipping its lowest
    // bit changes the content while the signature stays as it was, so the two no longer agree.
    tampered[google.find('.') + 3] ^= 1;
    // A case without a subject is one the check must refuse. Tokens made at kNow - 7200 for 3600
    // seconds ran out an hour before kNow, while those made at kNow - 10 have 3590 seconds left.
    // The Google and Facebook tokens are also swapped, and a good one is offered under a third
    // provider's name.
    struct Case {
        const char* provider;
        std::string token;
        std::optional<std::string> subject;
    } cases[] = {
        {"GOOGLE", google, "sub-7"},
        {"FACEBOOK", facebook, "fb-9"},
        {"GOOGLE", "player-1", std::nullopt},
        {"GOOGLE", tampered, std::nullopt},
        {"GOOGLE", SocialIdentity::GoogleIdToken("other-key", "client", "sub-7", "", kNow, 3600), std::nullopt},
        {"GOOGLE", SocialIdentity::GoogleIdToken(kKey, "client", "sub-7", "", kNow - 7200, 3600), std::nullopt},
        {"GOOGLE", SocialIdentity::GoogleIdToken(kKey, "client", "", "", kNow, 3600), std::nullopt},
        {"GOOGLE", SocialIdentity::GoogleIdToken(kKey, "", "sub-7", "", kNow, 3600), std::nullopt},
        {"GOOGLE", facebook, std::nullopt},
        {"FACEBOOK", google, std::nullopt},
        {"FACEBOOK", SocialIdentity::FacebookAccessToken("other-key", "fb-9", kNow, 3600), std::nullopt},
        {"FACEBOOK", SocialIdentity::FacebookAccessToken(kKey, "fb-9", kNow - 7200, 3600), std::nullopt},
        {"FACEBOOK", "EAAB~", std::nullopt},
        {"APPLE", google, std::nullopt},
    };
    SocialTokenCheck check(kKey);
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(check.Subject(c.provider, c.token, kNow, why), c.subject) << c.provider << " " << c.token;
        // The reason is filled exactly when the token is refused, which is why each case starts
        // with a fresh string.
        EXPECT_EQ(why.empty(), c.subject.has_value()) << why;
        EXPECT_EQ(why.find(c.token), std::string::npos) << "the reason never repeats the token";
    }
}

TEST(SocialTokenCheckTest, WithoutAKeyNothingPasses) {
    SocialTokenCheck check("");
    check.SetKey("");
    std::string why;
    EXPECT_FALSE(check.Subject("GOOGLE", SocialIdentity::GoogleIdToken("", "c", "s", "", kNow, 60), kNow, why));
    // The token has 60 seconds left at kNow, so expiry cannot be the cause; the reason has to name
    // the key.
    EXPECT_NE(why.find("no key"), std::string::npos);
}

}  // namespace

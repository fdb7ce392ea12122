#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "game/services/SocialLoginService.h"
#include "support/ServicesFixture.h"

namespace {

using game::SocialLoginService;

class SocialLoginServiceTest : public test::ServicesTest {};

TEST_F(SocialLoginServiceTest, MaskEmailHidesTheLocalPartOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "none"},
        {"nobody", "***"},
        {"@example.com", "***"},
        {"a@example.com", "a***@example.com"},
        {"jane.doe@example.com", "ja***@example.com"},
        {"\xc3\xa9lise@example.fr", "\xc3\xa9l***@example.fr"},
    };
    for (auto [email, masked] : cases) EXPECT_EQ(SocialLoginService::MaskEmail(email), masked) << email;
}

TEST_F(SocialLoginServiceTest, LinkStateIsStoredMaskedAndClearedWithNotice) {
    EXPECT_EQ(SocialLoginService::LinkedProvider(), "");
    EXPECT_EQ(SocialLoginService::SavedEmail(), "");
    int changes = 0;
    auto id = SocialLoginService::AddLinkStateChanged([&] { ++changes; });

    SocialLoginService::StoreLinkState(SocialLoginService::Provider::GOOGLE, "jane.doe@example.com");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(SocialLoginService::LinkedProvider(), "GOOGLE");
    EXPECT_EQ(engine::PlayerPrefs::GetString("social_login_provider"), "GOOGLE");
    EXPECT_EQ(engine::PlayerPrefs::GetString("social_login_email"), "ja***@example.com");

    SocialLoginService::StoreLinkState(SocialLoginService::Provider::FACEBOOK, "");
    EXPECT_EQ(SocialLoginService::LinkedProvider(), "FACEBOOK");
    EXPECT_EQ(SocialLoginService::SavedEmail(), "");

    SocialLoginService::ClearLinkState();
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("social_login_provider"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("social_login_email"));

    SocialLoginService::RemoveLinkStateChanged(id);
    SocialLoginService::ClearLinkState();
    EXPECT_EQ(changes, 3);
}

}  // namespace

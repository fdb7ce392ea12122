// The studio's page addresses: read from the settings, and refused unless they are https.
#include "game/services/StudioPages.h"

#include <gtest/gtest.h>

namespace {

// An address is kept only if it is a string that starts with https and has something after the
// scheme. Each field is judged alone, so a missing terms address leaves the privacy one intact,
// and text that is no JSON object yields two empty strings.
TEST(StudioPagesTest, OnlyHttpsAddressesOfTheSettingsAreKept) {
    struct Case {
        const char* settings;
        const char* terms;
        const char* privacy;
    };
    const Case cases[] = {
        {R"j({"termsUrl": "https://studio.test/t", "privacyPolicyUrl": "https://studio.test/p"})j", "https://studio.test/t",
         "https://studio.test/p"},
        {R"j({"termsUrl": "http://studio.test/t", "privacyPolicyUrl": "javascript:alert(1)"})j", "", ""},
        {R"j({"termsUrl": "https://", "privacyPolicyUrl": 7})j", "", ""},
        {R"j({"privacyPolicyUrl": "https://studio.test/p"})j", "", "https://studio.test/p"},
        {"not json", "", ""},
        {"[]", "", ""},
    };
    for (const Case& c : cases) {
        // Names the settings text in a failure, as the loop shares its assertions.
        SCOPED_TRACE(c.settings);
        const auto addresses = game::StudioPages::Parse(c.settings);
        EXPECT_EQ(addresses.terms, c.terms);
        EXPECT_EQ(addresses.privacyPolicy, c.privacy);
    }
}

TEST(StudioPagesTest, TheGameReadsTheStudiosAddressesFromItsSettings) {
    EXPECT_TRUE(game::StudioPages::TermsUrl().starts_with("https://"));
    EXPECT_TRUE(game::StudioPages::PrivacyPolicyUrl().starts_with("https://"));
    // Catches both getters reading the same entry.
    EXPECT_NE(game::StudioPages::TermsUrl(), game::StudioPages::PrivacyPolicyUrl());
}

}  // namespace

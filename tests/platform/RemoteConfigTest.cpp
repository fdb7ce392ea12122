#include <gtest/gtest.h>

#include "platform/RemoteConfig.h"
#include "platform/StandIns.h"
#include "support/EngineTest.h"

namespace {

using platform::RemoteConfig;

class RemoteConfigTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::StandIns::ResetForTests();
    }
    void TearDown() override {
        platform::StandIns::ResetForTests();
        EngineTest::TearDown();
    }
};

TEST_F(RemoteConfigTest, ReadsActiveValueThenDefaultThenEmpty) {
    RemoteConfig::SetDefaults({{"level", int64_t{4}}, {"mode", std::string("B")}, {"on", true}});
    EXPECT_EQ(RemoteConfig::GetLong("level"), 4);
    EXPECT_EQ(RemoteConfig::Source("level"), RemoteConfig::ValueSource::Default);
    RemoteConfig::SetRemoteValue("level", int64_t{9});
    EXPECT_EQ(RemoteConfig::GetLong("level"), 9);
    EXPECT_EQ(RemoteConfig::Source("level"), RemoteConfig::ValueSource::Remote);
    EXPECT_TRUE(RemoteConfig::GetBool("on"));
    EXPECT_EQ(RemoteConfig::GetString("missing"), "");
    EXPECT_EQ(RemoteConfig::GetLong("missing"), 0);
    // GetLong gives 0 for an unknown name, which a stored 0 would give too; the source tells them
    // apart.
    EXPECT_EQ(RemoteConfig::Source("missing"), RemoteConfig::ValueSource::Static);
    // New defaults replace the old ones; the activated value still wins.
    RemoteConfig::SetDefaults({{"mode", std::string("A")}});
    EXPECT_EQ(RemoteConfig::GetString("mode"), "A");
    EXPECT_EQ(RemoteConfig::GetLong("level"), 9);
}

TEST_F(RemoteConfigTest, ConvertsTextValues) {
    struct Case {
        std::string text;
        int64_t asLong;
        bool asBool;
    };
    // Numbers are cut, not rounded: "4.7" reads as 4. The bool is not taken from the number: "1"
    // is true but "12" is false, and "true" reads as 0 when asked for as a number. Case does not
    // matter, as "YES" shows.
    const Case cases[] = {{"12", 12, false}, {"4.7", 4, false}, {"true", 0, true}, {"YES", 0, true},
                          {"1", 1, true},    {"abc", 0, false}, {"", 0, false},     {"-3", -3, false}};
    for (const auto& c : cases) {
        RemoteConfig::SetRemoteValue("k", c.text);
        EXPECT_EQ(RemoteConfig::GetLong("k"), c.asLong) << c.text;
        EXPECT_EQ(RemoteConfig::GetBool("k"), c.asBool) << c.text;
        EXPECT_EQ(RemoteConfig::GetString("k"), c.text);
    }
}

TEST_F(RemoteConfigTest, FetchActivatesPublishedValuesAfterItsLatency) {
    RemoteConfig::SetDefaults({{"rate", int64_t{3}}});
    RemoteConfig::PublishValue("rate", int64_t{5});
    RemoteConfig::SetFetchOutcome(true, 1.0);
    int answers = 0;
    bool answer = false;
    RemoteConfig::OnFetchCompleted.AddListener([&](bool ok) {
        ++answers;
        answer = ok;
    });
    RemoteConfig::FetchAndActivate();
    // With a latency of 1 second, 0.9 is just short of it and the next 0.2 reach 1.1, so the
    // checks stand on both sides of the moment of activation.
    Seconds(0.9);
    EXPECT_FALSE(RemoteConfig::IsFirstFetchCompleted());
    EXPECT_EQ(RemoteConfig::GetLong("rate"), 3);
    Seconds(0.2);
    EXPECT_TRUE(RemoteConfig::IsFirstFetchCompleted());
    // Counted apart from the answer, since a listener called twice with true would otherwise go
    // unnoticed.
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(answer);
    EXPECT_EQ(RemoteConfig::GetLong("rate"), 5);
}

TEST_F(RemoteConfigTest, FailedFetchCompletesButKeepsTheValuesInForce) {
    RemoteConfig::SetDefaults({{"rate", int64_t{3}}});
    RemoteConfig::PublishValue("rate", int64_t{5});
    RemoteConfig::SetFetchOutcome(false, 0);
    // Left unset so that a callback that never ran differs from one that was told false.
    std::optional<bool> result;
    RemoteConfig::FetchAndActivate([&](bool ok) { result = ok; });
    Frames(1);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    // Completed means that the fetch has ended, not that it worked; LastFetchSucceeded tells
    // which. The published 5 is not activated, so the default 3 stays.
    EXPECT_TRUE(RemoteConfig::IsFirstFetchCompleted());
    EXPECT_FALSE(RemoteConfig::LastFetchSucceeded());
    EXPECT_EQ(RemoteConfig::GetLong("rate"), 3);
}

TEST_F(RemoteConfigTest, ResetDropsAFetchStillUnderWay) {
    RemoteConfig::SetFetchOutcome(true, 0.5);
    bool answered = false;
    RemoteConfig::FetchAndActivate([&](bool) { answered = true; });
    // The reset comes before the 0.5 seconds are over. The callback is dropped rather than told
    // false, so a fetch begun in one test cannot answer during the next.
    platform::StandIns::ResetForTests();
    Seconds(1);
    EXPECT_FALSE(answered);
    EXPECT_FALSE(RemoteConfig::IsFirstFetchCompleted());
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsRecorder.h"
#include "platform/RemoteConfig.h"
#include "support/ServicesFixture.h"

namespace {

using game::FirebaseController;
using platform::RemoteConfig;

// Adds nothing to the base fixture, which has already bound the controller once when a test body
// starts; a bind inside a test is therefore a further one.
class FirebaseControllerTest : public test::ServicesTest {};

TEST_F(FirebaseControllerTest, BeforeTheFirstFetchGuardedGettersHoldAndOthersGiveTheDefaults) {
    EXPECT_FALSE(FirebaseController::IsInitialized());
    // The service already holds the values; the guarded getters do not ask it yet.
    RemoteConfig::SetRemoteValue("achievements_enabled", false);
    RemoteConfig::SetRemoteValue("show_adstats", true);
    RemoteConfig::SetRemoteValue("notification_ask_level", int64_t{7});
    RemoteConfig::SetRemoteValue("internet_check_config_json", std::string("{\"a\":1}"));
    RemoteConfig::SetRemoteValue("social_login_config", std::string("{\"facebook\":true}"));
    // Each answer differs from what was just stored, for example level 1 and not 7, so a getter
    // that asked the service too early would fail here.
    EXPECT_TRUE(FirebaseController::GetAchievementsEnabled());
    EXPECT_FALSE(FirebaseController::GetShowAdStats());
    EXPECT_EQ(FirebaseController::GetNotificationAskLevel(), 1);
    EXPECT_EQ(FirebaseController::GetInternetCheckConfigJson(), "");
    EXPECT_EQ(FirebaseController::GetSocialLoginConfig(), game::SocialLoginConfig{});

    // No remote value was set for these, so the answers are the registered defaults, available
    // before any fetch.
    EXPECT_EQ(FirebaseController::GetInterstitialMode(), "B");
    EXPECT_EQ(FirebaseController::GetFirstInterstitialLevel(), 4);
    EXPECT_EQ(FirebaseController::GetRewardedToInterstitialCapInSeconds(), 30);
    EXPECT_EQ(FirebaseController::GetMiniGameShowLevelRate(), 3);
    EXPECT_EQ(FirebaseController::GetRateScreenShowLevel(), 3);
    EXPECT_EQ(FirebaseController::GetGivingBulbAmountForRewardedAd(), 25);
    EXPECT_EQ(FirebaseController::GetCrossPromoRatio(), 100);
    EXPECT_EQ(FirebaseController::GetCrossPromoAfterLevel(), 3);
    EXPECT_EQ(FirebaseController::GetCrossPromoEveryXLevels(), 1);

    CompleteFirstFetch(false);  // a failed fetch switches them over as well
    EXPECT_TRUE(FirebaseController::IsInitialized());
    EXPECT_TRUE(logs().Contains("Remote Config fetch completed, success: False"));
    // Nothing was stored again in between: the same values that were held back above now come
    // through.
    EXPECT_FALSE(FirebaseController::GetAchievementsEnabled());
    EXPECT_TRUE(FirebaseController::GetShowAdStats());
    EXPECT_EQ(FirebaseController::GetNotificationAskLevel(), 7);
    EXPECT_EQ(FirebaseController::GetInternetCheckConfigJson(), "{\"a\":1}");
}

TEST_F(FirebaseControllerTest, GettersAskTheServiceOnEveryCall) {
    CompleteFirstFetch();
    // The default of 3 comes first, so that the 5 below can only come from the remote value.
    EXPECT_EQ(FirebaseController::GetMiniGameShowLevelRate(), 3);
    RemoteConfig::SetRemoteValue("mini_game_rate_and", int64_t{5});
    EXPECT_EQ(FirebaseController::GetMiniGameShowLevelRate(), 5);
    // Published but not yet fetched: the getter stays at "B" until the fetch below brings "A".
    RemoteConfig::PublishValue("interstitial_mode", std::string("A"));
    EXPECT_EQ(FirebaseController::GetInterstitialMode(), "B");
    CompleteFirstFetch();
    EXPECT_EQ(FirebaseController::GetInterstitialMode(), "A");
    // Removing the remote value brings back the default of 3, not the 5 that was read last.
    RemoteConfig::ClearRemoteValue("mini_game_rate_and");
    EXPECT_EQ(FirebaseController::GetMiniGameShowLevelRate(), 3);
    // Only the Android key of a platform pair is read.
    RemoteConfig::SetRemoteValue("first_interstitial_level_ios", int64_t{9});
    EXPECT_EQ(FirebaseController::GetFirstInterstitialLevel(), 4);
    // A remote whole number beyond 32 bits is held at the edge of the range.
    RemoteConfig::SetRemoteValue("giving_bulb_rewarded_ad", int64_t{5'000'000'000});
    // The stored 5,000,000,000 is above the largest int, 2,147,483,647. Cutting it to 32 bits
    // would give 705,032,704, a wrong number that still looks plausible.
    EXPECT_EQ(FirebaseController::GetGivingBulbAmountForRewardedAd(), std::numeric_limits<int>::max());
}

TEST_F(FirebaseControllerTest, HandsOverEveryDefaultButTheKitsOwnAndBindsOnce) {
    // The kit registered the game's defaults beside its own catalogue and the game's part of it.
    auto keys = RemoteConfig::DefaultKeys();
    // Exactly one entry per key: 0 would mean a default was never handed over, 2 that it was
    // registered twice.
    for (const auto& [key, value] : FirebaseController::defaults())
        EXPECT_EQ(std::count(keys.begin(), keys.end(), key), 1) << key;
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "rc_is_cloudx_active"), 1);
    EXPECT_FALSE(RemoteConfig::GetBool("is_user_property_set")) << "the kit's own default";
    EXPECT_FALSE(logs().Contains("overrides an SDK default value"));

    // A second bind must not attach a second handler. One fetch therefore has to raise the event
    // once and write one log line, which the two counters check separately.
    FirebaseController::BindToZelvoFirebase();  // a second time
    int raised = 0;
    FirebaseController::OnInitialized.AddListener([&] { ++raised; });
    CompleteFirstFetch();
    EXPECT_EQ(raised, 1);
    int lines = 0;
    // The comparison yields true or false and adds 1 or 0, so this counts the matching lines.
    for (const auto& e : logs().Entries()) lines += e.message.find("Remote Config fetch completed") != std::string::npos;
    EXPECT_EQ(lines, 1);
    // Binding again starts the run over: no fetch has finished since.
    FirebaseController::BindToZelvoFirebase();
    EXPECT_FALSE(FirebaseController::IsInitialized());
}

TEST_F(FirebaseControllerTest, SocialLoginConfigFillsWhatTheJsonHoldsAndWarnsOnBadJson) {
    CompleteFirstFetch();
    // With no remote value the registered default text is parsed, and it must give the same record
    // as a default-constructed one.
    EXPECT_EQ(FirebaseController::GetSocialLoginConfig(), game::SocialLoginConfig{});
    RemoteConfig::SetRemoteValue("social_login_config", std::string("{\"facebook\":true}"));
    // Starts from the defaults and changes the one member in the JSON, so the comparison also
    // proves that members left out keep their defaults, such as the 50 repeat levels.
    game::SocialLoginConfig expected;
    expected.facebook = true;
    EXPECT_EQ(FirebaseController::GetSocialLoginConfig(), expected);
    EXPECT_TRUE(FirebaseController::GetSocialLoginFacebookEnabled());
    EXPECT_EQ(FirebaseController::GetSocialLoginPromoRepeatLevels(), 50);

    // The second member has the wrong type. Reading stops there, but "enabled" was already taken,
    // so the result is false for it and defaults for the rest.
    RemoteConfig::SetRemoteValue("social_login_config", std::string("{\"enabled\":false,\"promoFirstLevel\":\"x\"}"));
    game::SocialLoginConfig partial;
    partial.enabled = false;  // read before the bad member
    EXPECT_EQ(FirebaseController::GetSocialLoginConfig(), partial);
    // Text that cannot be parsed at all gives the full default record and a warning, not an
    // exception.
    RemoteConfig::SetRemoteValue("social_login_config", std::string("not json"));
    EXPECT_EQ(FirebaseController::GetSocialLoginConfig(), game::SocialLoginConfig{});
    EXPECT_TRUE(logs().Contains("social_login_config json invalid: ", engine::LogType::Warning));
}

TEST_F(FirebaseControllerTest, DefaultSocialLoginTextIsTheNewRecordAsCompactJson) {
    // Compared character by character, so a new default, a new member or a changed member order in
    // the record must be repeated here.
    EXPECT_EQ(RemoteConfig::GetString("social_login_config"),
              "{\"enabled\":true,\"google\":true,\"apple\":true,\"facebook\":false,\"promoEnabled\":true,"
              "\"promoFirstLevel\":3,\"promoRepeatLevels\":50,\"promoDailyCap\":1}");
}

TEST_F(FirebaseControllerTest, LogFirebaseEventSendsAsGivenAndCatchesServiceErrors) {
    // The level is text and must keep its leading zeros, while the bulb count stays a whole
    // number; comparing the recorded parameters checks type, value and order.
    const platform::AnalyticsParameter params[] = {{"level", std::string("0007")}, {"bulb", int64_t{50}}};
    FirebaseController::LogFirebaseEvent("c_test", params);
    FirebaseController::LogFirebaseEvent("c_plain");
    ASSERT_EQ(platform::AnalyticsRecorder::Events().size(), 2u);
    EXPECT_EQ(platform::AnalyticsRecorder::Events()[0].parameters,
              (std::vector<platform::AnalyticsParameter>{params[0], params[1]}));
    EXPECT_TRUE(platform::AnalyticsRecorder::Events()[1].parameters.empty());

    // From here on the service throws. Logging an event must not disturb the game, so the error
    // ends in the log and the event is lost.
    platform::Analytics::SetFailure("service down");
    EXPECT_NO_THROW(FirebaseController::LogFirebaseEvent("c_lost"));
    EXPECT_TRUE(logs().Contains("Failed to log event 'c_lost': service down", engine::LogType::Error));
    EXPECT_EQ(platform::AnalyticsRecorder::Count("c_lost"), 0);
}

TEST_F(FirebaseControllerTest, DependencyStatusFollowsTheKitsFirebaseStart) {
    EXPECT_EQ(FirebaseController::dependencyStatus(), FirebaseController::DependencyStatus::UnavailableOther);
    // A run whose Firebase has not started yet.
    kit::ZelvoFirebaseService::ResetForTests();
    FirebaseController::BindToZelvoFirebase();
    auto* go = engine::GameObject::Create("Firebase");
    go->AddComponent<FirebaseController>();
    Frames(1);
    // Creating the controller and running a frame is not enough; the status changes with the kit's
    // start.
    EXPECT_EQ(FirebaseController::dependencyStatus(), FirebaseController::DependencyStatus::UnavailableOther);
    // These three settings must be in place before the start, because the subscription is checked
    // right after it with no frame in between.
    engine::PlayerPrefs::SetInt("att_notif_fcm", 1);
    engine::PlayerPrefs::SetInt("notifications_on", 1);
    engine::PlayerPrefs::SetInt("notificationConsent", 1);
    test::StartKitFirebase();
    EXPECT_EQ(FirebaseController::dependencyStatus(), FirebaseController::DependencyStatus::Available);
    EXPECT_TRUE(game::FCMNotificationManager::IsSubscribed());
    // A second controller leaves the first in charge.
    auto* second = engine::GameObject::Create("Firebase2")->AddComponent<FirebaseController>();
    EXPECT_NE(FirebaseController::instance(), second);
}

// The link record is read from the value each fetch brings, not from the service on every read;
// members a remote record leaves out keep the studio's own accounts.
TEST_F(FirebaseControllerTest, TheSocialMediaRecordIsParsedOncePerFetchedValue) {
    // Created and given a frame before the fetch, so the controller is in place when the fetch
    // brings the record.
    engine::GameObject::Create("Firebase")->AddComponent<FirebaseController>();
    Frames(1);
    // The blanks around the link are deliberate: the getter has to return it trimmed.
    RemoteConfig::PublishValue("social_media_url_rules", std::string(R"({"youtube_web_url":"  https://video.example/zelvo "})"));
    CompleteFirstFetch();
    EXPECT_EQ(FirebaseController::GetYoutubeWebUrl(), "https://video.example/zelvo");
    // The record names only one link, so this one must equal the built-in value of a
    // default-constructed record.
    EXPECT_EQ(FirebaseController::GetSocialMediaUrls().twitter_web_url, game::SocialMediaUrls{}.twitter_web_url);

    RemoteConfig::PublishValue("social_media_url_rules", std::string(R"({"youtube_web_url":"https://other.example"})"));
    EXPECT_EQ(FirebaseController::GetYoutubeWebUrl(), "https://video.example/zelvo") << "kept until the next fetch";
    CompleteFirstFetch();
    EXPECT_EQ(FirebaseController::GetYoutubeWebUrl(), "https://other.example");
}

}  // namespace

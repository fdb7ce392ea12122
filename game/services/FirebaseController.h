#pragma once
// The game's side of remote configuration and of the analytics event log: the table of every
// remote key the game knows with its default, handed over before the first scene; one static
// getter per setting, each asking the configuration service anew on every call; and the event
// sender through which every game-side analytics event leaves.
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/scene/TypeRegistry.h"
#include "kit/analytics/AnalyticsParameter.h"
#include "kit/analytics/ZelvoFirebaseService.h"
#include "kit/core/RemoteValue.h"
#include "game/services/InterstitialIntervals.h"
#include "game/services/SocialLoginConfig.h"
#include "game/services/SocialMediaUrls.h"

namespace game {

class FirebaseController : public engine::Behaviour {
public:
    using DefaultEntry = std::pair<std::string, kit::RemoteValue>;
    using DependencyStatus = kit::FirebaseDependencyStatus;

    static constexpr std::string_view SOCIAL_LOGIN_CONFIG_KEY = "social_login_config";
    static constexpr std::string_view INTERNET_CHECK_CONFIG_KEY = "internet_check_config_json";
    static constexpr std::string_view SOCIAL_MEDIA_URL_KEY = "social_media_url_rules";
    static const std::string SOCIAL_MEDIA_URL_DEFAULT_VALUE;

    // Raised after each finished remote-configuration fetch of the service kit.
    static inline engine::Event<> OnInitialized;

    // Every key the game knows with its default, in table order.
    static const std::vector<DefaultEntry>& defaults();
    // Keys the service kit registers itself; never handed over by the game.
    static const std::set<std::string, std::less<>>& SdkOwnedKeys();

    // Before the first scene: hands the defaults to the service kit's Firebase service (which
    // registers them with its own) and binds the two handlers, each once however often this runs.
    static void BindToZelvoFirebase();
    static void OnZelvoFirebaseInitialized();
    static void OnRemoteConfigFetchCompleted(bool success);
    // A remote-configuration fetch of this run has finished, successfully or not.
    static bool IsInitialized();

    static FirebaseController* instance();
    // The analytics service's dependency check as the instance last heard it; not available
    // while there is no instance.
    static DependencyStatus dependencyStatus();

    // --- getters; ints are clamped to the 32-bit range ---
    static std::string GetInterstitialMode();
    static int GetFirstInterstitialLevel();
    static int GetRateScreenShowLevel();
    static int GetMiniGameShowLevelRate();
    static int GetCrossPromoRatio();
    static int GetCrossPromoAfterLevel();
    static int GetCrossPromoEveryXLevels();
    static int GetOdeeoFirstLevel();
    static int GetOdeeoRatio();
    static int GetOdeeoDuration();
    static int GetFirstBannerLevel();
    static bool GetOpenAdActiveStatus();
    static bool GetOpenAdOnStartActiveStatus();
    static int GetRewardedToInterstitialCapInSeconds();
    // "interstitial_intervals_android" read as a record; none when unset or not a record.
    static std::optional<InterstitialIntervals> GetInterstitialIntervals();
    static int GetGivingBulbAmountForRewardedAd();
    static int GetGivingBulbAmountForSocialMedia();
    static std::string GetYouTubeChannelID();
    // The instance's record, parsed once per fetched value; parsed on each call without an instance.
    static game::SocialMediaUrls GetSocialMediaUrls();
    // The record's youtube_web_url when not blank, else the channel page of youtube_channel_id.
    static std::string GetYoutubeWebUrl();
    // Guarded: a fixed answer until the first fetch has finished.
    static bool GetAchievementsEnabled();        // true before
    static bool GetShowAdStats();                // false before
    static int GetNotificationAskLevel();        // 1 before
    static std::string GetInternetCheckConfigJson();  // "" before
    static SocialLoginConfig GetSocialLoginConfig();  // a new record before
    static bool GetSocialLoginEnabled();
    static bool GetSocialLoginGoogleEnabled();
    static bool GetSocialLoginFacebookEnabled();
    static bool GetSocialLoginPromoEnabled();
    static int GetSocialLoginPromoFirstLevel();
    static int GetSocialLoginPromoRepeatLevels();
    static int GetSocialLoginPromoDailyCap();

    // Sends an analytics event as given through the service kit, which logs any error.
    static void LogFirebaseEvent(std::string_view key);
    static void LogFirebaseEvent(std::string_view key, std::span<const kit::SdkParameter> parameters);

    void Awake() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<FirebaseController>& t);

    static void ResetForTests();

    // The interval bands in force: as set on the component until a fetched value is a record.
    InterstitialIntervals interstitialIntervals;

    // After each fetch: the link record parsed anew and the interval bands taken when they parse.
    void ApplyFetchedValues();
    void InitializeSocialMediaUrls();
    std::string GetSocialMediaUrlsJson() const;
    const SocialMediaUrls& _SocialMediaUrls();

private:
    std::optional<SocialMediaUrls> _socialMediaUrls;
    DependencyStatus status_ = DependencyStatus::UnavailableOther;
};

}  // namespace game

/*
 * Supplies the game's settings from remote configuration and forwards its analytics events to the
 * service kit. BindToZelvoFirebase comes first: it hands over the defaults and attaches the
 * handlers for service start and finished fetch. The fetch handler sets the shared initialized
 * flag, refreshes the values cached in the instance and then raises OnInitialized. The flag and
 * handler ids live outside the component, so the static getters work without an instance; the
 * instance adds the dependency status, the parsed link record and the interval bands.
 */
#include "game/services/FirebaseController.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "kit/remoteconfig/FirebaseRemoteConfigAdapter.h"
#include "kit/remoteconfig/RemoteConfigValues.h"
#include "game/services/FCMNotificationManager.h"
#include "game/core/util/SingleInstance.h"

namespace game {
namespace {

using Value = kit::RemoteValue;

// The studio's channel: a setting of the build, not a rule.
namespace studio {
constexpr const char* YoutubeChannelId = "UCzelvoGamesStudio000000";
// GetYoutubeWebUrl appends the configured channel id to this when the link record has no usable
// web address.
constexpr const char* YoutubeChannelPagePrefix = "https://www.youtube.com/channel/";
}  // namespace studio

// Ids of the two attached handlers, kept so that a repeated bind or a reset can remove exactly
// these. They are 0 until the first bind.
struct Bindings {
    kit::KitEvent<bool>::Id fetchHandler = 0;
    kit::KitEvent<>::Id startHandler = 0;
};

struct FirebaseControllerState {
    bool isInitialized = false;
    Bindings bindings;
};

// A function-local static is built on first use, so the state is usable however early the first
// caller runs.
FirebaseControllerState& firebaseControllerState() {
    static FirebaseControllerState s;
    return s;
}

std::string SocialMediaDefault() { return SocialMediaUrls{}.ToJson(); }

// The three helpers fix the stored type of each literal as int64_t, bool or std::string.
// DefaultLong depends on that, as it finds a number only when the entry holds exactly an int64_t.
std::vector<FirebaseController::DefaultEntry> BuildDefaults() {
    auto i = [](int64_t v) { return Value(v); };
    auto b = [](bool v) { return Value(v); };
    auto t = [](std::string v) { return Value(std::move(v)); };
    return {
        {"rate_level_index_android", i(3)},
        {"rate_level_index_ios", i(3)},
        {"first_interstitial_level_android", i(4)},
        {"first_interstitial_level_ios", i(4)},
        {"first_banner_level", i(1)},
        {"giving_bulb_rewarded_ad", i(25)},
        {"giving_bulb_social_media", i(25)},
        {"show_cross_promo_ratio", i(100)},
        {"show_cross_promo_after_level", i(3)},
        {"show_cross_promo_every_x_levels", i(1)},
        {"twitter_link", t(SocialMediaUrls{}.twitter_intent)},
        {"social_media_url_rules", t(SocialMediaDefault())},
        {"open_ads_state", i(1)},
        {"first_odeeo_level", i(4)},
        {"odeeo_show", b(true)},
        {"odeeo_ratio", i(6)},
        {"odeeo_duration", i(30)},
        {"interstitial_mode", t("B")},
        {"internet_check_config_json", t("")},
        {"mini_game_rate_and", i(3)},
        {"mini_game_rate_ios", i(3)},
        {"notification_ask_level", i(1)},
        {"level_complete_event_networks", t("test")},
        {"app_open_ad_active_android", b(true)},
        {"app_open_ad_active_ios", b(true)},
        {"app_open_ad_onstart_active_android", b(false)},
        {"app_open_ad_onstart_active_ios", b(false)},
        {"app_open_ad_onresume_active_android", b(true)},
        {"app_open_ad_onresume_active_ios", b(true)},
        {"app_open_ad_onstart_hour_gap_android", i(24)},
        {"app_open_ad_onstart_hour_gap_ios", i(24)},
        {"app_open_ad_onresume_second_gap_android", i(60)},
        {"app_open_ad_onresume_second_gap_ios", i(60)},
        {"app_open_ad_safe_exit_second_gap_android", i(2)},
        {"app_open_ad_safe_exit_second_gap_ios", i(2)},
        {"rewarded_to_interstitial_cap_in_seconds", i(30)},
        {"level_complete_event_networks_s2s", t("test")},
        {"youtube_channel_id", t(studio::YoutubeChannelId)},
        {"is_user_property_set", b(false)},
        {"achievements_enabled", b(true)},
        {"show_adstats", b(false)},
        {"social_login_config", t(SocialLoginConfig{}.ToJson())},
    };
}

// Reads the game's own table without asking the configuration service. "giving_bulb_rewarded_ad"
// gives 25; an unknown key gives 0, and so does a key whose default is not an integer, such as
// "odeeo_show".
int64_t DefaultLong(std::string_view key) {
    for (const auto& [name, value] : FirebaseController::defaults())
        if (name == key) {
            if (const int64_t* v = std::get_if<int64_t>(&value)) return *v;
            break;
        }
    return 0;
}

int GetInt(std::string_view key) {
    int64_t v = kit::RemoteConfigValues::GetLong(key);
    // Clamping comes before the cast, so a remote 3000000000 becomes 2147483647 instead of
    // wrapping to a negative number.
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// Filled during static initialisation, so static initialisers in other source files cannot count
// on it being ready.
const std::string FirebaseController::SOCIAL_MEDIA_URL_DEFAULT_VALUE = SocialMediaDefault();

// The table is built on the first call and stays unchanged, so the reference remains valid for
// later callers.
const std::vector<FirebaseController::DefaultEntry>& FirebaseController::defaults() {
    static const std::vector<DefaultEntry> table = BuildDefaults();
    return table;
}

// A key listed here keeps its row in defaults() and is only left out when BindToZelvoFirebase
// hands the table over.
const std::set<std::string, std::less<>>& FirebaseController::SdkOwnedKeys() {
    static const std::set<std::string, std::less<>> keys{"is_user_property_set"};
    return keys;
}

void FirebaseController::BindToZelvoFirebase() {
    auto& s = firebaseControllerState();
    // Binding again returns to the state before a fetch, so the guarded getters give their fixed
    // answers until the next fetch finishes.
    s.isInitialized = false;
    for (const auto& [key, value] : defaults())
        if (!SdkOwnedKeys().contains(key)) kit::FirebaseRemoteConfigAdapter::SetAdditionalParameter(key, value);

    // The old handler is removed before the new one is added; otherwise a second bind would make
    // every event run its handler twice.
    kit::ZelvoFirebaseService::OnInitialized.Remove(s.bindings.startHandler);
    s.bindings.startHandler = kit::ZelvoFirebaseService::OnInitialized.Add([] { OnZelvoFirebaseInitialized(); });
    kit::ZelvoFirebaseService::OnRemoteConfigFetchCompleted.Remove(s.bindings.fetchHandler);
    s.bindings.fetchHandler =
        kit::ZelvoFirebaseService::OnRemoteConfigFetchCompleted.Add([](bool success) { OnRemoteConfigFetchCompleted(success); });
}

void FirebaseController::OnZelvoFirebaseInitialized() {
    // The service can come up before the component exists. Nothing is marked then, and Start makes
    // up for it by asking the service itself.
    if (FirebaseController* self = instance()) self->status_ = DependencyStatus::Available;
    // Only the presence of the key counts, not its value. The status has to be set before this
    // call, because FCMNotificationManager does not subscribe until it reads Available.
    if (engine::PlayerPrefs::HasKey("att_notif_fcm")) FCMNotificationManager::InitFCM2();
}

void FirebaseController::OnRemoteConfigFetchCompleted(bool success) {
    engine::Log::InfoF("Remote Config fetch completed, success: {}", success ? "True" : "False");
    // Set for a failed fetch too: the flag says that the fetch has ended, not that new values
    // arrived. It is set, and the instance refreshed, before the event is raised, so listeners
    // already read the current state.
    firebaseControllerState().isInitialized = true;
    if (FirebaseController* self = instance()) self->ApplyFetchedValues();
    OnInitialized.Invoke();
}

bool FirebaseController::IsInitialized() { return firebaseControllerState().isInitialized; }

FirebaseController* FirebaseController::instance() { return SingleInstance<FirebaseController>::Get(); }

FirebaseController::DependencyStatus FirebaseController::dependencyStatus() {
    FirebaseController* self = instance();
    return self ? self->status_ : DependencyStatus::UnavailableOther;
}

std::string FirebaseController::GetInterstitialMode() { return kit::RemoteConfigValues::GetString("interstitial_mode"); }
int FirebaseController::GetFirstInterstitialLevel() { return GetInt("first_interstitial_level_android"); }
int FirebaseController::GetRateScreenShowLevel() { return GetInt("rate_level_index_android"); }
int FirebaseController::GetMiniGameShowLevelRate() { return GetInt("mini_game_rate_and"); }
int FirebaseController::GetCrossPromoRatio() { return GetInt("show_cross_promo_ratio"); }
int FirebaseController::GetCrossPromoAfterLevel() { return GetInt("show_cross_promo_after_level"); }
int FirebaseController::GetCrossPromoEveryXLevels() { return GetInt("show_cross_promo_every_x_levels"); }
int FirebaseController::GetOdeeoFirstLevel() { return GetInt("first_odeeo_level"); }
int FirebaseController::GetOdeeoRatio() { return GetInt("odeeo_ratio"); }
int FirebaseController::GetOdeeoDuration() { return GetInt("odeeo_duration"); }
int FirebaseController::GetFirstBannerLevel() { return GetInt("first_banner_level"); }
bool FirebaseController::GetOpenAdActiveStatus() { return kit::RemoteConfigValues::GetBool("app_open_ad_active_android"); }
bool FirebaseController::GetOpenAdOnStartActiveStatus() {
    return kit::RemoteConfigValues::GetBool("app_open_ad_onstart_active_android");
}
int FirebaseController::GetRewardedToInterstitialCapInSeconds() { return GetInt("rewarded_to_interstitial_cap_in_seconds"); }
std::optional<InterstitialIntervals> FirebaseController::GetInterstitialIntervals() {
    return InterstitialIntervals::FromJson(kit::RemoteConfigValues::GetString("interstitial_intervals_android"));
}
// Before the kit has registered the game's defaults (a scene opened without the start-up scene)
// the amount an offer shows is the game's own default, not nothing.
int FirebaseController::GetGivingBulbAmountForRewardedAd() {
    constexpr std::string_view key = "giving_bulb_rewarded_ad";
    // While the kit does not know the key, the answer is the 25 from the table.
    return kit::RemoteConfigValues::IsKnown(key) ? GetInt(key) : static_cast<int>(DefaultLong(key));
}
int FirebaseController::GetGivingBulbAmountForSocialMedia() { return GetInt("giving_bulb_social_media"); }
std::string FirebaseController::GetYouTubeChannelID() { return kit::RemoteConfigValues::GetString("youtube_channel_id"); }

void FirebaseController::ApplyFetchedValues() {
    InitializeSocialMediaUrls();
    // Without a readable record the present bands stay, including those taken from an earlier
    // fetch.
    if (std::optional<InterstitialIntervals> intervals = GetInterstitialIntervals()) interstitialIntervals = *intervals;
}

// Parsed once per fetched value, not on every read.
void FirebaseController::InitializeSocialMediaUrls() { _socialMediaUrls = SocialMediaUrls::Parse(GetSocialMediaUrlsJson()); }

std::string FirebaseController::GetSocialMediaUrlsJson() const {
    // If the lookup throws, the default from the table is used, and the constant only if the table
    // had no such row. Both come from SocialMediaDefault, so the text is the same either way.
    try {
        return kit::RemoteConfigValues::GetString(SOCIAL_MEDIA_URL_KEY);
    } catch (const std::exception&) {
        for (const auto& [key, value] : defaults())
            if (key == SOCIAL_MEDIA_URL_KEY) return kit::ToText(value);
        return SOCIAL_MEDIA_URL_DEFAULT_VALUE;
    }
}

// A read before the first fetch parses whatever the service holds at that moment;
// ApplyFetchedValues replaces that record later. The reference points into the instance, so its
// content changes with the next fetch.
const SocialMediaUrls& FirebaseController::_SocialMediaUrls() {
    if (!_socialMediaUrls) InitializeSocialMediaUrls();
    return *_socialMediaUrls;
}

game::SocialMediaUrls FirebaseController::GetSocialMediaUrls() {
    // The record is returned by value, so the caller's copy is not affected by a later fetch.
    if (FirebaseController* self = instance()) return self->_SocialMediaUrls();
    return SocialMediaUrls::Parse(kit::RemoteConfigValues::GetString(SOCIAL_MEDIA_URL_KEY));
}

std::string FirebaseController::GetYoutubeWebUrl() {
    std::string url = GetSocialMediaUrls().youtube_web_url;
    size_t first = url.find_first_not_of(" \t\r\n");
    // Surrounding blanks are cut off: for " abc " first is 1 and last is 3, which leaves the three
    // characters "abc". A text that is empty or all blanks has no first position and falls through
    // to the channel page.
    if (first != std::string::npos) {
        size_t last = url.find_last_not_of(" \t\r\n");
        return url.substr(first, last - first + 1);
    }
    return std::string(studio::YoutubeChannelPagePrefix) + GetYouTubeChannelID();
}

bool FirebaseController::GetAchievementsEnabled() {
    // Achievements count as enabled until a fetch has finished; from then on the configured value
    // decides.
    return !IsInitialized() || kit::RemoteConfigValues::GetBool("achievements_enabled");
}
bool FirebaseController::GetShowAdStats() { return IsInitialized() && kit::RemoteConfigValues::GetBool("show_adstats"); }
int FirebaseController::GetNotificationAskLevel() { return IsInitialized() ? GetInt("notification_ask_level") : 1; }
std::string FirebaseController::GetInternetCheckConfigJson() {
    return IsInitialized() ? kit::RemoteConfigValues::GetString(INTERNET_CHECK_CONFIG_KEY) : std::string();
}

SocialLoginConfig FirebaseController::GetSocialLoginConfig() {
    // Starts with the record's own defaults, which are returned as they are before the first
    // fetch. Later the JSON is read into this record, and a parse error is logged instead of being
    // passed on, so the caller still gets a record.
    SocialLoginConfig config;
    if (!IsInitialized()) return config;
    try {
        config.FillFromJson(kit::RemoteConfigValues::GetString(SOCIAL_LOGIN_CONFIG_KEY));
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("social_login_config json invalid: ") + e.what());
    }
    return config;
}
// This getter and the ones below read and parse the whole record on every call; code that needs
// several fields can take GetSocialLoginConfig once.
bool FirebaseController::GetSocialLoginEnabled() { return GetSocialLoginConfig().enabled; }
bool FirebaseController::GetSocialLoginGoogleEnabled() { return GetSocialLoginConfig().google; }
bool FirebaseController::GetSocialLoginFacebookEnabled() { return GetSocialLoginConfig().facebook; }
bool FirebaseController::GetSocialLoginPromoEnabled() { return GetSocialLoginConfig().promoEnabled; }
int FirebaseController::GetSocialLoginPromoFirstLevel() { return GetSocialLoginConfig().promoFirstLevel; }
int FirebaseController::GetSocialLoginPromoRepeatLevels() { return GetSocialLoginConfig().promoRepeatLevels; }
int FirebaseController::GetSocialLoginPromoDailyCap() { return GetSocialLoginConfig().promoDailyCap; }

void FirebaseController::LogFirebaseEvent(std::string_view key) { LogFirebaseEvent(key, {}); }

void FirebaseController::LogFirebaseEvent(std::string_view key, std::span<const kit::SdkParameter> parameters) {
    // An empty span goes to the kit's overload without parameters, so both ways of sending a bare
    // event end in the same call.
    if (parameters.empty()) kit::ZelvoFirebaseService::LogEvent(key);
    else kit::ZelvoFirebaseService::LogEvent(key, parameters);
}

void FirebaseController::Awake() {
    // A component whose claim is refused stops here, and the matching test in Start keeps it from
    // being carried across scene loads.
    if (!SingleInstance<FirebaseController>::Claim(this)) return;
    status_ = DependencyStatus::UnavailableOther;
}

void FirebaseController::Start() {
    if (!SingleInstance<FirebaseController>::Is(this)) return;
    engine::DontDestroyOnLoad(gameObject());
    // Covers a service that was up before this instance existed, when OnZelvoFirebaseInitialized
    // had nothing to mark as available.
    if (kit::ZelvoFirebaseService::IsInitialized()) status_ = DependencyStatus::Available;
}

void FirebaseController::Describe(engine::TypeBuilder<FirebaseController>&) {}

ENGINE_REGISTER_COMPONENT(FirebaseController);

void FirebaseController::ResetForTests() {
    auto& s = firebaseControllerState();
    // Both handlers go before the state is replaced, since the replacement sets the ids needed for
    // their removal back to 0.
    kit::ZelvoFirebaseService::OnInitialized.Remove(s.bindings.startHandler);
    kit::ZelvoFirebaseService::OnRemoteConfigFetchCompleted.Remove(s.bindings.fetchHandler);
    s = FirebaseControllerState{};
    SingleInstance<FirebaseController>::Clear();
    OnInitialized.RemoveAllListeners();
}

}  // namespace game

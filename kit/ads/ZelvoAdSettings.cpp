/*
 * Turns the stored settings into the values the ad code reads. The string properties return
 * trimmed copies, made anew on each call, so stray blanks in the asset do not reach the callers.
 * The AdMob ids also pass through one choice between stored id and test id, and the list of
 * backfill rewarded ids is cleaned once and cached in the object. The debug dump is built from
 * these same properties, so it shows the effective values rather than the stored ones.
 */
#include "kit/ads/ZelvoAdSettings.h"

#include "kit/qa/SecretMask.h"

namespace kit {
namespace {

// Strips ASCII whitespace at both ends and leaves inner blanks alone. For "  ab \n" the first kept
// index is 2 and the last is 3, so the length is 3 - 2 + 1 = 2 and the result is "ab".
std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n\f\v";
    const size_t begin = s.find_first_not_of(ws);
    // Empty or all-blank text has no kept character. Without this return, substr would be given
    // npos as its start and throw.
    if (begin == std::string::npos) return "";
    return s.substr(begin, s.find_last_not_of(ws) - begin + 1);
}

}  // namespace

// These strings are built during static initialisation, so the static constructors of other source
// files must not rely on them: the order between files is not fixed.
const std::string ZelvoAdSettings::AdMobBannerAdTestID = "ca-app-pub-3940256099942544/6300978111";
const std::string ZelvoAdSettings::AdMobInterstitialAdTestID = "ca-app-pub-3940256099942544/1033173712";
const std::string ZelvoAdSettings::AdMobRewardedAdTestID = "ca-app-pub-3940256099942544/5224354917";
const std::string ZelvoAdSettings::AdMobAppOpenAdTestID = "ca-app-pub-3940256099942544/9257395921";

std::string ZelvoAdSettings::MaxBannerAdUnitId() const { return Trim(_maxAndroidBannerAdUnitId); }
std::string ZelvoAdSettings::MaxInterstitialAdUnitId() const { return Trim(_maxAndroidInterstitialAdUnitId); }
std::string ZelvoAdSettings::MaxRewardedAdUnitId() const { return Trim(_maxAndroidRewardedAdUnitId); }
std::string ZelvoAdSettings::NeftaAppId() const { return Trim(_neftaAndroidAppId); }
std::string ZelvoAdSettings::MaxInterstitialAdUnitIdB() const { return Trim(_maxAndroidInterstitialAdUnitIdB); }
std::string ZelvoAdSettings::MaxRewardedAdUnitIdB() const { return Trim(_maxAndroidRewardedAdUnitIdB); }
std::string ZelvoAdSettings::MaxInterstitialAdHighUnitId() const { return Trim(_maxIosInterstitialAdHighUnitId); }
std::string ZelvoAdSettings::MaxInterstitialAdMediumUnitId() const { return Trim(_maxIosInterstitialAdMediumUnitId); }
std::string ZelvoAdSettings::MaxInterstitialAdMainUnitId() const { return Trim(_maxIosInterstitialAdMainUnitId); }
std::string ZelvoAdSettings::CloudXAppKey() const { return Trim(_cloudXAndroidAppKEY); }
std::string ZelvoAdSettings::CloudXInterstitialAdUnitId() const { return Trim(_cloudXAndroidInterstitialAdUnitId); }
std::string ZelvoAdSettings::CloudXRewardedAdUnitId() const { return Trim(_cloudXAndroidRewardedAdUnitId); }
std::string ZelvoAdSettings::AmazonAppId() const { return Trim(_amazonAndroidAppId); }
std::string ZelvoAdSettings::AmazonBannerSlotId() const { return Trim(_amazonAndroidBannerSlotId); }
std::string ZelvoAdSettings::AmazonVideoInterstitialSlotId() const { return Trim(_amazonAndroidVideoInterstitialSlotId); }
std::string ZelvoAdSettings::AmazonRewardedVideoSlotId() const { return Trim(_amazonAndroidRewardedVideoSlotId); }

bool ZelvoAdSettings::IsNeftaActive() const {
    return _isNeftaActive4Android && !_neftaAndroidAppId.empty() && !_maxAndroidInterstitialAdUnitIdB.empty() &&
           !_maxAndroidRewardedAdUnitIdB.empty();
}

// Needs the switch and all three ids. The trimmed properties are tested, so an id of blanks counts
// as missing, and one missing id turns the whole feature off. The switch is true by default, so
// with untouched settings it is the empty ids that make this false.
bool ZelvoAdSettings::IsWaterfall3Active() const {
    return _isWaterfall3Active && !MaxInterstitialAdHighUnitId().empty() && !MaxInterstitialAdMediumUnitId().empty() &&
           !MaxInterstitialAdMainUnitId().empty();
}

// Test mode wins over whatever is stored, even an empty id, so in that mode each AdMob property
// yields a usable id. Outside it, an unset id comes back as an empty string.
std::string ZelvoAdSettings::AdMobId(const std::string& stored, const std::string& testId) const {
    return _isAdMobTestModeActive ? testId : Trim(stored);
}

std::string ZelvoAdSettings::AdMobPreloadBannerAdUnitId() const { return AdMobId(_adMobAndroidMainBannerAdUnitId, AdMobBannerAdTestID); }
std::string ZelvoAdSettings::AdMobPreloadInterstitialAdUnitId() const {
    return AdMobId(_adMobAndroidMainInterstitialAdUnitId, AdMobInterstitialAdTestID);
}
std::string ZelvoAdSettings::AdMobPreloadRewardedAdUnitId() const {
    return AdMobId(_adMobAndroidMainRewardedAdUnitId, AdMobRewardedAdTestID);
}
std::string ZelvoAdSettings::AdMobBackfillBannerAdUnitId() const {
    return AdMobId(_adMobAndroidBackfillBannerAdUnitId, AdMobBannerAdTestID);
}
std::string ZelvoAdSettings::AdMobBackfillInterstitialAdUnitId() const {
    return AdMobId(_adMobAndroidBackfillInterstitialAdUnitId, AdMobInterstitialAdTestID);
}
std::string ZelvoAdSettings::AdMobAppOpenAdUnitId() const { return AdMobId(_adMobAndroidAppOpenAdUnitId, AdMobAppOpenAdTestID); }

std::vector<std::string> ZelvoAdSettings::AdMobBackfillRewardedAdUnitIds() const {
    // Checked ahead of the cache, so the test id is never stored in it and does not replace the
    // real list.
    if (_isAdMobTestModeActive) return {AdMobRewardedAdTestID};
    // The optional tells "not computed yet" from "computed and empty", so an empty result is not
    // worked out again. Once filled, later changes to the stored list are no longer seen; set the
    // fields before the first read.
    if (!normalizedBackfillRewarded_) {
        std::vector<std::string> ids;
        // An absent list and a list of blanks both end as an empty result. Stored entries " a ",
        // "" and "b" give "a", "b"; duplicates are kept.
        if (_adMobAndroidBackfillRewardedAdUnitIds) {
            for (const std::string& id : *_adMobAndroidBackfillRewardedAdUnitIds) {
                std::string trimmed = Trim(id);
                if (!trimmed.empty()) ids.push_back(std::move(trimmed));
            }
        }
        normalizedBackfillRewarded_ = std::move(ids);
    }
    return *normalizedBackfillRewarded_;
}

// Reading the backfill list here fills its cache when test mode is off, so a dump counts as a
// first read.
std::string ZelvoAdSettings::DebugDump() const {
    std::string out;
    auto flag = [&out](const char* name, bool value) { out += std::string("  ") + name + ": " + (value ? "True" : "False") + "\n"; };
    // Every id goes through this lambda or through the masked list below. A new id or key added to
    // the dump must do the same, or it would appear in plain text.
    auto id = [&out](const char* name, const std::string& value) { out += std::string("  ") + name + ": " + SecretMask::Id(value) + "\n"; };
    flag("IsUseMax", IsUseMax());
    flag("IsUseAdMob", IsUseAdMob());
    flag("IsUseCloudX", IsUseCloudX());
    out += std::string("  AndroidMediation: ") + MediationTypeName(AndroidMediation()) + "\n";
    out += std::string("  IosMediation: ") + MediationTypeName(IosMediation()) + "\n";
    flag("IsAmazonTestModeActive", IsAmazonTestModeActive());
    id("MaxBannerAdUnitId", MaxBannerAdUnitId());
    id("MaxInterstitialAdUnitId", MaxInterstitialAdUnitId());
    id("MaxRewardedAdUnitId", MaxRewardedAdUnitId());
    id("NeftaAppId", NeftaAppId());
    id("MaxInterstitialAdUnitIdB", MaxInterstitialAdUnitIdB());
    id("MaxRewardedAdUnitIdB", MaxRewardedAdUnitIdB());
    id("MaxInterstitialAdHighUnitId", MaxInterstitialAdHighUnitId());
    id("MaxInterstitialAdMediumUnitId", MaxInterstitialAdMediumUnitId());
    id("MaxInterstitialAdMainUnitId", MaxInterstitialAdMainUnitId());
    id("CloudXAppKey", CloudXAppKey());
    id("CloudXInterstitialAdUnitId", CloudXInterstitialAdUnitId());
    id("CloudXRewardedAdUnitId", CloudXRewardedAdUnitId());
    id("AmazonAppId", AmazonAppId());
    id("AmazonBannerSlotId", AmazonBannerSlotId());
    id("AmazonVideoInterstitialSlotId", AmazonVideoInterstitialSlotId());
    id("AmazonRewardedVideoSlotId", AmazonRewardedVideoSlotId());
    flag("IsNeftaActive", IsNeftaActive());
    flag("IsWaterfall3Active", IsWaterfall3Active());
    id("AdMobPreloadBannerAdUnitId", AdMobPreloadBannerAdUnitId());
    id("AdMobPreloadInterstitialAdUnitId", AdMobPreloadInterstitialAdUnitId());
    id("AdMobPreloadRewardedAdUnitId", AdMobPreloadRewardedAdUnitId());
    id("AdMobBackfillBannerAdUnitId", AdMobBackfillBannerAdUnitId());
    id("AdMobBackfillInterstitialAdUnitId", AdMobBackfillInterstitialAdUnitId());
    std::string list;
    // The separator is put before an entry once the list has text, so two ids give "[x, y]" and
    // none give "[]".
    for (const std::string& unit : AdMobBackfillRewardedAdUnitIds()) list += (list.empty() ? "" : ", ") + SecretMask::Id(unit);
    out += "  AdMobBackfillRewardedAdUnitIds: [" + list + "]\n";
    id("AdMobAppOpenAdUnitId", AdMobAppOpenAdUnitId());
    // Drops the newline after the last entry. The lines above always write something, so the
    // string cannot be empty here.
    out.pop_back();
    return out;
}

}  // namespace kit

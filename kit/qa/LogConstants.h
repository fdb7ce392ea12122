/*
 * Gives callers fixed spellings to pass as SDK, mediation and ad type, so that records about the
 * same thing can be matched by text. The groups share identifiers but not always their text, so
 * the namespace matters.
 */
#pragma once
// The names QA messages use for SDKs, mediations, ad types and event kinds.
#include <string_view>

namespace kit::LogConstants {

namespace SdkType {
inline constexpr std::string_view Firebase = "firebase";
inline constexpr std::string_view FirebaseRemoteConfig = "firebase_remote_config";
inline constexpr std::string_view Adjust = "adjust";
inline constexpr std::string_view Max = "max";
inline constexpr std::string_view AdMob = "admob";
// Underscore here, hyphen in Mediation::AdMobBackfill: the two strings do not compare equal.
inline constexpr std::string_view AdMobBackfill = "admob_backfill";
inline constexpr std::string_view Facebook = "facebook";
}  // namespace SdkType

namespace Mediation {
// Same text as SdkType::Max, unlike the AdMob pair, "admob" and "admob-mediation".
inline constexpr std::string_view Max = "max";
inline constexpr std::string_view AdMob = "admob-mediation";
inline constexpr std::string_view AdMobBackfill = "admob-backfill";
inline constexpr std::string_view AppOpenAds = "app-open-ads";
}  // namespace Mediation

namespace AdType {
inline constexpr std::string_view Banner = "banner";
inline constexpr std::string_view Interstitial = "interstitial";
inline constexpr std::string_view InterstitialMedium = "interstitial_medium";
inline constexpr std::string_view InterstitialHigh = "interstitial_high";
inline constexpr std::string_view Rewarded = "rewarded";
inline constexpr std::string_view AppOpen = "app_open";
}  // namespace AdType

}  // namespace kit::LogConstants

/*
 * Holds the exact words that go into the records; the mediation words are also part of the
 * collector's map keys and are compared as they stand when revenue is checked, so spelling and
 * case must match between callers.
 */
#pragma once
// Mediation and ad-type words of the ad-event records (not the QA log's words).
#include <string_view>

namespace kit {

struct AdAnalyticsConstants {
    struct Mediation {
        static constexpr std::string_view Max = "max";
        static constexpr std::string_view AdMob = "admob";
        static constexpr std::string_view AdmobBackfill = "admobbackfill";
    };
    struct AdType {
        static constexpr std::string_view Interstitial = "interstitial";
        static constexpr std::string_view InterstitialMedium = "interstitial_medium";
        static constexpr std::string_view InterstitialHigh = "interstitial_high";
        static constexpr std::string_view Rewarded = "rewarded";
        static constexpr std::string_view Banner = "banner";
    };
    // An index name, not an ad type; it has the form of the index argument taken by the
    // custom-message path.
    static constexpr std::string_view AdRevenueIndexName = "ad-revenue-cfg";
};

}  // namespace kit

#pragma once
// The ad settings asset the game ships: network switches, the mediation, and the ad unit ids and
// app keys of every network, format and role, one value per platform. An Android build reads
// the Android values through the properties, trimmed; in AdMob test mode every AdMob id is the
// SDK's published test id.
#include <optional>
#include <string>
#include <vector>

#include "kit/ads/MediationType.h"

namespace kit {

class ZelvoAdSettings {
public:
    // --- stored values (editor data) ---
    bool _isUseMaxAndroid = true, _isUseAdMobAndroid = true, _isUseCloudXAndroid = true;
    bool _isUseMaxiOS = true, _isUseAdMobiOS = true, _isUseCloudXiOS = true;
    MediationType _androidMediation = MediationType::AdmobMediation;
    MediationType _iosMediation = MediationType::MaxAndAdmob;
    std::string _maxAndroidBannerAdUnitId, _maxAndroidInterstitialAdUnitId, _maxAndroidRewardedAdUnitId;
    std::string _maxIosBannerAdUnitId, _maxIosInterstitialAdUnitId, _maxIosRewardedAdUnitId;
    bool _isWaterfall3Active = true;
    std::string _maxIosInterstitialAdHighUnitId, _maxIosInterstitialAdMediumUnitId, _maxIosInterstitialAdMainUnitId;
    bool _isNeftaActive4Android = false;
    std::string _neftaAndroidAppId, _maxAndroidInterstitialAdUnitIdB, _maxAndroidRewardedAdUnitIdB;
    bool _isNeftaActive4Ios = false;
    std::string _neftaIosAppId, _maxIosInterstitialAdUnitIdB, _maxIosRewardedAdUnitIdB;
    bool _isAdMobTestModeActive = false;
    std::string _adMobAndroidMainBannerAdUnitId, _adMobAndroidMainInterstitialAdUnitId, _adMobAndroidMainRewardedAdUnitId;
    std::string _adMobAndroidBackfillBannerAdUnitId, _adMobAndroidBackfillInterstitialAdUnitId;
    std::optional<std::vector<std::string>> _adMobAndroidBackfillRewardedAdUnitIds;
    std::string _adMobIosMainBannerAdUnitId, _adMobIosMainInterstitialAdUnitId, _adMobIosMainRewardedAdUnitId;
    std::string _adMobIosBackfillBannerAdUnitId, _adMobIosBackfillInterstitialAdUnitId;
    std::optional<std::vector<std::string>> _adMobIosBackfillRewardedAdUnitIds;
    std::string _adMobAndroidAppOpenAdUnitId, _adMobIosAppOpenAdUnitId;
    std::string _cloudXAndroidAppKEY, _cloudXAndroidInterstitialAdUnitId, _cloudXAndroidRewardedAdUnitId;
    std::string _cloudXIosAppKEY, _cloudXIosInterstitialAdUnitId, _cloudXIosRewardedAdUnitId;
    bool _isAmazonTestModeActive = false;
    std::string _amazonAndroidAppId, _amazonAndroidBannerSlotId, _amazonAndroidVideoInterstitialSlotId,
        _amazonAndroidRewardedVideoSlotId;
    std::string _amazonIosAppId, _amazonIosBannerSlotId, _amazonIosVideoInterstitialSlotId, _amazonIosRewardedVideoSlotId;

    // --- the SDK's published test ad units ---
    static const std::string AdMobBannerAdTestID;
    static const std::string AdMobInterstitialAdTestID;
    static const std::string AdMobRewardedAdTestID;
    static const std::string AdMobAppOpenAdTestID;

    // --- Android values ---
    bool IsUseMax() const { return _isUseMaxAndroid; }
    bool IsUseAdMob() const { return _isUseAdMobAndroid; }
    bool IsUseCloudX() const { return _isUseCloudXAndroid; }
    MediationType AndroidMediation() const { return _androidMediation; }
    MediationType IosMediation() const { return _iosMediation; }
    bool IsAmazonTestModeActive() const { return _isAmazonTestModeActive; }

    std::string MaxBannerAdUnitId() const;
    std::string MaxInterstitialAdUnitId() const;
    std::string MaxRewardedAdUnitId() const;
    std::string NeftaAppId() const;
    std::string MaxInterstitialAdUnitIdB() const;
    std::string MaxRewardedAdUnitIdB() const;
    std::string MaxInterstitialAdHighUnitId() const;
    std::string MaxInterstitialAdMediumUnitId() const;
    std::string MaxInterstitialAdMainUnitId() const;
    std::string CloudXAppKey() const;
    std::string CloudXInterstitialAdUnitId() const;
    std::string CloudXRewardedAdUnitId() const;
    std::string AmazonAppId() const;
    std::string AmazonBannerSlotId() const;
    std::string AmazonVideoInterstitialSlotId() const;
    std::string AmazonRewardedVideoSlotId() const;
    bool IsNeftaActive() const;
    bool IsWaterfall3Active() const;

    std::string AdMobPreloadBannerAdUnitId() const;
    std::string AdMobPreloadInterstitialAdUnitId() const;
    std::string AdMobPreloadRewardedAdUnitId() const;
    std::string AdMobBackfillBannerAdUnitId() const;
    std::string AdMobBackfillInterstitialAdUnitId() const;
    std::string AdMobAppOpenAdUnitId() const;
    // Blank entries dropped, the rest trimmed, in the stored order; computed on the first read.
    std::vector<std::string> AdMobBackfillRewardedAdUnitIds() const;

    // The debug panel's "ZelvoAdSettings:" section: every Android property as "  name: value",
    // one a line, with ad unit ids, app ids and app keys masked (SecretMask::Id).
    std::string DebugDump() const;

private:
    std::string AdMobId(const std::string& stored, const std::string& testId) const;
    mutable std::optional<std::vector<std::string>> normalizedBackfillRewarded_;
};

}  // namespace kit

/*
 * Runs Amazon APS bidding beside MAX: Init waits for the APS SDK to come up, then starts a bid
 * request for each format that is switched on and has a slot id. Each request method builds a new
 * APSAdRequest, lets Wire attach its handlers and then calls LoadAd. The answer arrives later
 * through those handlers, which put the native response or error on the MAX ad unit as a local
 * extra and log it. The app id and slot ids are read from the mediation's shared settings at the
 * time of use.
 */
#include "kit/ads/AmazonAdAdapter.h"

#include "engine/core/Log.h"
#include "kit/ads/AbstractAdMediation.h"
#include "kit/ads/AdBlockHelper.h"
#include "kit/ads/MaxAdAdapter.h"
#include "kit/ads/ZelvoAdSettings.h"
#include "platform/aps/AmazonAds.h"
#include "platform/max/MaxSdk.h"

namespace kit {
namespace {

using platform::aps::APSAdRequest;
using platform::aps::APSError;
using platform::aps::APSResponse;
using platform::max::MaxSdk;

// An id made only of blanks comes back empty and so counts as not configured. The early return
// matters because substr at npos would throw. For " ab " the first kept index is 1 and the last is
// 2, so the length is 2 - 1 + 1 = 2.
std::string TrimSpaces(std::string s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Settings that are not there yet give the same empty string as a blank id, so callers need only
// one emptiness check.
template <class Read>
std::string FromSettings(Read read) {
    const auto& settings = AbstractAdMediation::ZelvoAdSettings();
    return settings ? TrimSpaces(read(*settings)) : std::string();
}

std::string AppId() { return FromSettings([](const ZelvoAdSettings& s) { return s.AmazonAppId(); }); }
std::string BannerSlot() { return FromSettings([](const ZelvoAdSettings& s) { return s.AmazonBannerSlotId(); }); }
std::string InterstitialSlot() {
    return FromSettings([](const ZelvoAdSettings& s) { return s.AmazonVideoInterstitialSlotId(); });
}
std::string RewardedSlot() { return FromSettings([](const ZelvoAdSettings& s) { return s.AmazonRewardedVideoSlotId(); }); }
bool TestMode() {
    const auto& settings = AbstractAdMediation::ZelvoAdSettings();
    return settings && settings->IsAmazonTestModeActive();
}

// Each format's request runs in its own guard, so a std::exception from one is logged and Init
// still goes on to the next format.
template <class Body>
void AmazonGuarded(Body body) {
    try {
        body();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("AmazonAdAdapter: ") + e.what());
    }
}

// Attaches a bid answer to one MAX ad unit.
void Wire(APSAdRequest& request, const std::string& format, const std::string& unit,
          void (*setLocal)(const std::string&, const std::string&, std::any)) {
    // The strings are captured by value because the answer can come after the request method has
    // returned. setLocal is the MAX setter for the format, which lets one function serve all
    // three.
    request.onSuccess = [format, unit, setLocal](const APSResponse& response) {
        setLocal(unit, AmazonAdAdapter::AmazonAdResponseKey, response.NativeResponse);
        AmazonAdAdapter::LogBidResult(format, unit, nullptr);
    };
    // A failure is passed on to MAX too, under the error key, so the ad unit gets an outcome
    // either way.
    request.onFailed = [format, unit, setLocal](const APSError& error) {
        setLocal(unit, AmazonAdAdapter::AmazonAdErrorKey, error.NativeError);
        AmazonAdAdapter::LogBidResult(format, unit, &error);
    };
}

}  // namespace

// Returns false before touching the SDK when Amazon is blocked or no app id is set. Otherwise the
// coroutine stays suspended between checks until the SDK reports that it is initialized, and no
// bid is requested before that.
engine::Task<bool> AmazonAdAdapter::Init(bool initializeBannerView, bool initializeInterstitial) {
    const std::string appId = AppId();
    if (AdBlockHelper::IsAdTypeBlocked("amazonaps", "all", 0) || appId.empty()) co_return false;
    platform::aps::AmazonAds::Initialize(appId);
    platform::aps::AmazonAds::SetMRAIDPolicy(platform::aps::AmazonAds::MraidPolicy::Custom);
    platform::aps::AmazonAds::SetAdNetworkInfo(platform::aps::AmazonAds::AdNetwork::Max);
    platform::aps::AmazonAds::SetMRAIDSupportedVersions({"1.0", "2.0", "3.0"});
    while (!platform::aps::AmazonAds::IsInitialized()) co_await engine::Delay(1000);
    engine::Log::Info("[ZelvoSdkCheck] Amazon APS initialized");
    // Rewarded video has no switch of its own and depends only on its slot id, while the banner
    // and interstitial need both the caller's flag and a slot id.
    if (!RewardedSlot().empty()) RequestRewardedVideo();
    if (initializeBannerView && !BannerSlot().empty()) RequestBanner();
    if (initializeInterstitial && !InterstitialSlot().empty()) RequestVideoInterstitial();
    if (TestMode()) {
        platform::aps::AmazonAds::EnableTesting(true);
        platform::aps::AmazonAds::EnableLogging(true);
    }
    // True does not mean that a bid was won: the answers arrive separately through the handlers,
    // and formats without a slot id were skipped.
    co_return true;
}

void AmazonAdAdapter::RequestRewardedVideo() {
    if (AdBlockHelper::IsAdTypeBlocked("amazonaps", "rewarded", 0)) return;
    AmazonGuarded([this] {
        const std::string unit = maxAdAdapter_.RewardedAdUnitIdForAmazon();
        rewardedVideoAdRequest_ = std::make_shared<APSAdRequest>(APSAdRequest::Kind::Video, 320, 480, RewardedSlot());
        // The handlers must be in place before LoadAd, or an early answer would find nobody to
        // take it.
        Wire(*rewardedVideoAdRequest_, "rewarded", unit, &MaxSdk::SetRewardedAdLocalExtraParameter);
        rewardedVideoAdRequest_->LoadAd();
        LogBidRequested("rewarded", unit);
    });
}

void AmazonAdAdapter::RequestBanner() {
    if (AdBlockHelper::IsAdTypeBlocked("amazonaps", "banner", 0)) return;
    AmazonGuarded([this] {
        // On a repeated call the previous request's fetch manager is destroyed while the member
        // still points to it; the assignment below drops that reference.
        if (bannerAdRequest_) bannerAdRequest_->DestroyFetchManager();
        const std::string unit = maxAdAdapter_.BannerAdUnitIdForAmazon();
        bannerAdRequest_ = std::make_shared<APSAdRequest>(APSAdRequest::Kind::Banner, 320, 50, BannerSlot());
        Wire(*bannerAdRequest_, "banner", unit, &MaxSdk::SetBannerLocalExtraParameter);
        bannerAdRequest_->LoadAd();
        LogBidRequested("banner", unit);
    });
}

void AmazonAdAdapter::RequestVideoInterstitial() {
    if (AdBlockHelper::IsAdTypeBlocked("amazonaps", "inter", 0)) return;
    AmazonGuarded([this] {
        const std::string unit = maxAdAdapter_.InterstitialAdUnitIdForAmazon();
        // The member holds a reference to the request beyond this call, since the answer is still
        // to come.
        videoInterstitialAdRequest_ =
            std::make_shared<APSAdRequest>(APSAdRequest::Kind::Video, 320, 480, InterstitialSlot());
        Wire(*videoInterstitialAdRequest_, "interstitial", unit, &MaxSdk::SetInterstitialLocalExtraParameter);
        videoInterstitialAdRequest_->LoadAd();
        LogBidRequested("interstitial", unit);
    });
}

void AmazonAdAdapter::LogBidRequested(const std::string& format, const std::string& adUnitId) {
    engine::Log::Info("[ZelvoSdkCheck] Amazon APS " + format + " bid requested for MAX ad unit " + adUnitId);
}

// A null error means the bid was attached; otherwise the error is only read during this call.
void AmazonAdAdapter::LogBidResult(const std::string& format, const std::string& adUnitId, const APSError* error) {
    if (!error) {
        engine::Log::Info("[ZelvoSdkCheck] Amazon APS " + format + " bid attached to MAX ad unit " + adUnitId +
                          ", MAX asks APS again on every later load");
        return;
    }
    engine::Log::Info("[ZelvoSdkCheck] Amazon APS " + format + " bid failed (" + ErrorCodeName(*error) + ": " +
                      error->Message + "), MAX ad unit " + adUnitId + " loads without Amazon");
}

// The table is indexed by the code, so its order and the bound 6 must change together. Code 3
// gives "NO_FILL", while 6 or -1 falls through and is printed as a number.
std::string AmazonAdAdapter::ErrorCodeName(const APSError& error) {
    static const char* const names[] = {"NO_ERROR", "NETWORK_ERROR", "NETWORK_TIMEOUT", "NO_FILL", "INTERNAL_ERROR",
                                        "REQUEST_ERROR"};
    if (error.Code >= 0 && error.Code < 6) return names[error.Code];
    return std::to_string(error.Code);
}

}  // namespace kit

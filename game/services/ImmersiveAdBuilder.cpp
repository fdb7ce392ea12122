/*
 * Loads one in-game display ad through a loader, holds it hidden or shown, and replaces it on
 * request. BuildImmersiveAd is the guarded way in: it leads to a fresh loader whose answer comes
 * back, by way of the main thread, to Loaded or FailedToLoad. The current adLoader serves as the
 * identity of the current request, so answers from earlier loaders can be told apart.
 * IsAdReadyToShow and _inGameAd are set together on success and cleared together before a new
 * request.
 */
#include "game/services/ImmersiveAdBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Vector2.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/services/AdAnalytics.h"
#include "kit/ads/AdBlockHelper.h"
#include "kit/core/ThreadDispatcher.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ImmersiveAdBuilder);

void ImmersiveAdBuilder::Describe(engine::TypeBuilder<ImmersiveAdBuilder>& t) {
    t.Field("AdPlacementType", &ImmersiveAdBuilder::AdPlacementType)
        .Field("immersiveInGameAdType", &ImmersiveAdBuilder::immersiveInGameAdType)
        .Field("aspectRatio", &ImmersiveAdBuilder::aspectRatio)
        .Field("ANDROID_AD_UNIT", &ImmersiveAdBuilder::ANDROID_AD_UNIT)
        .Field("useOnAndroid", &ImmersiveAdBuilder::useOnAndroid)
        .Field("localRotation", &ImmersiveAdBuilder::localRotation);
}

// Every ratio other than SixByFive, None included, asks the SDK for a square ad.
Vector2Int ImmersiveAdBuilder::AspectRatioVector2Int() const {
    return aspectRatio == ImmersiveAdAspectRatio::SixByFive ? Vector2Int{6, 5} : Vector2Int{1, 1};
}

bool ImmersiveAdBuilder::IsBlocked() { return kit::AdBlockHelper::IsAdTypeBlocked("immersiveads", "all", 0); }

void ImmersiveAdBuilder::BuildImmersiveAd(bool showAfterLoadNow) {
    if (!useOnAndroid || IsBlocked()) {
        gameObject()->SetActive(false);
        return;
    }
    showAfterLoad = showAfterLoadNow;
    RequestImmersiveInGameDisplayAd();
}

// Destroy is called explicitly because reset only gives up this builder's reference to the ad.
// Calling this with no ad held is harmless and just clears the ready flag.
void ImmersiveAdBuilder::DropAd() {
    if (_inGameAd) _inGameAd->Destroy();
    _inGameAd.reset();
    IsAdReadyToShow = false;
}

void ImmersiveAdBuilder::RequestImmersiveInGameDisplayAd() {
    DropAd();
    // Must come before adLoader is reassigned, since it clears the handlers of the loader held at
    // that moment. The new handlers are in place before LoadAd, so an early answer is not missed.
    DetachHandlers();
    const Vector2Int ratio = AspectRatioVector2Int();
    adLoader = kit::ZelvoInGameDisplayAds::CreateLoader(ANDROID_AD_UNIT, immersiveInGameAdType, ratio.x, ratio.y, true);
    AttachHandlers();
    adLoader->LoadAd(kit::InGameAdRequest{});
}

// Each handler runs on the SDK's thread: it only posts, and the posted work checks that the
// builder still exists and that the notice is from its current loader.
void ImmersiveAdBuilder::AttachHandlers() {
    engine::Ref<ImmersiveAdBuilder> self(this);
    // Held weakly because the loader stores these handlers: a shared pointer in them would make
    // the loader own itself and never be freed.
    std::weak_ptr<kit::InGameDisplayAdLoader> from = adLoader;
    adLoader->OnAdLoaded = [self, from](std::shared_ptr<kit::InGameDisplayAd> ad) {
        kit::ThreadDispatcher::AddAction([self, from, ad] {
            ImmersiveAdBuilder* builder = self.tryGet();
            if (builder) builder->Loaded(from.lock(), ad);
            else if (ad) ad->Destroy();
        });
    };
    adLoader->OnAdFailedToLoad = [self, from](const std::string& message) {
        kit::ThreadDispatcher::AddAction([self, from, message] {
            if (ImmersiveAdBuilder* builder = self.tryGet()) builder->FailedToLoad(from.lock(), message);
        });
    };
    // Click and impression notices carry no loader, so one already posted is still reported after
    // the loader has been replaced.
    adLoader->OnAdClicked = [self] {
        kit::ThreadDispatcher::AddAction([self] {
            if (ImmersiveAdBuilder* builder = self.tryGet()) builder->Clicked();
        });
    };
    adLoader->OnAdImpression = [self] {
        kit::ThreadDispatcher::AddAction([self] {
            if (ImmersiveAdBuilder* builder = self.tryGet()) builder->Impression();
        });
    };
}

void ImmersiveAdBuilder::DetachHandlers() {
    if (!adLoader) return;
    adLoader->OnAdLoaded = nullptr;
    adLoader->OnAdFailedToLoad = nullptr;
    adLoader->OnAdClicked = nullptr;
    adLoader->OnAdImpression = nullptr;
}

void ImmersiveAdBuilder::Loaded(const std::shared_ptr<kit::InGameDisplayAdLoader>& from, std::shared_ptr<kit::InGameDisplayAd> ad) {
    if (!ad) return;
    // An empty from means the loader is already gone. A second ad from the current loader is
    // turned away too, so the held one is never overwritten without being destroyed.
    if (!from || from != adLoader || _inGameAd) {
        // The answer of a load this builder has replaced: nobody will ever show that ad.
        ad->Destroy();
        return;
    }
    coolDownTimeForNewRequest = 0;
    IsAdReadyToShow = true;
    _inGameAd = std::move(ad);
    // The ad waits under the builder, centred by its anchors and pivot, until a place moves it
    // under its own parent.
    _inGameAd->SetParent(transform());
    _inGameAd->SetAnchorMin({0.5f, 0.5f});
    _inGameAd->SetAnchorMax({0.5f, 0.5f});
    _inGameAd->SetPivot({0.5f, 0.5f});
    _inGameAd->SetLocalRotation(localRotation);
    _inGameAd->SetAnchoredPosition3D({0, 0, 0});
    _inGameAd->SetLocalScale(1);
    if (showAfterLoad) _inGameAd->Show();
    OnAdLoaded.Invoke(this);
}

void ImmersiveAdBuilder::FailedToLoad(const std::shared_ptr<kit::InGameDisplayAdLoader>& from, const std::string& message) {
    if (!from || from != adLoader) return;
    engine::Log::Info("Immersive in-game display ad failed to load prog: " + message);
    OnAdFailedToLoad.Invoke(message);
    IsAdReadyToShow = false;
    // The wait grows before it is tested. From the initial 5 s, failures give 35, 65 and then 95,
    // and the third schedules nothing; after a success they give 30, 60 and 90, and 90 is not
    // below the limit either. Only a successful load resets the sum, so a later request that fails
    // gets no retry.
    coolDownTimeForNewRequest += incrementingSecondsForRecursiveAdRequest;
    if (coolDownTimeForNewRequest < RetryLimitSeconds) {
        engine::Ref<ImmersiveAdBuilder> self(this);
        ExtensionMethods::WaitAndDo(ExtensionMethods::Owner(this), coolDownTimeForNewRequest, [self] {
            // The retry goes through BuildImmersiveAd, so the block and useOnAndroid are checked
            // again, and it loads hidden even if the first request was to show at once.
            if (ImmersiveAdBuilder* builder = self.tryGet()) builder->BuildImmersiveAd(false);
        });
    }
}

void ImmersiveAdBuilder::Clicked() {
    engine::Log::Info("Immersive in-game display ad click recorded. prog: " + gameObject()->name());
    AdAnalytics::Immersive("click");
}

void ImmersiveAdBuilder::Impression() {
    engine::Log::Info("Immersive in-game display ad impression recorded. rog : " + gameObject()->name());
    AdAnalytics::Immersive("impression");
}

void ImmersiveAdBuilder::ShowAd() {
    if (IsBlocked() || !_inGameAd) return;
    ImmersiveAdShown.Invoke();
    _inGameAd->Show();
}

// Acts only when an ad is ready, which it discards for a new one; a load or a retry still pending
// is left alone.
void ImmersiveAdBuilder::RequestNewPreloadedAd() {
    if (IsAdReadyToShow) BuildImmersiveAd(false);
}

void ImmersiveAdBuilder::OnDisable() { DetachHandlers(); }

void ImmersiveAdBuilder::OnDestroy() {
    if (_inGameAd) _inGameAd->Destroy();
    _inGameAd.reset();
}

}  // namespace game

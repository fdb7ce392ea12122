#pragma once
// Loads and keeps one in-game display ad for one placement, ahead of the place that will show
// it. A failed load is tried again after 30 s more each time, while that wait stays below 90 s
// (35 s and 65 s from the start, 30 s and 60 s after a success). The SDK's notices may come on
// its own thread: each handler only posts its work to the main thread, and a notice of a loader
// this builder has since replaced is dropped.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "game/services/ImmersiveAdTypes.h"

namespace game {

class ImmersiveAdBuilder : public engine::Behaviour {
public:
    static constexpr float incrementingSecondsForRecursiveAdRequest = 30;
    static constexpr float RetryLimitSeconds = 90;

    // Raised just before a builder shows its ad.
    static inline engine::Event<> ImmersiveAdShown;
    engine::Event<ImmersiveAdBuilder*> OnAdLoaded;
    engine::Event<std::string> OnAdFailedToLoad;

    bool IsAdReadyToShow = false;
    // Editor-set.
    ImmersiveAdPlacement AdPlacementType = ImmersiveAdPlacement::AdPlaceMap1;
    kit::InGameAdType immersiveInGameAdType = kit::InGameAdType::DisplayCanvas;
    ImmersiveAdAspectRatio aspectRatio = ImmersiveAdAspectRatio::OneByOne;
    std::string ANDROID_AD_UNIT;
    bool useOnAndroid = true;
    engine::Vector3 localRotation{};

    float coolDownTimeForNewRequest = 5;

    const std::shared_ptr<kit::InGameDisplayAd>& InGameAd() const { return _inGameAd; }
    ImmersiveAdAspectRatio AspectRatio() const { return aspectRatio; }
    Vector2Int AspectRatioVector2Int() const;
    const std::string& adUnit() const { return ANDROID_AD_UNIT; }

    // Turns the builder off when it may not serve, else requests a new ad.
    void BuildImmersiveAd(bool showAfterLoad);
    // Drops the held ad and loads a new one.
    void RequestImmersiveInGameDisplayAd();
    void ShowAd();
    void RequestNewPreloadedAd();

    void OnDisable() override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<ImmersiveAdBuilder>& t);

private:
    static bool IsBlocked();
    void DropAd();
    void DetachHandlers();
    void AttachHandlers();
    void Loaded(const std::shared_ptr<kit::InGameDisplayAdLoader>& from, std::shared_ptr<kit::InGameDisplayAd> ad);
    void FailedToLoad(const std::shared_ptr<kit::InGameDisplayAdLoader>& from, const std::string& message);
    void Clicked();
    void Impression();

    std::shared_ptr<kit::InGameDisplayAd> _inGameAd;
    std::shared_ptr<kit::InGameDisplayAdLoader> adLoader;
    bool showAfterLoad = false;
};

}  // namespace game

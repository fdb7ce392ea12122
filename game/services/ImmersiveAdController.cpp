/*
 * Starts the in-game display ads once the ad SDK is up and then sets every child builder loading.
 * Control passes from Awake to OnAdMobInitialized, and from there through the SDK's callback to
 * OnFeatureInitialized. The builder list is gathered once in Awake, and places later search it by
 * kind and placement.
 */
#include "game/services/ImmersiveAdController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/ImmersiveAdBuilder.h"
#include "game/services/MyAdManager.h"
#include "game/core/util/SingleInstance.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ImmersiveAdController);

void ImmersiveAdController::Describe(engine::TypeBuilder<ImmersiveAdController>&) {}

ImmersiveAdController* ImmersiveAdController::Instance() { return SingleInstance<ImmersiveAdController>::Get(); }

void ImmersiveAdController::Awake() {
    // A second controller, for example from a scene loaded again, removes its own object and
    // returns before it gathers builders or adds a listener.
    if (ImmersiveAdController* current = Instance(); current && current != this) {
        engine::Destroy(gameObject());
        return;
    }
    SingleInstance<ImmersiveAdController>::Claim(this);
    engine::DontDestroyOnLoad(gameObject());
    for (ImmersiveAdBuilder* builder : gameObject()->GetComponentsInChildren<ImmersiveAdBuilder>(true))
        immersiveAdBuilders.emplace_back(builder);
    engine::Ref<ImmersiveAdController> self(this);
    adMobListener_ = MyAdManager::AdMobInitialized.AddListener([self] {
        if (ImmersiveAdController* c = self.tryGet()) c->OnAdMobInitialized();
    });
    // The start may have come before this listener: it was raised once and will not come again.
    if (MyAdManager::IsAdMobInitialized()) OnAdMobInitialized();
}

void ImmersiveAdController::OnDestroy() {
    // A duplicate destroyed in Awake also gets here; the test keeps it from clearing the instance
    // that belongs to the surviving controller.
    if (SingleInstance<ImmersiveAdController>::Is(this)) {
        MyAdManager::AdMobInitialized.RemoveListener(adMobListener_);
        SingleInstance<ImmersiveAdController>::Clear();
    }
}

void ImmersiveAdController::OnAdMobInitialized() {
    // Both the listener and the direct check in Awake can lead here. initializing_ covers the time
    // between the request and the SDK's callback, when the public flag is still false, so
    // Initialize is called once.
    if (initializing_ || ImmersiveInGameDisplayAdInitialized) return;
    initializing_ = true;
    engine::Ref<ImmersiveAdController> self(this);
    kit::ZelvoInGameDisplayAds::Initialize([self] {
        if (ImmersiveAdController* c = self.tryGet()) c->OnFeatureInitialized();
    });
}

void ImmersiveAdController::OnFeatureInitialized() {
    // Ad places wait on this flag. It says that the feature has started, not that an ad is loaded:
    // the builders only begin loading below.
    ImmersiveInGameDisplayAdInitialized = true;
    for (const auto& ref : immersiveAdBuilders)
        if (ImmersiveAdBuilder* builder = ref.tryGet()) builder->BuildImmersiveAd(false);
    engine::Log::Info("*****ImmersiveInGameDisplayAd Initialized");
}

// Order in the list decides between several matches, and builders that no longer exist are
// skipped. The result may have no ad ready, so callers must check that themselves.
ImmersiveAdBuilder* ImmersiveAdController::FirstOf(kit::InGameAdType kind, ImmersiveAdPlacement placement) const {
    for (const auto& ref : immersiveAdBuilders) {
        ImmersiveAdBuilder* builder = ref.tryGet();
        if (builder && builder->immersiveInGameAdType == kind && builder->AdPlacementType == placement) return builder;
    }
    return nullptr;
}

ImmersiveAdBuilder* ImmersiveAdController::GetAvailableImmersiveAdBuilder3D(ImmersiveAdPlacement placement) const {
    return FirstOf(kit::InGameAdType::Display3D, placement);
}

ImmersiveAdBuilder* ImmersiveAdController::GetAvailableImmersiveAdBuilderOnCanvas(ImmersiveAdPlacement placement) const {
    return FirstOf(kit::InGameAdType::DisplayCanvas, placement);
}

void ImmersiveAdController::ResetForTests() { SingleInstance<ImmersiveAdController>::Clear(); }

}  // namespace game

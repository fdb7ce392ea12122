#pragma once
// The persistent owner of the immersive ad builders (its children): once the ad SDK has started
// it starts the SDK's in-game display ads and has every builder load an ad ahead of the places
// that show them. The SDK may have started before this controller exists (the ad service starts
// on its own schedule), so it looks at the started state as well as listening for the start.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/scene/TypeRegistry.h"
#include "game/services/ImmersiveAdTypes.h"

namespace game {

class ImmersiveAdBuilder;

class ImmersiveAdController : public engine::Behaviour {
public:
    static ImmersiveAdController* Instance();

    std::vector<engine::Ref<ImmersiveAdBuilder>> immersiveAdBuilders;
    bool ImmersiveInGameDisplayAdInitialized = false;

    // The first builder of the kind serving the placement, else null.
    virtual ImmersiveAdBuilder* GetAvailableImmersiveAdBuilder3D(ImmersiveAdPlacement adPlacementType) const;
    virtual ImmersiveAdBuilder* GetAvailableImmersiveAdBuilderOnCanvas(ImmersiveAdPlacement adPlacementType) const;

    void Awake() override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<ImmersiveAdController>& t);
    static void ResetForTests();

private:
    ImmersiveAdBuilder* FirstOf(kit::InGameAdType kind, ImmersiveAdPlacement placement) const;
    void OnAdMobInitialized();
    void OnFeatureInitialized();

    int adMobListener_ = 0;
    bool initializing_ = false;
};

}  // namespace game

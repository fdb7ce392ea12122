#pragma once
// A spot in a scene that shows the ready immersive ad of its placement's builder, and a static
// cross-promotion picture until then (or for good, when no builder or no ad is there). It asks
// once each time it is enabled; when it goes away the ad it showed is destroyed and its builder
// loads a fresh one for the next time. The 3D and canvas kinds differ only in the builders they
// ask for, how the ad is positioned, and that a canvas place hides itself when the ad type is
// switched off.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "game/services/ImmersiveAdTypes.h"

namespace game {

class ImmersiveAdBuilder;

struct ImmersiveAdPlaceUnitFeature {
    engine::Ref<engine::GameObject> UnitAdHolder;  // shown for this ad shape
    engine::Ref<engine::Transform> UnitAdParent;   // the ad goes under it
    static void Describe(engine::TypeBuilder<ImmersiveAdPlaceUnitFeature>& t);
};

class ImmersiveAdPlace : public engine::Behaviour {
public:
    ImmersiveAdPlaceUnitFeature immersiveAdPlace1x1, immersiveAdPlace6x5;
    engine::Ref<engine::GameObject> staticCrossPromoHolder;
    engine::Ref<engine::GameObject> immersiveAdHolder;
    ImmersiveAdPlacement requestingImmersiveAdPlacement = ImmersiveAdPlacement::AdPlaceMap1;
    engine::Ref<ImmersiveAdBuilder> adBuilder;
    engine::Ref<engine::Transform> ImmersiveAdParent;

    void OnEnable() override;
    void OnDisable() override;
    virtual engine::Routine RequestImmersiveAdCor();
    virtual void RequestImmersiveAd();
    virtual void EnableImmersiveAdFrame();
    virtual void EnableCrossPromo();

    static void Describe(engine::TypeBuilder<ImmersiveAdPlace>& t);

protected:
    virtual bool IsCanvasKind() const = 0;
};

class ImmersiveAdPlace3D : public ImmersiveAdPlace {
public:
    static void Describe(engine::TypeBuilder<ImmersiveAdPlace3D>& t);

protected:
    bool IsCanvasKind() const override { return false; }
};

class ImmersiveAdPlaceOnCanvas : public ImmersiveAdPlace {
public:
    static void Describe(engine::TypeBuilder<ImmersiveAdPlaceOnCanvas>& t);

protected:
    bool IsCanvasKind() const override { return true; }
};

}  // namespace game

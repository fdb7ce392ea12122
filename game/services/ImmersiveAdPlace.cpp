/*
 * Puts a builder's ad into a scene spot, or shows the cross-promotion picture in its stead.
 * Enabling starts a coroutine that shows the picture, waits for the controller's started flag and
 * then calls RequestImmersiveAd once. That call picks the builder, sets up the holder for its ad
 * shape and moves the ad under this place. adBuilder remembers the choice so that OnDisable can
 * have the ad replaced.
 */
#include "game/services/ImmersiveAdPlace.h"

#include "engine/core/RectTransform.h"
#include "engine/math/Quaternion.h"
#include "game/services/ImmersiveAdBuilder.h"
#include "game/services/ImmersiveAdController.h"
#include "kit/ads/AdBlockHelper.h"

namespace game {

// Only the two concrete kinds are registered; ImmersiveAdPlace leaves IsCanvasKind pure virtual
// and cannot be created itself.
ENGINE_REGISTER_COMPONENT(ImmersiveAdPlace3D);
ENGINE_REGISTER_COMPONENT(ImmersiveAdPlaceOnCanvas);

void ImmersiveAdPlaceUnitFeature::Describe(engine::TypeBuilder<ImmersiveAdPlaceUnitFeature>& t) {
    t.Field("UnitAdHolder", &ImmersiveAdPlaceUnitFeature::UnitAdHolder).Field("UnitAdParent", &ImmersiveAdPlaceUnitFeature::UnitAdParent);
}

void ImmersiveAdPlace::Describe(engine::TypeBuilder<ImmersiveAdPlace>& t) {
    t.Field("immersiveAdPlace1x1", &ImmersiveAdPlace::immersiveAdPlace1x1)
        .Field("immersiveAdPlace6x5", &ImmersiveAdPlace::immersiveAdPlace6x5)
        .Field("staticCrossPromoHolder", &ImmersiveAdPlace::staticCrossPromoHolder)
        .Field("immersiveAdHolder", &ImmersiveAdPlace::immersiveAdHolder)
        .Field("requestingImmersiveAdPlacement", &ImmersiveAdPlace::requestingImmersiveAdPlacement)
        .Field("ImmersiveAdParent", &ImmersiveAdPlace::ImmersiveAdParent);
}
void ImmersiveAdPlace3D::Describe(engine::TypeBuilder<ImmersiveAdPlace3D>& t) { t.Base<ImmersiveAdPlace>(); }
void ImmersiveAdPlaceOnCanvas::Describe(engine::TypeBuilder<ImmersiveAdPlaceOnCanvas>& t) { t.Base<ImmersiveAdPlace>(); }

namespace {

// A reference with no object behind it is skipped, so a place can do without some of its holders.
void SetShown(const engine::Ref<engine::GameObject>& element, bool shown) {
    if (engine::GameObject* e = element.tryGet()) e->SetActive(shown);
}

}  // namespace

void ImmersiveAdPlace::OnEnable() { StartCoroutine(RequestImmersiveAdCor()); }

engine::Routine ImmersiveAdPlace::RequestImmersiveAdCor() {
    if (IsCanvasKind() && kit::AdBlockHelper::IsAdTypeBlocked("immersiveads", "all", 0)) {
        gameObject()->SetActive(false);
        co_return;
    }
    // Comes before the wait, so the spot is filled however long the SDK takes to start.
    EnableCrossPromo();
    auto initialized = [] {
        // Looked up anew at each check, because the controller may come into being after this
        // place.
        ImmersiveAdController* controller = ImmersiveAdController::Instance();
        return controller && controller->ImmersiveInGameDisplayAdInitialized;
    };
    co_await engine::WaitUntil(initialized);
    RequestImmersiveAd();
}

void ImmersiveAdPlace::RequestImmersiveAd() {
    ImmersiveAdController* controller = ImmersiveAdController::Instance();
    ImmersiveAdBuilder* builder = nullptr;
    if (controller)
        builder = IsCanvasKind() ? controller->GetAvailableImmersiveAdBuilderOnCanvas(requestingImmersiveAdPlacement)
                                 : controller->GetAvailableImmersiveAdBuilder3D(requestingImmersiveAdPlacement);
    // Stored even when null, so a builder from an earlier enable is not refreshed by OnDisable.
    adBuilder = builder;
    if (!builder) {
        EnableCrossPromo();
        return;
    }
    // The holder is chosen before the ad's readiness is known. A builder whose ratio is None
    // changes neither holder and leaves ImmersiveAdParent as it was.
    if (builder->AspectRatio() == ImmersiveAdAspectRatio::SixByFive) {
        SetShown(immersiveAdPlace1x1.UnitAdHolder, false);
        SetShown(immersiveAdPlace6x5.UnitAdHolder, true);
        ImmersiveAdParent = immersiveAdPlace6x5.UnitAdParent;
    } else if (builder->AspectRatio() == ImmersiveAdAspectRatio::OneByOne) {
        SetShown(immersiveAdPlace6x5.UnitAdHolder, false);
        SetShown(immersiveAdPlace1x1.UnitAdHolder, true);
        ImmersiveAdParent = immersiveAdPlace1x1.UnitAdParent;
    }
    if (!builder->IsAdReadyToShow || !builder->InGameAd()) {
        EnableCrossPromo();
        return;
    }
    builder->ShowAd();
    EnableImmersiveAdFrame();
    engine::Transform* parent = ImmersiveAdParent.tryGet();
    // Without a parent for this shape the ad goes directly under the place.
    if (!parent) parent = transform();
    const auto& ad = builder->InGameAd();
    // Reparenting takes the ad from its builder's transform, so the position, rotation and scale
    // are set again relative to the new parent. The rotation the builder gave it is replaced by
    // zero here.
    ad->SetParent(parent);
    if (IsCanvasKind()) ad->SetAnchoredPosition3D({0, 0, 0});
    else ad->SetLocalPosition({0, 0, 0});
    ad->SetLocalRotation({0, 0, 0});
    ad->SetLocalScale(1);
}

void ImmersiveAdPlace::EnableImmersiveAdFrame() {
    SetShown(staticCrossPromoHolder, false);
    SetShown(immersiveAdHolder, true);
}

void ImmersiveAdPlace::EnableCrossPromo() {
    SetShown(staticCrossPromoHolder, true);
    SetShown(immersiveAdHolder, false);
}

void ImmersiveAdPlace::OnDisable() {
    ImmersiveAdBuilder* builder = adBuilder.tryGet();
    // BuildImmersiveAd destroys the held ad, now under this place, before it requests another.
    // Without a ready ad nothing is called, so a load or retry in progress is not restarted.
    if (builder && builder->IsAdReadyToShow) builder->BuildImmersiveAd(false);
}

}  // namespace game

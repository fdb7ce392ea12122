/*
 * Checks the rings only when one is released, not while it turns. Start hooks each ring's button,
 * and a release leads to TrySnapAndWin, which reads the middle ring's angle, tweens the outer
 * rings to it, locks all three and wins. The over flag lets this happen once.
 */
#include "game/families/wizard/Radial_1.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/toolkit/ButtonTrigger.h"
#include "game/core/toolkit/RotateableItem.h"
#include "game/families/wizard/WizardPuzzleRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void Radial_1::Describe(engine::TypeBuilder<Radial_1>& t) {
    t.Base<LevelBase>()
        .Field("rotateAudio", &Radial_1::rotateAudio)
        .Field("connect", &Radial_1::connect)
        .Field("ring1", &Radial_1::ring1)
        .Field("ring2", &Radial_1::ring2)
        .Field("ring3", &Radial_1::ring3)
        .Field("threshold", &Radial_1::threshold)
        .Field("snapDuration", &Radial_1::snapDuration);
}
ENGINE_REGISTER_COMPONENT(Radial_1);

void Radial_1::Start() {
    HookRing(ring1, "ring1");
    HookRing(ring2, "ring2");
    HookRing(ring3, "ring3");
}

void Radial_1::HookRing(const engine::Ref<engine::Transform>& ring, const char* field) {
    auto* button = levels::Need<ButtonTrigger>(*this, ring, field);
    if (!button) return;
    engine::Ref<Radial_1> self(this);
    // The press sound is hooked only if a clip is set at the start; the release check is hooked
    // either way.
    if (rotateAudio)
        button->onPress.AddListener([self] {
            if (self) Sfx(self->rotateAudio);
        });
    button->onRelease.AddListener([self] {
        if (self) self->TrySnapAndWin();
    });
}

// Comparing directions instead of raw angles avoids the jump at 360: rings at 355 and 3 degrees
// are 8 apart. The result has no sign, so the order of the two rings does not matter.
float Radial_1::ScreenAngle(const engine::Transform* a, const engine::Transform* b) {
    engine::Vector3 ra = a->right(), rb = b->right();
    return engine::Vector2::Angle({ra.x, ra.y}, {rb.x, rb.y});
}

bool Radial_1::IsAligned() const {
    // Only neighbours are compared, so the outer rings may differ by almost twice the threshold:
    // with 10, rings at 0, 9 and 18 degrees pass.
    return ScreenAngle(ring1.get(), ring2.get()) < threshold && ScreenAngle(ring2.get(), ring3.get()) < threshold;
}

void Radial_1::TrySnapAndWin() {
    if (over || !IsAligned()) return;
    over = true;
    float target = ring2->localEulerAngles().z;
    SnapRingTo(ring1.get(), target);
    SnapRingTo(ring3.get(), target);
    LockRing(ring1.get());
    LockRing(ring2.get());
    LockRing(ring3.get());
    Sfx(connect);
    Win(1, nullptr);
}

// The short way round: 355 to 3 turns forward by 8, not back by 352.
void Radial_1::SnapRingTo(engine::Transform* ring, float targetZ) {
    float current = ring->localEulerAngles().z;
    float delta = engine::Mathf::Repeat(targetZ - current, 360);
    // From 3 to 355 the difference is 352, which becomes -8; the ring ends at -5, the same
    // direction as 355.
    if (delta > 180) delta -= 360;
    engine::DOLocalRotate(ring, {0, 0, current + delta}, snapDuration).SetEase(engine::Ease::OutBack).SetId(this);
}

// Stops both the turning and the button; a ring lacking either component is locked by the other
// alone.
void Radial_1::LockRing(engine::Transform* ring) {
    if (auto* turn = ring->GetComponent<RotateableItem>()) turn->setEnabled(false);
    if (auto* button = ring->GetComponent<ButtonTrigger>()) button->interactable = false;
}

engine::Task<bool> Radial_1::GetHelp() { return wizard::WinThroughHelp(over); }

}  // namespace game

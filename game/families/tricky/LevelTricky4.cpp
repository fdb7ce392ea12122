/*
 * Stretches the arm to the dragged hand every frame and waits for the hand to touch an uncovered
 * sun. `Touch` filters the contacts and fixes the hand in place, then `Reach` swaps in the long
 * arm and `Burn` fades the monster and wins. Dragging the cloud starts `Hint`, which stays quiet
 * once the hand has been grabbed. `GetHelp` slides the cloud away and enters at `Reach`, with no
 * contact needed.
 */
#include "game/families/tricky/LevelTricky4.h"

#include <cmath>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/families/tricky/TrickyRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void LevelTricky4::Describe(engine::TypeBuilder<LevelTricky4>& t) {
    t.Base<LevelBase>()
        .Field("monsterSound", &LevelTricky4::monsterSound)
        .Field("appear", &LevelTricky4::appear)
        .Field("appearUzun", &LevelTricky4::appearUzun)
        .Field("mumyaNo", &LevelTricky4::mumyaNo)
        .Field("hand", &LevelTricky4::hand)
        .Field("handBtn", &LevelTricky4::handBtn)
        .Field("finger", &LevelTricky4::finger)
        .Field("monsterFaces", &LevelTricky4::monsterFaces)
        .Field("cloudCol", &LevelTricky4::cloudCol)
        .Field("cloudDI", &LevelTricky4::cloudDI)
        .Field("monsterImages", &LevelTricky4::monsterImages)
        .Field("longHand", &LevelTricky4::longHand)
        .Field("lioras", &LevelTricky4::lioras);
}
ENGINE_REGISTER_COMPONENT(LevelTricky4);

void LevelTricky4::Start() {
    Sfx(monsterSound);
    engine::Ref<LevelTricky4> self(this);
    handBtn->GetComponent<DraggableItem>()->DragStartedEvent.AddListener([self] {
        if (!self) return;
        Sfx(self->appearUzun);
        // Never reset, so a single grab silences the remaining shakes of `Hint`.
        self->handDragged = true;
    });
    handBtn->GetComponent<TriggerEmitter>()->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Touch(other);
    });
    cloudDI->DragStartedEvent.AddListener([self] {
        if (self) engine::Forget(Hint(self), "LevelTricky4 hint");
    });
}

// Runs after the frame's updates, so the arm follows where the hand ended up. With the arm at (0,
// 0) and the hand at (300, 400), `d` is (-300, -400): the angle is about -127 degrees and the
// width 500. The angle points from the hand back to the arm's root; the height is kept.
void LevelTricky4::LateUpdate() {
    engine::Vector2 from = handBtn->anchoredPosition(), to = hand->anchoredPosition();
    engine::Vector2 d = to - from;
    hand->setLocalEulerAngles(engine::Vector3(0, 0, std::atan2(d.y, d.x) * 180 / 3.14159265f));
    hand->setSizeDelta(engine::Vector2(d.magnitude(), hand->sizeDelta().y));
}

void LevelTricky4::Touch(engine::Collider2D* other) {
    if (!levels::Named(other, "sun")) return;
    engine::Vector3 sun = other->transform()->position();
    // While the cloud's box still holds the sun's position, the contact is ignored.
    if (tricky::InsideBox(cloudCol, sun)) return;
    handBtn->GetComponent<DraggableItem>()->Disable();
    handBtn->setPosition(sun);
    // Shifts the hand so that the finger, not the hand's own origin, lies on the sun. If the
    // finger moves with the hand and sits 20 to its right, a sun at x 100 first puts it at 120;
    // the shift of -20 leaves the hand at 80 and the finger at 100.
    handBtn->setPosition(handBtn->position() + (sun - finger->position()));
    Reach();
}

// The hand on the sun: the monster's arm reaches it and burns.
void LevelTricky4::Reach() {
    handLocked = true;
    AudioManager::PlaySnap();
    ExtensionMethods::ReplaceWith(monsterFaces.at(0), monsterFaces.at(1));
    hand->gameObject()->SetActive(false);
    longHand->SetActive(true);
    engine::Ref<LevelTricky4> self(this);
    ExtensionMethods::WaitAndDo(self, 0.5f, [self] { self->Burn(); });
}

engine::Task<> LevelTricky4::Hint(engine::Ref<LevelTricky4> self) {
    Sfx(self->appear);
    for (int wait : {10000, 3000, 3000}) {
        co_await engine::Delay(wait);
        if (!self) co_return;
        // Tested after every wait, so a grab between two shakes still cancels the later ones.
        if (!self->handDragged) engine::DOShakePosition(self->hand, 1, 15, 10, 90, false, true);
    }
}

void LevelTricky4::Burn() {
    Sfx(mumyaNo);
    // Red with zero alpha: the images redden as they fade out. The fade lasts as long as the wait
    // below, so Liora's swap comes when they are gone.
    for (auto& image : monsterImages) engine::DOColor(image, engine::Color(1, 0, 0, 0), 1.5f);
    engine::Ref<LevelTricky4> self(this);
    ExtensionMethods::WaitAndDo(self, 1.5f, [self] {
        ExtensionMethods::ReplaceWith(self->lioras.at(0), self->lioras.at(1));
        self->Win(1, nullptr);
    });
}

engine::Task<bool> LevelTricky4::GetHelp() {
    Sfx(appear);
    engine::DOMoveX(cloudCol->transform(), 500, 1).SetRelative();
    engine::Ref<LevelTricky4> self(this);
    // Timed to the end of the cloud's 1 s slide.
    ExtensionMethods::WaitAndDo(self, 1, [self] { self->Reach(); });
    return engine::FromResult(true);
}

}  // namespace game

/*
 * Checks each frame whether the loose eyes have reached the target area and swaps each one that
 * has for its placed counterpart. Once both are in, `Wake` runs a single time and wins the level.
 * `GetHelp` only moves the eyes and relies on `Update` to notice them, so the ending is the same
 * as for a player's drag.
 */
#include "game/families/tricky/LevelTricky3.h"

#include "engine/tween/TransformTweens.h"
#include "game/families/tricky/TrickyRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void LevelTricky3::Describe(engine::TypeBuilder<LevelTricky3>& t) {
    t.Base<LevelBase>()
        .Field("yerlestirme", &LevelTricky3::yerlestirme)
        .Field("slidingDoor", &LevelTricky3::slidingDoor)
        .Field("pickup", &LevelTricky3::pickup)
        .Field("trigCollider", &LevelTricky3::trigCollider)
        .Field("eye1", &LevelTricky3::eye1)
        .Field("eye2", &LevelTricky3::eye2)
        .Field("eyesOnMummy", &LevelTricky3::eyesOnMummy)
        .Field("hand1", &LevelTricky3::hand1)
        .Field("hand2", &LevelTricky3::hand2)
        .Field("eye1Placed", &LevelTricky3::eye1Placed)
        .Field("eye2Placed", &LevelTricky3::eye2Placed);
}
ENGINE_REGISTER_COMPONENT(LevelTricky3);

void LevelTricky3::Start() {
    engine::Ref<LevelTricky3> self(this);
    for (auto* eye : {&eye1, &eye2})
        (*eye)->DragStartedEvent.AddListener([self] {
            if (self) Sfx(self->pickup);
        });
}

// `inBounds` is the caller's flag for this eye and is never cleared here. Once set, the box is not
// tested again, so the swap and its sound happen once and the answer stays true.
bool LevelTricky3::Place(const engine::Ref<DraggableItem>& eye, const engine::Ref<engine::Transform>& placed,
                         bool& inBounds) {
    if (inBounds || !tricky::InsideBox(trigCollider, eye->transform()->position())) return inBounds;
    inBounds = true;
    ExtensionMethods::ReplaceWith(eye->gameObject(), placed->gameObject());
    Sfx(yerlestirme);
    return true;
}

void LevelTricky3::Update() {
    if (done) return;
    // Both results are stored before they are combined. Joining the calls with `&&` would leave
    // the second eye unchecked until the first was in place, forcing an order on the player.
    bool first = Place(eye1, eye1Placed, eye1Inbounds);
    bool second = Place(eye2, eye2Placed, eye2InBounds);
    if (first && second) Wake();
}

void LevelTricky3::Wake() {
    // Set first, so `Update` returns early from the next frame on and the win is not repeated.
    done = true;
    Sfx(yerlestirme);
    eye1->gameObject()->SetActive(false);
    eye2->gameObject()->SetActive(false);
    eyesOnMummy->SetActive(true);
    ExtensionMethods::Play(slidingDoor, 0.1f);
    engine::DORotate(hand1, engine::Vector3(0, 0, -88), 1.5f);
    engine::DORotate(hand2, engine::Vector3(0, 180, 0), 1.5f);
    Win(1, nullptr);
}

engine::Task<bool> LevelTricky3::GetHelp() { return Help(this); }

engine::Task<bool> LevelTricky3::Help(engine::Ref<LevelTricky3> self) {
    // The eyes go one after the other, 1 s each; the level may be gone after either wait, so it is
    // tested before further use.
    co_await engine::DOMove(self->eye1->transform(), self->trigCollider->transform()->position(), 1);
    if (!self) co_return false;
    co_await engine::DOMove(self->eye2->transform(), self->trigCollider->transform()->position(), 1);
    co_return static_cast<bool>(self);
}

}  // namespace game

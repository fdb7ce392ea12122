/*
 * Takes the wood through three one-way flags: cut, taken and used. Start ties the knife's trigger,
 * the wood's button and the inventory item's trigger to Cut, Take and Place. Help tests the same
 * flags in the same order and plays the first open step with the same DropWood, Take and Place, so
 * it can carry on from wherever the player stopped. Place ends the level with a delayed win.
 */
#include "game/levels/Level30/Level30.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/Inventory.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using Face = LioraAnim::AnimFace;

using levels::DragOf;

// The walk is relative and speed based, so it would last 5000 / 200 = 25 s; Liora is still walking
// when the win's delay of 5 has passed.
constexpr float kWalkOffDistance = 5000;
constexpr float kWalkOffSpeed = 200;

}  // namespace

void Level30::Describe(engine::TypeBuilder<Level30>& t) {
    t.Base<LevelBase>()
        .Field("boing", &Level30::boing)
        .Field("knifeCutting", &Level30::knifeCutting)
        .Field("text1", &Level30::text1)
        .Field("knifeD", &Level30::knifeD)
        .Field("wood", &Level30::wood)
        .Field("woodTarget", &Level30::woodTarget)
        .Field("woodD", &Level30::woodD)
        .Field("plant", &Level30::plant)
        .Field("plant2", &Level30::plant2)
        .Field("liora", &Level30::liora);
}
ENGINE_REGISTER_COMPONENT(Level30);

void Level30::Start() {
    LioraAnim::Talk(2, Face::korkma);
    engine::Forget(text1->Play(), "Level30 text");

    engine::Ref<Level30> self(this);
    ExtensionMethods::PlayActionWhileHolding(DragOf(knifeD));
    knifeD->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        // The object's name decides what can be cut, so renaming "wood" in the scene would stop
        // the knife from working.
        if (!self || !other || other->gameObject()->name() != "wood") return;
        engine::Forget(Cut(self, engine::Ref<engine::Collider2D>(other)), "Level30 cut");
    });
    wood->onPress.AddListener([self] {
        if (self) self->Take();
    });
    ExtensionMethods::PlayActionWhileHolding(DragOf(woodD));
    woodD->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && other && other->gameObject()->name() == "trig") self->Place();
    });
}

// The wood's collider goes off at once, so a second contact cannot come.
engine::Task<> Level30::Cut(engine::Ref<Level30> self, engine::Ref<engine::Collider2D> woodCollider) {
    levels::Sfx(self->knifeCutting);
    self->isWoodCutten_ = true;
    woodCollider->setEnabled(false);
    self->EndKnifeDrag();
    co_await DropWood(self);
}

// The cut wood falls to its place and can then be picked up.
engine::Task<> Level30::DropWood(engine::Ref<Level30> self) {
    co_await engine::DOAnchorPos(self->wood->gameObject()->rectTransform(), self->woodTarget->anchoredPosition(), 1)
        .SetEase(engine::Ease::InQuad);
    if (!self) co_return;
    AudioManager::PlaySnap();
    // Enabled only after the 1 s fall, so the wood cannot be tapped in mid-air.
    self->wood->interactable = true;
}

// Ends the drag as if the pointer had been lifted. Help calls it too, since the player may be
// holding the knife at that moment.
void Level30::EndKnifeDrag() {
    if (auto drag = DragOf(knifeD)) drag->OnPointerUp();
}

void Level30::Take() {
    LioraAnim::Action();
    AudioManager::PlaySnap();
    wood->gameObject()->SetActive(false);
    if (Inventory::cur) Inventory::cur->EnableItem(woodD->gameObject());
    isWoodTaken_ = true;
}

// Acts once: the player's drop and the help's step may both reach it.
void Level30::Place() {
    if (isWoodUsed_) return;
    LioraAnim::PlayFace_(Face::kahkaha);
    isWoodUsed_ = true;
    // Hidden where it is; it stays in its slot.
    woodD->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(plant, plant2);
    levels::Sfx(boing);

    // The delay leaves 1 s for the laugh. Walk is called from OnStart so that the walking
    // animation begins together with the movement, not before it.
    engine::DOAnchorPosX(liora, kWalkOffDistance, kWalkOffSpeed)
        .SetRelative()
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetDelay(1)
        .OnStart([] { LioraAnim::Walk(); });
    Win(5, nullptr);
}

engine::Task<bool> Level30::GetHelp() { return Help(this); }

// Plays one step per call and returns true for it; false means that all three flags are set and
// nothing is left to do.
engine::Task<bool> Level30::Help(engine::Ref<Level30> self) {
    if (!self->isWoodCutten_) {
        LioraAnim::Action();
        self->isWoodCutten_ = true;
        // Cut is handed the collider by the contact; here it has to be looked up. Turning it off
        // keeps a later touch of the knife from cutting the wood again.
        if (auto* collider = self->wood->GetComponent<engine::Collider2D>()) collider->setEnabled(false);
        self->EndKnifeDrag();
        levels::Sfx(self->knifeCutting);
        co_await DropWood(self);
        co_return true;
    }
    if (!self->isWoodTaken_) {
        self->Take();
        co_return true;
    }
    if (!self->isWoodUsed_) {
        LioraAnim::Action();
        self->Place();
        co_return true;
    }
    co_return false;
}

}  // namespace game

/*
 * Plays a short opening, then lets two pieces be collected, joined into an axe and used on the
 * tree. Start runs Opening, which calls Subscribe only near its end, so the listeners for taps and
 * contacts are not there before the talk is over. Combine and Chop serve both the player's
 * contacts and the help. Opening and Chop test self after each wait, because the level can be gone
 * by the time they resume.
 */
#include "game/levels/Level21/Level21.h"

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

using levels::Sfx;
using levels::Show;
using levels::ObjectOf;
using levels::Shown;
using levels::DragOf;
using levels::ToBar;
using levels::FromBarEndingDrag;

}  // namespace

void Level21::Describe(engine::TypeBuilder<Level21>& t) {
    t.Base<LevelBase>()
        .Field("crash", &Level21::crash)
        .Field("axeAud", &Level21::axeAud)
        .Field("axeWhoosh", &Level21::axeWhoosh)
        .Field("text1", &Level21::text1)
        .Field("text2", &Level21::text2)
        .Field("wood", &Level21::wood)
        .Field("metal", &Level21::metal)
        .Field("woodD", &Level21::woodD)
        .Field("metalD", &Level21::metalD)
        .Field("axeD", &Level21::axeD)
        .Field("axeAnim", &Level21::axeAnim)
        .Field("guy", &Level21::guy)
        .Field("guy2", &Level21::guy2)
        .Field("tree1", &Level21::tree1)
        .Field("treeBot", &Level21::treeBot)
        .Field("treeTop", &Level21::treeTop);
}
ENGINE_REGISTER_COMPONENT(Level21);

void Level21::Start() { engine::Forget(Opening(this), "Level21 opening"); }

engine::Task<> Level21::Opening(engine::Ref<Level21> self) {
    co_await self->text1->Play();
    if (!self) co_return;
    co_await ExtensionMethods::WaitAsync(self.get(), 1.5f);
    if (!self) co_return;
    LioraAnim::Talk();
    co_await self->text2->Play();
    if (!self) co_return;
    LioraAnim::StopTalking();
    co_await ExtensionMethods::WaitAsync(self.get(), 2);
    if (!self) co_return;
    self->Subscribe();
    self->isOpeningOver_ = true;
}

void Level21::Subscribe() {
    engine::Ref<Level21> self(this);
    ExtensionMethods::SendInventoryOnPress(wood, ObjectOf(woodD));
    ExtensionMethods::SendInventoryOnPress(metal, ObjectOf(metalD));
    ExtensionMethods::PlayPickupOnDragStart(metalD);
    metalD->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnMetalContact(other);
    });
    ExtensionMethods::PlayPickupOnDragStart(axeD);
    ExtensionMethods::PlayActionWhileHolding(DragOf(axeD));
    axeD->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnAxeContact(other);
    });
}

// Only the metal listens for the join, and it accepts only the object named by kWoodItemName, so
// other things brushing against it change nothing.
void Level21::OnMetalContact(engine::Collider2D* other) {
    // A second contact reported in the same step finds the metal already gone.
    if (!other || other->gameObject()->name() != kWoodItemName || !Shown(metalD)) return;
    Combine();
}

// The metal can still be held when it touches the wood, so both pieces leave the bar by the call
// that also ends a drag.
void Level21::Combine() {
    AudioManager::PlaySnap();
    FromBarEndingDrag(woodD);
    FromBarEndingDrag(metalD);
    ToBar(axeD);
}

// No name is tested here: the first collider the axe meets starts the chop.
void Level21::OnAxeContact(engine::Collider2D* other) {
    if (!other || isChopping_) return;
    engine::Forget(Chop(this, false), "Level21 chop");
}

engine::Task<> Level21::Chop(engine::Ref<Level21> self, bool fromHelp) {
    // Must come before the first wait: a contact or a help call during the animation finds it set
    // and starts no second chop. It is not cleared again.
    self->isChopping_ = true;
    if (fromHelp) LioraAnim::Action();
    FromBarEndingDrag(self->axeD);
    self->axeAnim->gameObject()->SetActive(true);
    Sfx(self->axeWhoosh);
    co_await self->axeAnim->PlayAsync();
    if (!self) co_return;

    Sfx(self->axeAud);
    Show(self->tree1, false);
    Show(self->treeBot, true);
    self->treeTop->gameObject()->SetActive(true);
    // The top turns for 1 s but only 0.6 s are waited, so the crash and the man's change come
    // while it is still falling.
    engine::DOLocalRotate(self->treeTop, engine::Vector3(0, 0, 60), 1);
    co_await ExtensionMethods::WaitAsync(self.get(), 0.6f);
    if (!self) co_return;

    LioraAnim::PlayFace_(Face::kahkaha);
    Sfx(self->crash);
    ExtensionMethods::ReplaceWith(self->guy, self->guy2);
    self->Win(1.5f, nullptr);
}

void Level21::TakeForHelp(const engine::Ref<ButtonExtended>& piece, const engine::Ref<TriggerEmitter>& item) {
    LioraAnim::Action();
    AudioManager::PlaySnap();
    piece->gameObject()->SetActive(false);
    ToBar(item);
}

engine::Task<bool> Level21::GetHelp() { return Help(this); }

// Finds the first step still open from what is shown, so it works after a mix of player moves and
// help. From the start it takes four calls: wood, metal, joining, chop. False means that the level
// is over or that no step could be started.
engine::Task<bool> Level21::Help(engine::Ref<Level21> self) {
    if (self->over) co_return false;
    if (Shown(self->wood)) {
        self->TakeForHelp(self->wood, self->woodD);
        co_return true;
    }
    if (Shown(self->metal)) {
        self->TakeForHelp(self->metal, self->metalD);
        co_return true;
    }
    if (Shown(self->woodD) && Shown(self->metalD) && !Shown(self->axeD)) {
        self->Combine();
        co_return true;
    }
    // A chop already under way ends the level by itself.
    if (Shown(self->tree1) && !self->isChopping_) {
        co_await Chop(self, true);
        // False if the level was destroyed while the chop was running.
        co_return static_cast<bool>(self);
    }
    co_return false;
}

}  // namespace game

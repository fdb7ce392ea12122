/*
 * Drives a chain of item puzzles across two screens, with each finished step recorded in a flag.
 * Button presses and drag triggers start the steps, and Help runs the same step methods for the
 * first flag still unset, panning to the right screen first when needed. The longer steps are
 * coroutines that hold a reference to the level and test it after each wait, since the level may
 * be gone by then. Unbolt leads to OpenLid, which brings out the key, and FreeTheDog ends in the
 * win.
 */
#include "game/levels/Level48/Level48.h"

#include <memory>

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/core/util/TweenHelpers.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/WideScene.h"
#include "game/meta/PetUnlocks.h"

namespace game {
namespace {

using levels::Shown;

// Gives null both for an unset key and for a key without a button, so the caller needs one test.
ButtonExtended* KeyButton(const engine::Ref<engine::RectTransform>& key) {
    return key ? key->GetComponent<ButtonExtended>() : nullptr;
}

}  // namespace

void Level48::Describe(engine::TypeBuilder<Level48>& t) {
    t.Base<LevelBase>()
        .Field("bounce", &Level48::bounce)
        .Field("dogBarking", &Level48::dogBarking)
        .Field("disappearSpiral", &Level48::disappearSpiral)
        .Field("wrenchAudio", &Level48::wrenchAudio)
        .Field("text1", &Level48::text1)
        .Field("text2", &Level48::text2)
        .Field("arrowRight", &Level48::arrowRight)
        .Field("arrowLeft", &Level48::arrowLeft)
        .Field("scene", &Level48::scene)
        .Field("firstRight", &Level48::firstRight)
        .Field("wrench", &Level48::wrench)
        .Field("wrenchD", &Level48::wrenchD)
        .Field("wrenchAnimL", &Level48::wrenchAnimL)
        .Field("wrenchAnimR", &Level48::wrenchAnimR)
        .Field("lid", &Level48::lid)
        .Field("boltL", &Level48::boltL)
        .Field("boltR", &Level48::boltR)
        .Field("lid2", &Level48::lid2)
        .Field("ast", &Level48::ast)
        .Field("key", &Level48::key)
        .Field("keyTarget", &Level48::keyTarget)
        .Field("keyD", &Level48::keyD)
        .Field("door1", &Level48::door1)
        .Field("door2", &Level48::door2)
        .Field("dogFace1", &Level48::dogFace1)
        .Field("dogFace2", &Level48::dogFace2)
        .Field("dog", &Level48::dog)
        .Field("dogTarget0", &Level48::dogTarget0)
        .Field("dogTarget1", &Level48::dogTarget1)
        .Field("dogS", &Level48::dogS)
        .Field("liora", &Level48::liora)
        .Field("liora2", &Level48::liora2)
        .Field("isOnRight", &Level48::isOnRight)
        .Field("tookWrench", &Level48::tookWrench)
        .Field("removedLeftBolt", &Level48::removedLeftBolt)
        .Field("removedRightBolt", &Level48::removedRightBolt)
        .Field("tookKey", &Level48::tookKey)
        .Field("unlockedCage", &Level48::unlockedCage);
}
ENGINE_REGISTER_COMPONENT(Level48);

void Level48::Start() { engine::Forget(Opening(this), "Level48 opening"); }

engine::Task<> Level48::Opening(engine::Ref<Level48> self) {
    // Input is wired only after the talk, so no item or arrow reacts before it ends.
    co_await levels::TalkThenShowArrow(self->text1, self->arrowRight);
    if (self) self->Subscribe();
}

void Level48::Subscribe() {
    engine::Ref<Level48> self(this);
    levels::PanOnPress(arrowRight, self, [](engine::Ref<Level48> l) { return GoRight(l, false); });
    levels::PanOnPress(arrowLeft, self, [](engine::Ref<Level48> l) { return GoLeft(l, false); });
    wrench->onPress.AddListener([self] {
        if (self) self->TakeWrench();
    });
    if (auto* keyButton = KeyButton(key)) {
        keyButton->onPress.AddListener([self] {
            if (self) self->TakeKey();
        });
    }
    // The trigger reports whatever the wrench touches, so the object is compared with each bolt
    // and anything else is ignored.
    wrenchD->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (!self || !other) return;
        if (other->gameObject() == self->boltL.get()) engine::Forget(Unbolt(self, Side::Left), "Level48 bolt");
        else if (other->gameObject() == self->boltR.get()) engine::Forget(Unbolt(self, Side::Right), "Level48 bolt");
    });
    keyD->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && other && other->gameObject() == self->door1.get()) engine::Forget(FreeTheDog(self), "Level48 cage");
    });
    ExtensionMethods::PlayActionWhileHolding(levels::DragOf(wrenchD));
    ExtensionMethods::PlayActionWhileHolding(levels::DragOf(keyD));
}

engine::Task<> Level48::GoRight(engine::Ref<Level48> self, bool byHelp) {
    // Set before the pan, so it names the screen being moved to, and Help asked during the pan
    // does not start the same move again.
    self->isOnRight = true;
    levels::Hide(self->text1);
    levels::Hide(self->arrowRight);
    co_await levels::PanToScreen(self->scene, 1, byHelp ? levels::kHelpMove : levels::ScreenMove{});
    if (!self) co_return;
    // On the first visit the way back stays hidden until the text has played; later visits show
    // the arrow straight after the pan.
    if (self->firstRight) {
        self->firstRight = false;
        co_await self->text2->Play();
        if (!self) co_return;
    }
    levels::Show(self->arrowLeft, true);
}

engine::Task<> Level48::GoLeft(engine::Ref<Level48> self, bool byHelp) {
    self->isOnRight = false;
    levels::Hide(self->text2);
    levels::Hide(self->arrowLeft);
    co_await levels::PanToScreen(self->scene, 0, byHelp ? levels::kHelpMove : levels::ScreenMove{});
    if (!self) co_return;
    levels::Show(self->arrowRight, true);
}

// Shared by the button and Help. The scene's wrench is hidden and its draggable twin goes to the
// bar; tookWrench moves Help on to the bolts.
void Level48::TakeWrench() {
    LioraAnim::Action();
    levels::Hide(wrench);
    levels::ToBar(wrenchD);
    tookWrench = true;
}

void Level48::TakeKey() {
    LioraAnim::Action();
    AudioManager::PlaySnap();
    levels::Hide(key);
    levels::ToBar(keyD);
    tookKey = true;
}

// The wrench leaves the bar while it turns the bolt off; its sound comes with every other loop.
engine::Task<> Level48::Unbolt(engine::Ref<Level48> self, Side side) {
    // The removed flag is set as the turning starts, while the bolt itself stays visible until the
    // turning ends.
    const bool left = side == Side::Left;
    (left ? self->removedLeftBolt : self->removedRightBolt) = true;
    // On the player's path the wrench is still being dragged when the trigger fires, so the drag
    // is ended before it leaves the bar.
    levels::EndDrag(self->wrenchD);
    levels::FromBar(self->wrenchD);

    engine::Ref<engine::TweenAnimation> anim = left ? self->wrenchAnimL : self->wrenchAnimR;
    levels::Show(anim, true);
    // Counts from 1, so the sound comes on loops 1, 3, 5 and so on. It is held by shared pointer
    // so that copies of the listener advance one count.
    auto loops = std::make_shared<int>(1);
    engine::AudioClip sound = self->wrenchAudio;
    anim->onStepComplete.AddListener([loops, sound] {
        if ((*loops)++ % 2 == 1) levels::Sfx(sound);
    });
    co_await anim->PlayAsync();
    if (!self) co_return;

    levels::Hide(anim);
    levels::Show(left ? self->boltL : self->boltR, false);
    levels::ToBar(self->wrenchD);
    // Tests whether the other bolt is visible, not its removed flag, because that flag is already
    // true while the bolt is still turning. The lid thus opens when the second bolt has gone, in
    // either order.
    if (!levels::Shown(left ? self->boltR : self->boltL)) self->OpenLid();
}

void Level48::OpenLid() {
    ExtensionMethods::ReplaceWith(lid, lid2);
    // The three tweens run together for 1.5 s: the object moves to the open lid, makes two full
    // turns and shrinks to nothing.
    engine::DOMove(ast, lid2->transform()->position(), 1.5f);
    engine::DORotate(ast, {0, 0, 720}, 1.5f, engine::RotateMode::WorldAxisAdd);
    engine::DOScale(ast, 0.f, 1.5f);
    levels::Sfx(disappearSpiral);
    // The key is shown before its jump; pressing it then leads to TakeKey.
    levels::Show(key, true);
    TweenHelpers::JumpAnchorPos2(key, keyTarget->anchoredPosition(), 200, 1);
}

// The dog leaves the cage and jumps to her side; the pet is hers before the win.
engine::Task<> Level48::FreeTheDog(engine::Ref<Level48> self) {
    // Set first, so a Help call during the scene finds no step left and returns false.
    self->unlockedCage = true;
    // Keeps the player from panning away while the dog is on its way.
    levels::Hide(self->arrowRight);
    levels::FromBarEndingDrag(self->keyD);
    LioraAnim::PlayFace_(LioraAnim::AnimFace::gulme);
    ExtensionMethods::ReplaceWith(self->door1, self->door2);
    ExtensionMethods::ReplaceWith(self->dogFace1, self->dogFace2);
    co_await ExtensionMethods::WaitAsync(self.get(), 1);
    if (!self) co_return;

    // Last among its siblings, the dog is drawn over them as it leaves the cage.
    self->dog->SetAsLastSibling();
    levels::Sfx(self->dogBarking);
    co_await engine::DOAnchorPos(self->dog, self->dogTarget0->anchoredPosition(), 1);
    if (!self) co_return;
    // A negative x scale mirrors the dog so that it faces the other way.
    self->dog->setLocalScale({-1, 1, 1});
    // Moved under her parent with its world position kept, so it does not jump on screen; the next
    // target is then read in that parent's space.
    self->dog->SetParent(self->liora->parent(), true);
    levels::Sfx(self->bounce);
    co_await TweenHelpers::JumpAnchorPos2(self->dog, self->dogTarget1->anchoredPosition(), 350, 1.5f);
    if (!self) co_return;

    // The moving dog and Liora are each swapped for their closing pictures once the jump has
    // landed.
    ExtensionMethods::ReplaceWith(levels::ObjectOf(self->dog), self->dogS);
    AudioManager::PlaySnap();
    ExtensionMethods::ReplaceWith(levels::ObjectOf(self->liora), levels::ObjectOf(self->liora2));
    PetUnlocks::TryUnlock(PetUnlocks::PetType::dog);
    self->Win(1, nullptr);
}

engine::Task<bool> Level48::GetHelp() { return Help(this); }

// Does one step per call, in the fixed order wrench, bolts, key, cage. It returns true when a step
// was done, and false when none is left or the level went away during a pan.
engine::Task<bool> Level48::Help(engine::Ref<Level48> self) {
    if (!self->tookWrench) {
        if (self->isOnRight) co_await GoLeft(self, true);
        if (!self) co_return false;
        self->TakeWrench();
        co_return true;
    }
    if (!self->removedLeftBolt || !self->removedRightBolt) {
        if (!self->isOnRight) co_await GoRight(self, true);
        if (!self) co_return false;
        LioraAnim::Action();
        // Left goes first unless it is already off, so two calls clear both bolts and the second
        // one opens the lid.
        co_await Unbolt(self, self->removedLeftBolt ? Side::Right : Side::Left);
        co_return true;
    }
    if (!self->tookKey) {
        if (!self->isOnRight) co_await GoRight(self, true);
        if (!self) co_return false;
        self->TakeKey();
        co_return true;
    }
    if (!self->unlockedCage) {
        if (self->isOnRight) co_await GoLeft(self, true);
        if (!self) co_return false;
        LioraAnim::Action();
        co_await FreeTheDog(self);
        co_return true;
    }
    co_return false;
}

}  // namespace game

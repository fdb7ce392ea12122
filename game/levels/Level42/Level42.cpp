/*
 * Runs the two-screen scene as a set of static coroutines: Opening wires the input through
 * Subscribe, the arrows lead to GoRight and GoLeft, the dropped key to OpenCage, and an arrival
 * with the freed bird to Finale. Help chooses its step from what is shown and from the same flags,
 * then reuses these coroutines, so the player and the help can take turns. isOnRight tells which
 * screen is in use, and over closes the level as soon as Finale begins.
 */
#include "game/levels/Level42/Level42.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/core/util/TweenHelpers.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/Speech.h"
#include "game/levels/frame/WideScene.h"
#include "game/meta/PetUnlocks.h"

namespace game {
namespace {

using levels::DragOf;
using levels::Hide;
using levels::Show;
using levels::Shown;

// The walk is speed based, so kWalkSpeed is units per second and not a duration: 5000 units at 100
// take 50 s.
constexpr float kBobHeight = 100, kBobSeconds = 0.3f, kWalkOff = 5000, kWalkSpeed = 100;

}  // namespace

void Level42::Describe(engine::TypeBuilder<Level42>& t) {
    t.Base<LevelBase>()
        .Field("bounce2", &Level42::bounce2)
        .Field("bounce", &Level42::bounce)
        .Field("kusOtme", &Level42::kusOtme)
        .Field("kilitSesi", &Level42::kilitSesi)
        .Field("arrowRight", &Level42::arrowRight)
        .Field("arrowleft", &Level42::arrowleft)
        .Field("scene", &Level42::scene)
        .Field("key", &Level42::key)
        .Field("keyD", &Level42::keyD)
        .Field("birdLocked", &Level42::birdLocked)
        .Field("cageOpen", &Level42::cageOpen)
        .Field("bird", &Level42::bird)
        .Field("birdTarget1", &Level42::birdTarget1)
        .Field("birdTarget2", &Level42::birdTarget2)
        .Field("text1", &Level42::text1)
        .Field("text2", &Level42::text2)
        .Field("text3", &Level42::text3)
        .Field("firstRight", &Level42::firstRight)
        .Field("isBirdOnShoulder", &Level42::isBirdOnShoulder)
        .Field("guy", &Level42::guy)
        .Field("guyFace1", &Level42::guyFace1)
        .Field("guyFace2", &Level42::guyFace2)
        .Field("isOnRight", &Level42::isOnRight);
}
ENGINE_REGISTER_COMPONENT(Level42);

void Level42::Start() { engine::Forget(Opening(this), "Level42 opening"); }

// Input is wired last, after both texts, so neither the arrows nor the key respond during the
// opening.
engine::Task<> Level42::Opening(engine::Ref<Level42> self) {
    co_await self->text1->Play();
    co_await ExtensionMethods::WaitAsync(self, 2);
    co_await levels::Say(self->text2);
    Show(self->arrowRight, true);
    self->Subscribe();
}

void Level42::Subscribe() {
    engine::Ref<Level42> self(this);
    levels::PanOnPress(arrowRight, self, [](engine::Ref<Level42> l) { return GoRight(l); });
    levels::PanOnPress(arrowleft, self, [](engine::Ref<Level42> l) { return GoLeft(l, false); });
    ExtensionMethods::SendInventoryOnPress(key, levels::ObjectOf(keyD));
    ExtensionMethods::PlayPickupOnDragStart(keyD);
    ExtensionMethods::PlayActionWhileHolding(DragOf(keyD));
    // Only the locked cage's own object counts; the key touching anything else does nothing.
    keyD->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && other && other->gameObject() == self->birdLocked.tryGet())
            engine::Forget(OpenCage(self), "Level42 cage");
    });
}

// The first arrival plays the man's bubble; an arrival with the bird on the shoulder starts the
// finale and leaves the left arrow hidden.
engine::Task<> Level42::GoRight(engine::Ref<Level42> self) {
    if (self->over) {
        AudioManager::PlayMove();
        AudioManager::PlayButton();
        co_return;
    }
    // Set before the pan, so a help call made while the view still moves already sees the right
    // screen and does not pan again.
    self->isOnRight = true;
    Hide(self->text2);
    Hide(self->arrowRight);
    co_await levels::PanToScreen(self->scene, 1);
    if (self->firstRight) {
        self->firstRight = false;
        engine::Forget(self->text3->Play(), "Level42 text");
        // over is tested again because the pan was awaited and the finale may have begun
        // meanwhile.
        Show(self->arrowleft, true);
    } else if (self->isBirdOnShoulder && !self->over) {
        co_await Finale(self);
    } else {
        Show(self->arrowleft, true);
    }
}

// The flag only chooses how the view moves; the arrows, the text and isOnRight change the same way
// for the player and the help.
engine::Task<> Level42::GoLeft(engine::Ref<Level42> self, bool byHelp) {
    self->isOnRight = false;
    Hide(self->text3);
    Hide(self->arrowleft);
    co_await levels::PanToScreen(self->scene, 0, byHelp ? levels::kHelpMove : levels::ScreenMove{});
    Show(self->arrowRight, true);
}

// The key stays in the bar, its trigger off; the bird hops onto Liora's shoulder.
engine::Task<> Level42::OpenCage(engine::Ref<Level42> self) {
    // Disabling the trigger also marks the key as used: it is still shown in the bar, and Help
    // tells a spent key from a fresh one by this.
    self->keyD->setEnabled(false);
    levels::EndDrag(self->keyD);
    levels::Sfx(self->kilitSesi);
    ExtensionMethods::ReplaceWith(self->birdLocked, self->cageOpen);
    Show(self->bird, true);
    self->bird->setLocalScale({-1, 1, 1});
    // The right arrow is away until the bird has landed, so the player cannot set off while it is
    // in the air.
    Hide(self->arrowRight);
    ExtensionMethods::Play(self->kusOtme, 0.2f);
    // The 1 s delay matches the delay of the hop below, so the sound comes as the bird takes off.
    ExtensionMethods::Play(self->bounce, 1.f);
    co_await TweenHelpers::JumpAnchorPos2(self->bird, self->birdTarget1->anchoredPosition(), 150, 1).SetDelay(1);
    AudioManager::PlaySnap();
    // Set only after the hop has ended, since GoRight and Help take this flag as leave to start
    // the finale.
    self->isBirdOnShoulder = true;
    self->bird->setLocalScale({1, 1, 1});
    Show(self->arrowRight, true);
}

// The bird hops to the man, who turns about and walks off with it bobbing on him.
engine::Task<> Level42::Finale(engine::Ref<Level42> self) {
    // Set before the first wait, so no second finale can start from an arrow or a help call while
    // this one plays.
    self->over = true;
    self->bounceCount_ = 0;
    co_await ExtensionMethods::WaitAsync(self, 1);
    levels::Sfx(self->bounce);
    co_await TweenHelpers::JumpAnchorPos2(self->bird, self->birdTarget2->anchoredPosition(), 250, 1);
    ExtensionMethods::ReplaceWith(self->guyFace1, self->guyFace2);
    self->guy->setLocalScale({-1, 1, 1});
    // The man is mirrored first and the bird attached after, so the turn does not carry the bird
    // to his other side. As his child it then moves along with him, and the bob below is relative
    // to him.
    self->bird->SetParent(self->guy.get(), true);
    levels::Sfx(self->bounce2);
    engine::Ref<Level42> owner = self;
    engine::DOAnchorPosY(self->bird, kBobHeight, kBobSeconds)
        .SetRelative()
        .SetLoops(-1, engine::LoopType::Yoyo)
        .OnStepComplete([owner] {
            // A step ends at each turn of the bob, so the first one (0.3 s, top) is silent and the
            // second (0.6 s, bottom) sounds, and so on. The bob has no end and outlasts this
            // coroutine, hence the check of the handle.
            if (owner && ++owner->bounceCount_ % 2 == 0) levels::Sfx(owner->bounce2);
        });
    if (auto* man = self->guy->gameObject()->rectTransform())
        engine::DOAnchorPosX(man, kWalkOff, kWalkSpeed).SetRelative().SetSpeedBased();
    PetUnlocks::TryUnlock(PlayerData::PetType::bird);
    // Neither the bob nor the walk is awaited, so the win is called while the man is still walking
    // off.
    self->Win(3, nullptr);
}

engine::Task<bool> Level42::GetHelp() { return Help(this); }

engine::Task<bool> Level42::Help(engine::Ref<Level42> self) {
    if (self->over) co_return false;
    // First step: the key still lies in the scene. Panning over and taking it are one call, and
    // hiding the key makes the next call go on to the cage.
    if (Shown(self->key)) {
        if (!self->isOnRight) {
            self->isOnRight = true;
            Hide(self->text2);
            Hide(self->arrowRight);
            co_await levels::PanToScreen(self->scene, 1, levels::kHelpMove);
            if (self->firstRight) {
                self->firstRight = false;
                engine::Forget(self->text3->Play(), "Level42 text");
            }
            Show(self->arrowleft, true);
        }
        LioraAnim::Action();
        AudioManager::PlaySnap();
        Hide(self->key);
        levels::ToBar(self->keyD);
        co_return true;
    }
    if (Shown(self->keyD) && self->keyD->enabled()) {
        // The cage is on the left screen, so the view goes back first.
        if (self->isOnRight) co_await GoLeft(self, true);
        LioraAnim::Action();
        co_await OpenCage(self);
        co_return true;
    }
    if (self->isBirdOnShoulder) {
        // Panned here and not through GoRight, which uses the ordinary move and would start the
        // finale itself.
        if (!self->isOnRight) {
            self->isOnRight = true;
            Hide(self->text2);
            Hide(self->arrowRight);
            co_await levels::PanToScreen(self->scene, 1, levels::kHelpMove);
        }
        co_await Finale(self);
        co_return true;
    }
    // Reached, for example, while the bird is hopping out of the cage: the key is spent but the
    // bird has not landed, so there is no step to take.
    co_return false;
}

}  // namespace game

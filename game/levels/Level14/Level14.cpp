/*
 * A race between the man's walk and the player's steps. Opening plays the text, starts the walk
 * and only then connects the input; after that OnGuyContact follows the man, while MoveLeft and
 * TakeStone prepare the stone. BreakContainer decides the outcome from whether the man has passed
 * the left trigger at that moment, and OnSnakeLanded shows it. The walk's tweens carry the guy
 * pointer as their id, which is how other methods stop, pause or look for them. Help plays one
 * step per call, using the same methods and flags as the player.
 */
#include "game/levels/Level14/Level14.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/flow/hints/SkipLevelPanel.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/Inventory.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/core/util/TweenHelpers.h"

#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using Anim = LioraAnim::Anim;
using Face = LioraAnim::AnimFace;

using levels::Sfx;
using levels::Show;
using levels::Hide;
using levels::DragOf;

// The panel may not exist; that counts as not bought.
bool SkipBought() {
    SkipLevelPanel* panel = SkipLevelPanel::instance();
    return panel && panel->isSkipped;
}

}  // namespace

void Level14::Describe(engine::TypeBuilder<Level14>& t) {
    t.Base<LevelBase>()
        .Field("snakeHissling", &Level14::snakeHissling)
        .Field("bounce", &Level14::bounce)
        .Field("camKiril", &Level14::camKiril)
        .Field("crash", &Level14::crash)
        .Field("fall", &Level14::fall)
        .Field("text1", &Level14::text1)
        .Field("arrowLeft", &Level14::arrowLeft)
        .Field("bg", &Level14::bg)
        .Field("bgPos2", &Level14::bgPos2)
        .Field("guy", &Level14::guy)
        .Field("liora", &Level14::liora)
        .Field("lioraPos2", &Level14::lioraPos2)
        .Field("guySpeed", &Level14::guySpeed)
        .Field("stone", &Level14::stone)
        .Field("stoneDraggable", &Level14::stoneDraggable)
        .Field("snake1", &Level14::snake1)
        .Field("snake2", &Level14::snake2)
        .Field("snakeJump", &Level14::snakeJump)
        .Field("snakeOnGuy", &Level14::snakeOnGuy)
        .Field("snakeOnLiora", &Level14::snakeOnLiora)
        .Field("guyFace1", &Level14::guyFace1)
        .Field("guyFace2", &Level14::guyFace2)
        .Field("Mask", &Level14::Mask);
}
ENGINE_REGISTER_COMPONENT(Level14);

void Level14::Start() { engine::Forget(Opening(this), "Level14 opening"); }

engine::Task<> Level14::Opening(engine::Ref<Level14> self) {
    Show(self->arrowLeft, false);
    LioraAnim::PlayFace_(Face::korkma);
    co_await self->text1->Play();
    if (!self) co_return;
    // A help step may already have taken her left during the text.
    if (!self->movedLeft_) Show(self->arrowLeft, true);
    // The level may have ended during the text; the man then stays where he is and walkStarted_
    // stays false.
    if (!self->over) {
        // Speed based, so guySpeed is units per second rather than a duration, and the time of the
        // walk follows from the distance.
        engine::DOAnchorPosX(self->guy, WalkEnd, self->guySpeed)
            .SetSpeedBased()
            .SetEase(engine::Ease::Linear)
            .SetId(self->guy.get());
        self->walkStarted_ = true;
    }
    self->Subscribe();
}

void Level14::Subscribe() {
    engine::Ref<Level14> self(this);
    arrowLeft->onPress.AddListener([self] {
        // The flag is tested here as well as in Help, so the move runs once whichever of the two
        // comes first.
        if (self && !self->movedLeft_) engine::Forget(MoveLeft(self, false), "Level14 move left");
    });
    stone->onPress.AddListener([self] {
        if (self && !self->stoneTaken_) self->TakeStone();
    });
    if (auto* emitter = guy->GetComponent<TriggerEmitter>())
        emitter->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
            if (self) self->OnGuyContact(other);
        });
    ExtensionMethods::PlayActionWhileHolding(DragOf(stoneDraggable));
    ExtensionMethods::PlayPickupOnDragStart(stoneDraggable);
    stoneDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnStoneContact(other);
    });
}

engine::Task<> Level14::MoveLeft(engine::Ref<Level14> self, bool fromHelp) {
    AudioManager::PlayMove();
    if (!fromHelp) AudioManager::PlayButton();
    // Set before the wait, so a press or a help call during the slide does not start it again.
    self->movedLeft_ = true;
    Hide(self->text1);
    Show(self->arrowLeft, false);
    // The room and Liora move together for one second each; waiting for her tween alone covers
    // both.
    engine::DOAnchorPos(self->bg, self->bgPos2->anchoredPosition(), 1);
    LioraAnim::TurnLeft_();
    LioraAnim::Run();
    co_await engine::DOAnchorPos(self->liora, self->lioraPos2->anchoredPosition(), 1).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    LioraAnim::Idle();
    LioraAnim::TurnRight_();
    LioraAnim::PlayFace_(Face::normal);
}

void Level14::TakeStone() {
    LioraAnim::Action();
    AudioManager::PlaySnap();
    // Stops both a second tap and a second help step, even if there is no inventory to put the
    // stone in.
    stoneTaken_ = true;
    Show(stone, false);
    if (Inventory::cur) Inventory::cur->EnableItem(stoneDraggable->gameObject());
}

void Level14::OnGuyContact(engine::Collider2D* other) {
    if (!other) return;
    const std::string& name = other->gameObject()->name();
    if (name == "leftTrig") {
        if (isGuyOnLeft_) return;
        isGuyOnLeft_ = true;
        // The long walk has to end first, or two tweens would drive his x at the same time. The
        // new one covers a fixed distance from where he stands and keeps the same id, so Kill and
        // Pause still reach it.
        engine::Tweens::Kill(guy.get());
        engine::DOAnchorPosX(guy, -StepsAfterTrigger, guySpeed)
            .SetRelative()
            .SetSpeedBased()
            .SetEase(engine::Ease::Linear)
            .SetId(guy.get());
    } else if (name == "liora") {
        // After a bought skip the solution playback must be able to finish.
        if (SkipBought() || over) return;
        // From here OnStoneContact ignores the stone, so the snake can no longer change the
        // result.
        over = true;
        Show(arrowLeft, false);
        engine::Tweens::Kill(guy.get());
        ExtensionMethods::Play(fall, 0.4f);
        ExtensionMethods::Play(crash, 1.1f);
        LioraAnim::PlayAnim_(Anim::fall2);
        Lose(1.5f, nullptr);
    }
}

void Level14::OnStoneContact(engine::Collider2D* other) {
    // snakeBroken_ is needed besides over, because BreakContainer leaves over unset when the snake
    // goes for Liora.
    if (!other || over || snakeBroken_ || other->gameObject()->name() != "snake1") return;
    BreakContainer();
}

void Level14::BreakContainer() {
    snakeBroken_ = true;
    if (Inventory::cur) Inventory::cur->DisableItem(stoneDraggable->gameObject());
    Sfx(camKiril);
    Sfx(bounce);
    // The landing point is computed once from his position, so he must stand still before it is
    // read.
    engine::Tweens::Kill(guy.get());

    // Kept for the landing, so that the side chosen here also decides between Win and Lose.
    const bool onGuy = isGuyOnLeft_;
    engine::Vector2 goal;
    if (onGuy) {
        over = true;
        // Anchored positions count from the parent, so the snake gets its new parent before the
        // jump to the goal starts.
        snakeJump->SetParent(bg.get(), true);
        goal = guy->anchoredPosition() + GuyLanding;
    } else {
        snakeJump->SetParent(Mask.get(), true);
        goal = liora->anchoredPosition() + LioraLanding;
    }
    ExtensionMethods::ReplaceWith(snake1, snake2);
    engine::Ref<Level14> self(this);
    TweenHelpers::JumpAnchorPos2(snakeJump, goal, 150, 1).OnComplete([self, onGuy] {
        if (self) self->OnSnakeLanded(onGuy);
    });
}

void Level14::OnSnakeLanded(bool onGuy) {
    Sfx(snakeHissling);
    if (onGuy) {
        LioraAnim::PlayFace_(Face::kahkaha);
        ExtensionMethods::ReplaceWith(snakeJump->gameObject(), snakeOnGuy);
        ExtensionMethods::ReplaceWith(guyFace1, guyFace2);
        Win(nullptr);
    } else {
        ExtensionMethods::ReplaceWith(snakeJump->gameObject(), snakeOnLiora);
        Lose(nullptr);
    }
}

void Level14::Update() {
    if (SkipLevelPanel::IsOfferShown()) {
        // Repeated every frame while the offer is up, so a walk that starts in the meantime is
        // paused as well. The flag makes the resume happen once, and only after a pause made here.
        engine::Tweens::Pause(guy.get());
        heldForSkipOffer_ = true;
    } else if (heldForSkipOffer_) {
        engine::Tweens::Play(guy.get());
        heldForSkipOffer_ = false;
    }
}

engine::Task<bool> Level14::GetHelp() { return Help(this); }

// Returns true when a step was played and false when there is nothing left to do. From a fresh
// start the calls move left, take the stone, wait for the man and then break the container; steps
// the player has done are passed over.
engine::Task<bool> Level14::Help(engine::Ref<Level14> self) {
    if (self->over) co_return false;
    if (!self->movedLeft_) {
        co_await MoveLeft(self, true);
        co_return true;
    }
    if (!self->stoneTaken_) {
        self->TakeStone();
        co_return true;
    }
    // A container already broken, on either side, leaves nothing to play: the man has
    // stopped and will never reach the trigger.
    if (self->snakeBroken_) co_return false;
    if (self->isGuyOnLeft_) {
        LioraAnim::Action();
        self->BreakContainer();
        co_return true;
    }
    // This call only waits; the container is broken by the next one. The level may vanish during
    // the wait, so self is tested before the flag.
    co_await WaitForTheMan(self);
    co_return self && self->isGuyOnLeft_;
}

// Until the man has passed the trigger; also ends when the container breaks, the level ends or
// the man no longer walks, so that the wait is never longer than his walk.
engine::Task<> Level14::WaitForTheMan(engine::Ref<Level14> self) {
    while (self && !self->isGuyOnLeft_) {
        if (self->snakeBroken_ || self->over || self->IsEnding()) co_return;
        // Without walkStarted_ a wait begun during the opening text would end at once, as there is
        // no tween yet.
        if (self->walkStarted_ && !engine::Tweens::IsTweening(self->guy.get())) co_return;
        co_await engine::Yield();
    }
}

}  // namespace game

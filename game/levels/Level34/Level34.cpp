/*
 * A repeating coroutine moves the fly and opens and shuts the frog's mouth, while drop listeners
 * and the help change the puzzle beside it. Each cycle enables the mouth's collider for a while,
 * and a stone that touches it then leads to StoneSticks. That call shows the stuck stone, which
 * ends the cycles, and enables the collider for the potion, whose contact runs Pour through to the
 * win. The help goes through the same StoneSticks and Pour, so a change to either affects both
 * ways of playing.
 */
#include "game/levels/Level34/Level34.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/Inventory.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/core/util/TweenHelpers.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/LevelHelp.h"
#include "game/levels/frame/Speech.h"

namespace game {
namespace {

using levels::DragOf;
using levels::Shown;

}  // namespace

void Level34::Describe(engine::TypeBuilder<Level34>& t) {
    t.Base<LevelBase>()
        .Field("pourPotion", &Level34::pourPotion)
        .Field("appearUzun", &Level34::appearUzun)
        .Field("bugCatch", &Level34::bugCatch)
        .Field("sinekUcma", &Level34::sinekUcma)
        .Field("text1", &Level34::text1)
        .Field("fly", &Level34::fly)
        .Field("flyTarget", &Level34::flyTarget)
        .Field("flyFirstPos", &Level34::flyFirstPos)
        .Field("frogNormal", &Level34::frogNormal)
        .Field("frogOpen", &Level34::frogOpen)
        .Field("frogEyesOpen", &Level34::frogEyesOpen)
        .Field("frogEyesNormal", &Level34::frogEyesNormal)
        .Field("potD", &Level34::potD)
        .Field("stone", &Level34::stone)
        .Field("stoneD", &Level34::stoneD)
        .Field("stoneSnapped", &Level34::stoneSnapped)
        .Field("trig", &Level34::trig)
        .Field("potTrig", &Level34::potTrig)
        .Field("potAnim", &Level34::potAnim)
        .Field("gem", &Level34::gem)
        .Field("gemTarget", &Level34::gemTarget)
        .Field("isFirst", &Level34::isFirst);
}
ENGINE_REGISTER_COMPONENT(Level34);

void Level34::Start() { engine::Forget(Opening(this), "Level34 opening"); }

engine::Task<> Level34::Opening(engine::Ref<Level34> self) {
    // The start position must be read before the first cycle, because every cycle puts the fly
    // back there. It replaces whatever value the field held before.
    self->flyFirstPos = self->fly->anchoredPosition();
    co_await levels::Say(self->text1);
    engine::Forget(FlyCycles(self), "Level34 fly");
    self->Subscribe();
}

void Level34::Subscribe() {
    engine::Ref<Level34> self(this);
    ExtensionMethods::SendInventoryOnPress(stone, levels::ObjectOf(stoneD));
    ExtensionMethods::PlayPickupOnDragStart(stoneD);
    ExtensionMethods::PlayActionWhileHolding(DragOf(stoneD));
    ExtensionMethods::PlayActionWhileHolding(DragOf(potD));
    // The contact is matched against one exact collider. The null test on other comes first, so a
    // missing trig can never count as a match.
    stoneD->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && other && other == self->trig.tryGet()) self->StoneSticks();
    });
    potD->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && other && other == self->potTrig.tryGet()) engine::Forget(Pour(self), "Level34 pour");
    });
}

// One cycle lasts 8.5 s: the fly comes in 5 s, the frog snaps 0.5 s later and keeps its mouth
// open for 3 s. The cycles end once the stone sticks, leaving the mouth open.
engine::Task<> Level34::FlyCycles(engine::Ref<Level34> self) {
    for (;;) {
        // The catch sound belongs to the cycle that has just ended, so the first pass, with no
        // catch behind it, only clears the flag.
        if (self->isFirst) self->isFirst = false;
        else levels::Sfx(self->bugCatch);
        ExtensionMethods::Play(self->sinekUcma, 2.f);
        ExtensionMethods::ReplaceWith(self->frogOpen, self->frogNormal);
        self->fly->setAnchoredPosition(self->flyFirstPos);
        // The 3 s delay and 2 s flight make up the 5 s approach. The fly's own pointer is the
        // tween's id, and the help uses the same pointer to find and finish this flight, so the
        // two must stay equal.
        co_await engine::DOAnchorPos(self->fly, self->flyTarget->anchoredPosition(), kFlySeconds)
            .SetEase(engine::Ease::Linear)
            .SetDelay(kFlyDelay)
            .SetId(self->fly.get());
        co_await ExtensionMethods::WaitAsync(self, kBeforeSnap);
        AudioManager::PlaySnap();
        ExtensionMethods::ReplaceWith(self->frogNormal, self->frogOpen);
        self->trig->setEnabled(true);
        co_await ExtensionMethods::WaitAsync(self, kMouthOpen);
        self->trig->setEnabled(false);
        // The stone is looked for only here, after the 3 s window. A stone that sticks 1 s into
        // the window therefore ends the loop 2 s later, before the next pass could close the
        // mouth.
        if (Shown(self->stoneSnapped)) co_return;
    }
}

void Level34::StoneSticks() {
    levels::FromBarEndingDrag(stoneD);
    AudioManager::PlaySnap();
    levels::Show(stoneSnapped, true);
    ExtensionMethods::ReplaceWith(frogEyesNormal, frogEyesOpen);
    // Until this line runs the potion's target is off, so the stone has to come before the potion.
    potTrig->setEnabled(true);
}

// The potion's steps after its contact: pour, and 1.5 s later the gem grows and jumps to its
// place; the win follows 2 s after. Completes when the gem starts.
engine::Task<> Level34::Pour(engine::Ref<Level34> self) {
    levels::Sfx(self->pourPotion);
    levels::FromBarEndingDrag(self->potD);
    levels::Show(self->potAnim, true);
    co_await ExtensionMethods::WaitAsync(self, 1.5f);
    LioraAnim::PlayFace_(LioraAnim::AnimFace::sasirma);
    levels::Sfx(self->appearUzun);
    engine::DOScale(self->gem, 1, 1);
    // The gem's growth and jump are started without waiting, so they run during the delay given to
    // Win.
    TweenHelpers::JumpAnchorPos2(self->gem, self->gemTarget->anchoredPosition(), 150, 2)
        .SetEase(engine::Ease::Linear)
        .OnComplete([] { AudioManager::PlaySnap(); });
    self->Win(2, nullptr);
}

void Level34::Take() {
    LioraAnim::Action();
    AudioManager::PlaySnap();
    levels::Hide(stone);
    levels::ToBar(stoneD);
}

engine::Task<bool> Level34::GetHelp() { return Help(this); }

engine::Task<bool> Level34::Help(engine::Ref<Level34> self) {
    co_return co_await levels::PlayFirstOpenStep(HelpSteps(self));
}

// The order matters, since the first step whose condition holds is the one played. With the stone
// already in the bar but not in the mouth, the first condition fails and the second step runs.
std::vector<levels::HelpStep> Level34::HelpSteps(engine::Ref<Level34> self) {
    return {
        {[self] { return Shown(self->stone); }, [self] { self->Take(); }},
        // The stone is in the bar: the fly is put at the frog at once and the mouth opens.
        {[self] { return !Shown(self->stoneSnapped); },
         [self] {
             LioraAnim::Action();
             ExtensionMethods::Stop(self->sinekUcma);
             AudioManager::PlaySnap();
             // The true argument finishes the flight instead of dropping it, so the fly lands on
             // its target and the waiting cycle goes on. It then ends at its next check, because
             // StoneSticks has shown the stone.
             engine::Tweens::Kill(self->fly.get(), true);
             ExtensionMethods::ReplaceWith(self->frogNormal, self->frogOpen);
             self->StoneSticks();
         }},
        {[self] { return Shown(self->potD); },
         [self] {
             LioraAnim::Action();
             return Pour(self);
         }},
    };
}

}  // namespace game

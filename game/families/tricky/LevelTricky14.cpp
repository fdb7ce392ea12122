/*
 * Sets a race between two things begun in Start: a tween that charges the spell and ends in
 * Release, and the scroller, whose travel Update turns into rock height. Release reads rockDone
 * once, at launch, and sends the ball either to the rock, which enables dragging of the
 * background, or on to Strike and a loss. After a stopped spell, taps on the crack lead through
 * BreakCrack and Escape to Win. GetHelp stops the race and plays the winning branch itself.
 */
#include "game/families/tricky/LevelTricky14.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/character/LioraAnim.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void LevelTricky14::Describe(engine::TypeBuilder<LevelTricky14>& t) {
    t.Base<LevelBase>()
        .Field("potionExplode", &LevelTricky14::potionExplode)
        .Field("spellSound", &LevelTricky14::spellSound)
        .Field("crash", &LevelTricky14::crash)
        .Field("appear", &LevelTricky14::appear)
        .Field("move", &LevelTricky14::move)
        .Field("rocksFalling", &LevelTricky14::rocksFalling)
        .Field("disappear2", &LevelTricky14::disappear2)
        .Field("sadLiora", &LevelTricky14::sadLiora)
        .Field("dracLaugh", &LevelTricky14::dracLaugh)
        .Field("spell", &LevelTricky14::spell)
        .Field("spellBall", &LevelTricky14::spellBall)
        .Field("rock", &LevelTricky14::rock)
        .Field("rockBig", &LevelTricky14::rockBig)
        .Field("spellTargetRock", &LevelTricky14::spellTargetRock)
        .Field("spellTarget", &LevelTricky14::spellTarget)
        .Field("draculas", &LevelTricky14::draculas)
        .Field("bg", &LevelTricky14::bg)
        .Field("crack", &LevelTricky14::crack)
        .Field("borricks", &LevelTricky14::borricks)
        .Field("rockStretcher", &LevelTricky14::rockStretcher)
        .Field("draggableScroller", &LevelTricky14::draggableScroller)
        .Method("RockBeginPinch", &LevelTricky14::RockBeginPinch)
        .Method("LioraDrag", &LevelTricky14::LioraDrag);
}
ENGINE_REGISTER_COMPONENT(LevelTricky14);

void LevelTricky14::Start() {
    // These three values are the baseline for Update, which works out the rock's height from how
    // far the scroller has moved since now.
    firstRockHeight = rock->sizeDelta().y;
    firstRockPosition = CanvasPlace::Of(rock.get());
    firstScrollHeight = draggableScroller->DifferenceFromBottom();
    engine::Ref<LevelTricky14> self(this);
    bg->DragStartedEvent.AddListener([self] {
        if (self) Sfx(self->move);
    });
    // This tween is also the level's timer: its completion calls Release, so killing it cancels
    // the launch.
    engine::DOScale(spell, engine::Vector3(0.53f, 0.53f, 0), ChargeSeconds).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (self) self->Release();
    });
    crack->onPress.AddListener([self] {
        if (self) self->TapCrack();
    });
}

void LevelTricky14::Update() {
    if (rockDone) return;
    // The scroller's travel is added to the first height: with a rock of 200, a travel of 300
    // gives 500.
    float height = firstRockHeight + draggableScroller->DifferenceFromBottom() - firstScrollHeight;
    rock->setSizeDelta(engine::Vector2(rock->sizeDelta().x, height));
    // Puts the rock back at its saved place on each frame, so stretching changes its height and
    // not its position.
    rock->setPosition(firstRockPosition.World());
    // Exactly 2.5 times is enough: a rock of 200 passes at 500.
    if (height < TallEnough * firstRockHeight) return;
    // Ends the resizing for good and tells Release that the rock will stop the spell.
    rockDone = true;
    ExtensionMethods::ReplaceWith(rock->gameObject(), rockBig);
    rockStretcher->gameObject()->SetActive(false);
}

void LevelTricky14::RockBeginPinch() { Sfx(appear); }

void LevelTricky14::LioraDrag() { lioraDragged = true; }

// The charged spell flies: into the rock when it is tall enough, else through to Liora.
void LevelTricky14::Release() {
    Sfx(potionExplode);
    spellBall->gameObject()->SetActive(true);
    spell->gameObject()->SetActive(false);
    ExtensionMethods::Play(spellSound, 0.2f);
    engine::Ref<LevelTricky14> self(this);
    // The choice is made at launch, so a rock that becomes tall enough while the ball is in flight
    // no longer saves the level.
    if (rockDone) {
        engine::DOMove(spellBall, spellTargetRock->position(), 0.7f).SetEase(engine::Ease::Linear).OnComplete([self] {
            if (!self) return;
            self->spellBall->gameObject()->SetActive(false);
            // The background can be dragged from here on, which lets the player look for the
            // crack.
            self->bg->setEnabled(true);
        });
        return;
    }
    engine::DOMove(spellBall, spellTarget->position(), 1).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (self) self->Strike();
    });
}

void LevelTricky14::Strike() {
    spellBall->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(draculas.at(0), draculas.at(1));
    Sfx(crash);
    // Dragging Liora away spares her the fall and the sad sound, but the level is lost either way.
    if (!lioraDragged) {
        LioraAnim::PlayAnim_(LioraAnim::Anim::fall);
        Sfx(sadLiora);
    }
    Lose(1, nullptr);
}

void LevelTricky14::TapCrack() {
    ++crackCnt;
    if (crackCnt == 1) {
        engine::DOShakePosition(bg->transform(), 0.5f, 1, 10, 90, false, true).SetLoops(2, engine::LoopType::Yoyo);
    } else if (crackCnt == 2) {
        // Disabled at the second tap, so BreakCrack and the win that follows it are started once
        // by tapping.
        crack->setEnabled(false);
        BreakCrack();
    }
}

void LevelTricky14::BreakCrack() {
    // The crack needs an Image and at least one child, as both are used here without a test.
    crack->GetComponent<engine::Image>()->setColor(engine::Color(1, 1, 1, 1));
    crack->transform()->GetChild(0)->gameObject()->SetActive(true);
    Sfx(rocksFalling);
    engine::Ref<LevelTricky14> self(this);
    ExtensionMethods::WaitAndDo(self, 1, [self] { self->Escape(); });
}

void LevelTricky14::Escape() {
    ExtensionMethods::ReplaceWith(borricks.at(0), borricks.at(1));
    // The move lasts 1.5 s, the same as the delay passed to Win below.
    engine::DOMoveX(borricks.at(1)->transform(), 300, 1.5f).SetRelative();
    Sfx(disappear2);
    Sfx(dracLaugh);
    Win(1.5f, nullptr);
}

engine::Task<bool> LevelTricky14::GetHelp() {
    // Stops Update from resizing the rock while the help animation plays.
    rockDone = true;
    // Both tweens are killed before the ball is launched again: the charge would lead to Release,
    // and a ball already flying at Liora would end in Strike and a loss.
    engine::Tweens::Kill(spell);
    engine::Tweens::Kill(spellBall);
    Sfx(potionExplode);
    spellBall->gameObject()->SetActive(true);
    spell->gameObject()->SetActive(false);
    ExtensionMethods::Play(spellSound, 0.2f);
    engine::Ref<LevelTricky14> self(this);
    engine::DOMove(spellBall, spellTargetRock->position(), 0.7f).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (!self) return;
        self->spellBall->gameObject()->SetActive(false);
        // Slides the background down by 150 in place of the player's drag, then goes straight to
        // BreakCrack, so crackCnt and the two taps are bypassed.
        engine::DOMoveY(self->bg->transform(), -150, 0.5f).SetRelative().OnComplete([self] {
            if (self) self->BreakCrack();
        });
    });
    return engine::FromResult(true);
}

}  // namespace game

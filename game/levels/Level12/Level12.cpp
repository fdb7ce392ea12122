/*
 * Wins once enough leaves have been kept off their spots for a set time, in a scene that two
 * arrows pan right and back. Opening plays the text first and only then connects arrows and
 * leaves, clearing speaking, on which Help waits. Trigger events change count, and Update turns a
 * steady count into a win. The flag over is shared by Update and Help, so that whichever finishes
 * first keeps the other from winning again.
 */
#include "game/levels/Level12/Level12.h"

#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using levels::Sfx;
using levels::Show;
using levels::Hide;
using levels::Shown;
using levels::DragOf;

// A null collider is no spot; otherwise the name alone decides, so all the spots are alike and a
// leaf may return to a different one.
bool IsSpot(const engine::Collider2D* other) { return other && other->gameObject()->name() == "trig"; }

}  // namespace

void Level12::Describe(engine::TypeBuilder<Level12>& t) {
    t.Base<LevelBase>()
        .Field("appear", &Level12::appear)
        .Field("textLiora", &Level12::textLiora)
        .Field("arrowRight", &Level12::arrowRight)
        .Field("arrowLeft", &Level12::arrowLeft)
        .Field("bgPos2", &Level12::bgPos2)
        .Field("bg", &Level12::bg)
        .Field("leafs", &Level12::leafs)
        .Field("uselessLeafs", &Level12::uselessLeafs)
        .Field("speaking", &Level12::speaking)
        .Field("leafTargets", &Level12::leafTargets);
}
ENGINE_REGISTER_COMPONENT(Level12);

void Level12::Awake() { engine::Forget(Opening(this), "Level12 opening"); }

engine::Task<> Level12::Opening(engine::Ref<Level12> self) {
    Show(self->arrowRight, false);
    co_await self->textLiora->Play();
    if (!self) co_return;
    // Releases a help that was asked for during the text.
    self->speaking = false;
    Show(self->arrowRight, true);
    // Stored before the first pan as the place PanLeft returns to.
    self->bgPos = self->bg->anchoredPosition();

    self->arrowRight->onPress.AddListener([self] {
        if (self) engine::Forget(PanRight(self), "Level12 pan right");
    });
    self->arrowLeft->onPress.AddListener([self] {
        if (self) engine::Forget(PanLeft(self), "Level12 pan left");
    });
    // Decoys get the holding action but no trigger listeners, so moving them cannot change count.
    for (const auto& decoy : self->uselessLeafs) ExtensionMethods::PlayActionWhileHolding(decoy);
    for (const auto& leaf : self->leafs) {
        if (!leaf) continue;
        ExtensionMethods::PlayActionWhileHolding(DragOf(leaf));
        leaf->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
            if (self) self->OnLeafEnter(other);
        });
        leaf->OnTriggerExit2d.AddListener([self](engine::Collider2D* other) {
            if (self) self->OnLeafExit(other);
        });
    }
}

// Undoes one exit. Entries that happen before Opening adds the listeners are not counted, which is
// why leaving the spots can take count below zero.
void Level12::OnLeafEnter(engine::Collider2D* other) {
    if (IsSpot(other)) ++count;
}

void Level12::OnLeafExit(engine::Collider2D* other) {
    if (!IsSpot(other)) return;
    Sfx(appear);
    // Keeps Update idle until a leaf has first left a spot.
    changed = true;
    --count;
}

void Level12::Update() {
    if (!changed || over) return;
    // The target is negative because an exit lowers count and an entry raises it. For a target of
    // two leaves and a count starting at 0, two exits give -2 and run the timer; putting one back
    // gives -1 and sets the timer to 0, so the time off has to be unbroken.
    if (count != -kLeavesToMove) {
        timer = 0;
        return;
    }
    timer += engine::Time::deltaTime();
    if (timer < kSecondsOff) return;
    // Set before the win, since Update runs again on the next frame with the same count.
    over = true;
    for (const auto& leaf : leafs)
        if (auto drag = DragOf(leaf)) drag->Disable();
    Win(nullptr);
}

engine::Task<> Level12::PanRight(engine::Ref<Level12> self) {
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    Hide(self->textLiora);
    // Hidden before the wait so that a second press cannot start another pan; the left arrow
    // appears only when the 1 s move is over.
    Show(self->arrowRight, false);
    LioraAnim::Run();
    co_await engine::DOAnchorPos(self->bg, self->bgPos2->anchoredPosition(), 1).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    LioraAnim::Idle();
    Show(self->arrowLeft, true);
}

engine::Task<> Level12::PanLeft(engine::Ref<Level12> self) {
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    Show(self->arrowLeft, false);
    LioraAnim::TurnLeft_();
    LioraAnim::Run();
    co_await engine::DOAnchorPos(self->bg, self->bgPos, 1).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    LioraAnim::Idle();
    // Undoes the turn made for the run, so she faces right again before the right arrow returns.
    LioraAnim::TurnRight_();
    Show(self->arrowRight, true);
}

engine::Task<bool> Level12::GetHelp() { return Help(this); }

engine::Task<bool> Level12::Help(engine::Ref<Level12> self) {
    // A help asked for during the opening text (the skip bought at once) plays once the text
    // has ended, rather than answering that there is nothing to play.
    while (self && self->speaking && !self->over) co_await engine::Delay(250);
    // False tells the caller that nothing was played, because the level is gone or already won.
    if (!self || self->over) co_return false;
    // A shown right arrow means the view rests at its first position, so the help has to pan to
    // the leaves itself.
    if (Shown(self->arrowRight)) {
        AudioManager::PlayMove();
        Hide(self->textLiora);
        Show(self->arrowRight, false);
        LioraAnim::Run();
        co_await engine::DOAnchorPos(self->bg, self->bgPos2->anchoredPosition(), 1);
        if (!self) co_return false;
        LioraAnim::Idle();
    }
    // The player may have won while the pan ran.
    if (self->over) co_return false;
    Sfx(self->appear);
    // Set before the leaves move: their exits still change count, but Update returns at once and
    // adds no second win.
    self->over = true;
    LioraAnim::PlayAnim_(LioraAnim::Anim::hamle);
    for (size_t k = 0; k < self->leafs.size(); ++k) {
        const auto& leaf = self->leafs[k];
        if (!leaf) continue;
        if (auto drag = DragOf(leaf)) drag->Disable();
        // The target list may be shorter than the leaves or have empty entries. With four leaves
        // and three targets, the leaf at index 3 is locked but stays where it is.
        if (k < self->leafTargets.size() && self->leafTargets[k])
            engine::DOAnchorPos(leaf->gameObject()->rectTransform(), self->leafTargets[k]->anchoredPosition(), 1);
    }
    self->Win(1.5f, nullptr);
    co_return true;
}

}  // namespace game

/*
 * Runs a room of two screens by sliding one background, and takes both the key and the DVD along
 * the same path: a tap puts the item in the bar, a drag brings it to its target, and the contact
 * starts the result. The help steers these same listeners, moving the bar items onto their targets
 * instead of calling the results itself. Progress is read from what is shown on screen, not from
 * separate flags. Coroutines test their Ref before using the level again after a wait.
 */
#include "game/levels/Level190/Level190.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// The help's waits are fitted to kHelpItemSeconds: the key's 1500 ms leave half a second after its
// one-second move. If this grows, the waits in Help must grow too.
constexpr float kSlideSeconds = 1, kRunSeconds = 2, kSitSeconds = 1, kHelpItemSeconds = 1;

}  // namespace

void Level190::Describe(engine::TypeBuilder<Level190>& t) {
    t.Base<LevelBase>()
        .Field("minionsNo", &Level190::minionsNo)
        .Field("kasaAcilma", &Level190::kasaAcilma)
        .Field("videoGamesIntro", &Level190::videoGamesIntro)
        .Field("arrowRight", &Level190::arrowRight)
        .Field("arrowLeft", &Level190::arrowLeft)
        .Field("bg", &Level190::bg)
        .Field("bgPos2", &Level190::bgPos2)
        .Field("key", &Level190::key)
        .Field("keyDraggable", &Level190::keyDraggable)
        .Field("safe", &Level190::safe)
        .Field("safeOpen", &Level190::safeOpen)
        .Field("dvd", &Level190::dvd)
        .Field("dvdDraggable", &Level190::dvdDraggable)
        .Field("tv", &Level190::tv)
        .Field("tvGame", &Level190::tvGame)
        .Field("kids", &Level190::kids)
        .Field("kidPoses", &Level190::kidPoses)
        .Field("kidPoses2", &Level190::kidPoses2)
        .Field("draculaFaces", &Level190::draculaFaces);
}
ENGINE_REGISTER_COMPONENT(Level190);

void Level190::Start() {
    levels::Sfx(minionsNo);
    levels::Show(arrowRight, true);
    // Must be read before the first slide: it is the only record of where the left screen lies,
    // and GotoLeftScreen returns bg to it.
    bgPos_ = bg->anchoredPosition();
    engine::Ref<Level190> self(this);
    arrowRight->onPress.AddListener([self] {
        if (self) engine::Forget(Slide(self, true), "Level190 slide right");
    });
    arrowLeft->onPress.AddListener([self] {
        if (self) engine::Forget(Slide(self, false), "Level190 slide left");
    });
    key->onPress.AddListener([self] {
        if (self) self->Add2Inventory(self->key, self->keyDraggable);
    });
    dvd->onPress.AddListener([self] {
        if (self) self->Add2Inventory(self->dvd, self->dvdDraggable);
    });
    keyDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OpenSafe(other);
    });
    dvdDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "tv")) engine::Forget(PlayGame(self), "Level190 video game");
    });
    // Each run loops without end, two seconds out and two back, until PlayGame kills it. The
    // shorter list sets how many kids run. Targets are local positions, so a kid and its pose need
    // the same parent space.
    for (size_t i = 0; i < kids.size() && i < kidPoses.size(); ++i)
        engine::DOLocalMove(kids[i], kidPoses[i]->localPosition(), kRunSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

engine::Task<bool> Level190::GotoRightScreen(engine::Ref<Level190> self) {
    // Changed before the slide rather than after it, so a help step that begins in mid-slide does
    // not start the same slide again.
    self->isOnRight_ = true;
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    // The pressed arrow is gone for the whole slide and the opposite one appears only once bg has
    // stopped, so a second press cannot restart the move.
    levels::Show(self->arrowRight, false);
    engine::Tween slide = engine::DOAnchorPos(self->bg, self->bgPos2->anchoredPosition(), kSlideSeconds)
                              .SetEase(engine::Ease::Linear);
    co_await slide;
    // The result is true here as well, so it does not tell a finished slide from a level that went
    // away; the caller has to test its own Ref.
    if (!self) co_return true;
    levels::Show(self->arrowLeft, true);
    co_return true;
}

engine::Task<bool> Level190::GotoLeftScreen(engine::Ref<Level190> self) {
    self->isOnRight_ = false;
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    levels::Show(self->arrowLeft, false);
    engine::Tween slide = engine::DOAnchorPos(self->bg, self->bgPos_, kSlideSeconds).SetEase(engine::Ease::Linear);
    co_await slide;
    if (!self) co_return true;
    levels::Show(self->arrowRight, true);
    co_return true;
}

// The arrows start a slide without waiting for it.
engine::Task<> Level190::Slide(engine::Ref<Level190> self, bool toRight) {
    if (toRight) co_await GotoRightScreen(self);
    else co_await GotoLeftScreen(self);
}

void Level190::Add2Inventory(const engine::Ref<ButtonExtended>& go, const engine::Ref<TriggerEmitter>& draggable) {
    // Hiding the tapped item is also the record that it was taken: Help skips the pickup when the
    // button is no longer shown.
    levels::Show(go, false);
    levels::ToBar(draggable);
    AudioManager::PlaySnap();
}

// The key opens only the safe; it leaves the bar (and the finger) as it does.
void Level190::OpenSafe(engine::Collider2D* other) {
    if (!levels::Named(other, "safe")) return;
    levels::FromBarEndingDrag(keyDraggable);
    AudioManager::PlaySnap();
    levels::Sfx(kasaAcilma);
    // The swap also marks this step as done, since Help drags the key only while safe is shown.
    ExtensionMethods::ReplaceWith(levels::ObjectOf(safe), safeOpen);
}

// The kids stop running only when the game is on, then walk to their seats.
engine::Task<> Level190::PlayGame(engine::Ref<Level190> self) {
    levels::FromBarEndingDrag(self->dvdDraggable);
    AudioManager::PlaySnap();
    // Shown before the first wait, so that a help step from here on sees the game running and
    // leaves the DVD alone.
    levels::Show(self->tvGame, true);
    levels::Sfx(self->videoGamesIntro);
    co_await engine::Delay(500);
    if (!self) co_return;
    for (size_t i = 0; i < self->kids.size() && i < self->kidPoses2.size(); ++i) {
        // The endless run has to be killed first, or it would go on moving the kid against the
        // walk to the seat.
        engine::Tweens::Kill(self->kids[i]);
        engine::DOLocalMove(self->kids[i], self->kidPoses2[i]->localPosition(), kSitSeconds)
            .SetEase(engine::Ease::Linear);
    }
    levels::SwapPair(self->draculaFaces);
    // Called as soon as the walks have started; nothing here waits for the kids to arrive.
    self->Win(1.5f, nullptr);
}

engine::Task<bool> Level190::GetHelp() { return Help(this); }

// Plays only what is still missing, sliding only where needed.
engine::Task<bool> Level190::Help(engine::Ref<Level190> self) {
    // From a fresh start the whole help takes about 7 seconds: slide 1, key 0.5, safe 1.5, DVD
    // 0.5, slide back 1, television 2.5.
    if (levels::Shown(self->key)) {
        if (!self->isOnRight_) co_await GotoRightScreen(self);
        if (!self) co_return true;
        self->Add2Inventory(self->key, self->keyDraggable);
        co_await engine::Delay(500);
        if (!self) co_return true;
    }
    if (levels::Shown(levels::ObjectOf(self->safe))) {
        // Checked again because the player may have taken the key and gone back to the left. The
        // safe's position is read once when the move starts, so bg must be at rest by then.
        if (!self->isOnRight_) co_await GotoRightScreen(self);
        if (!self) co_return true;
        engine::DOMove(self->keyDraggable->transform(), self->safe->position(), kHelpItemSeconds);
        co_await engine::Delay(1500);
        if (!self) co_return true;
    }
    if (levels::Shown(self->dvd)) {
        if (!self->isOnRight_) co_await GotoRightScreen(self);
        if (!self) co_return true;
        self->Add2Inventory(self->dvd, self->dvdDraggable);
        co_await engine::Delay(500);
        if (!self) co_return true;
    }
    if (levels::Shown(self->tvGame)) co_return true;
    if (self->isOnRight_) co_await GotoLeftScreen(self);
    if (!self) co_return true;
    engine::DOMove(self->dvdDraggable->transform(), self->tv->position(), kHelpItemSeconds);
    // One second of movement and the 500 ms pause in PlayGame fit in this wait, with about a
    // second left for the walk to the seats.
    co_await engine::Delay(2500);
    co_return true;
}

}  // namespace game

/*
 * Plays a timed cut-scene and then a run in which Liora must get past two men. Start launches
 * Cutscene, which hands over to GoToGame; that starts the scrolling of the content, and the end of
 * the scroll wins through ScrollEnded. Touching a man instead stops the scroll and loses through
 * Fall, and the shared flag `over` lets only one of these outcomes happen. The player clears the
 * way by turning the girl's arm, which Update watches, and by dragging the cloche.
 */
#include "game/levels/Level101/Level101.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// Lets Contact stop the scroll by name, without keeping a handle to the tween.
constexpr const char* kScrollId = "content";
// Distance of Liora's run, added to her x position both in the cut-scene and in the game.
constexpr float kRun = 1500;

}  // namespace

void Level101::Describe(engine::TypeBuilder<Level101>& t) {
    t.Base<LevelBase>()
        .Field("vuraScream", &Level101::vuraScream)
        .Field("manLaugh2", &Level101::manLaugh2)
        .Field("disappearFly", &Level101::disappearFly)
        .Field("crash", &Level101::crash)
        .Field("flipOn", &Level101::flipOn)
        .Field("move", &Level101::move)
        .Field("metalPot", &Level101::metalPot)
        .Field("cutscene", &Level101::cutscene)
        .Field("bg", &Level101::bg)
        .Field("fg", &Level101::fg)
        .Field("helpButton", &Level101::helpButton)
        .Field("hintButton", &Level101::hintButton)
        .Field("dress", &Level101::dress)
        .Field("lioras", &Level101::lioras)
        .Field("liora", &Level101::liora)
        .Field("girlArm", &Level101::girlArm)
        .Field("man1Face", &Level101::man1Face)
        .Field("man1FacePos", &Level101::man1FacePos)
        .Field("man1", &Level101::man1)
        .Field("man1LastPos", &Level101::man1LastPos)
        .Field("cloche", &Level101::cloche)
        .Field("man2s", &Level101::man2s)
        .Field("content", &Level101::content)
        .Field("contentLastPos", &Level101::contentLastPos)
        .Field("speed", &Level101::speed);
}
ENGINE_REGISTER_COMPONENT(Level101);

void Level101::Start() {
    // The shared level canvas shows its buttons; they wait for the game part here.
    levels::Show(helpButton, false);
    levels::Show(hintButton, false);
    levels::Sfx(vuraScream);
    ExtensionMethods::Play(manLaugh2, 0.5f);
    ExtensionMethods::ReplaceWith(bg, cutscene);
    engine::Ref<Level101> self(this);
    engine::Forget(Cutscene(self), "Level101 cut-scene");
    // Lifting the cloche is enough: the second man changes when the drag starts, wherever it ends.
    cloche->DragStartedEvent.AddListener([self] {
        if (!self) return;
        levels::Sfx(self->metalPot);
        ExtensionMethods::ReplaceWith(self->man2s.at(0), self->man2s.at(1));
        ExtensionMethods::Play(self->move, 0.3f);
    });
    liora->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Contact(other);
    });
}

// The run starts 3.6 s in and lasts 3 s. GoToGame starts at 5.6 s and needs 1 s to turn the screen
// black, so she finishes running just as the picture is covered.
engine::Task<> Level101::Cutscene(engine::Ref<Level101> self) {
    co_await engine::Delay(3000);
    ExtensionMethods::ReplaceWith(self->lioras.at(0), self->lioras.at(1));
    levels::Sfx(self->disappearFly);
    co_await engine::Delay(600);
    levels::Show(self->dress, false);
    LioraAnim::Run();
    engine::DOMoveX(self->lioras.at(1)->transform(), kRun, 3).SetRelative();
    co_await engine::Delay(2000);
    co_await GoToGame(self);
}

engine::Task<> Level101::GoToGame(engine::Ref<Level101> self) {
    // Lets the change to the game happen once; a further call returns at once.
    if (self->goneToGame_) co_return;
    self->goneToGame_ = true;
    self->fg->gameObject()->SetActive(true);
    co_await engine::DOColor(self->fg, {0, 0, 0, 1}, 1);
    // Swapped while the screen is fully black, so the change of scene is not seen.
    ExtensionMethods::ReplaceWith(self->cutscene, self->bg);
    levels::Show(self->helpButton, true);
    levels::Show(self->hintButton, true);
    // With SetSpeedBased the last argument is units per second, not a duration: 3000 units at a
    // speed of 300 take 10 s. The scroll is not awaited and begins while the black is still
    // fading.
    engine::DOAnchorPosX(self->content, self->contentLastPos->anchoredPosition().x, self->speed)
        .SetSpeedBased()
        .SetDelay(0.3f)
        .SetEase(engine::Ease::Linear)
        .SetId(kScrollId)
        .OnComplete([self] {
            if (self) self->ScrollEnded();
        });
    co_await engine::DOColor(self->fg, {0, 0, 0, 0}, 1);
    // InCubic makes her start gently: after 3 of the 6 seconds she has moved 1500 * 0.125 = 187.5
    // units.
    engine::DOMoveX(self->liora->transform(), kRun, 6).SetRelative().SetEase(engine::Ease::InCubic);
    self->fg->gameObject()->SetActive(false);
    // Contact ignores everything before this point, so nothing touched during the fade can lose
    // the level.
    self->gameStarted_ = true;
}

void Level101::ScrollEnded() {
    if (over) return;
    Win(nullptr);
    over = true;
    // The scene scrolls on for another 500 units after the win instead of stopping dead. This
    // tween has no completion handler, so it does not lead back here.
    engine::DOAnchorPosX(content, contentLastPos->anchoredPosition().x - 500, speed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetId(kScrollId);
}

void Level101::Update() {
    if (armRaised_) return;
    // A turn to -60 degrees reads as 300 and counts; -80 reads as 280 and does not. An arm at
    // exactly 0 is outside the range too.
    const float z = ExtensionMethods::ClampAngle0360(girlArm->eulerAngles().z);
    if (z > 290 && z < 360) RaiseArm();
}

void Level101::RaiseArm() {
    // Stops Update from testing the angle again, so the first man reacts once.
    armRaised_ = true;
    levels::Sfx(flipOn);
    engine::Ref<Level101> self(this);
    engine::DOLocalMove(man1Face, man1FacePos->localPosition(), 0.3f).OnComplete([self] {
        if (!self) return;
        // Only the component is switched off; the object stays active, so its transform can still
        // be moved and shrunk.
        self->man1->setEnabled(false);
        engine::Transform* man = self->man1->transform();
        engine::DOLocalMove(man, self->man1LastPos->localPosition(), 1);
        engine::DOScale(man, engine::Vector3{0.75f, 0.75f, 0}, 1);
        levels::Sfx(self->move);
    });
}

// Only a man in the way during the run counts; the first end (win or fall) sets `over`.
void Level101::Contact(engine::Collider2D* other) {
    // Men are recognised by the letters "man" anywhere in the object's name, so "man1" and "woman"
    // both match. Renaming scene objects can therefore change what ends the run.
    if (over || !gameStarted_ || !other || other->gameObject()->name().find("man") == std::string::npos) return;
    over = true;
    // Stopped before the fall begins, so the scroll cannot reach its end and call ScrollEnded
    // meanwhile.
    engine::Tweens::Kill(kScrollId);
    engine::Forget(Fall(this), "Level101 fall");
}

// Liora keeps moving for half a second while the fall animation plays; then her run is stopped
// together with the crash sound.
engine::Task<> Level101::Fall(engine::Ref<Level101> self) {
    LioraAnim::PlayAnim_(LioraAnim::Anim::fall);
    if (auto* run = self->liora->gameObject()->GetComponent<engine::AudioSource>()) run->Stop();
    co_await engine::Delay(500);
    engine::Tweens::Kill(self->liora->transform());
    levels::Sfx(self->crash);
    self->Lose(1, nullptr);
}

engine::Task<bool> Level101::GetHelp() { return Help(this); }

// Clears both men in one call. The arm is only turned here, and Update then notices the angle just
// as it does for the player.
engine::Task<bool> Level101::Help(engine::Ref<Level101> self) {
    if (!self->armRaised_) engine::DORotate(self->girlArm, {0, 0, -60}, 0.6f);
    // Leaves time for the 0.6 s turn and the 0.3 s face move that follows it.
    co_await engine::Delay(1200);
    // Moving the cloche by tween is not a drag, so the sounds and the second man's change are
    // repeated here from the drag listener.
    engine::DOMoveY(self->cloche->transform(), 300, 0.6f).SetRelative();
    levels::Sfx(self->metalPot);
    co_await engine::Delay(300);
    levels::Sfx(self->move);
    ExtensionMethods::ReplaceWith(self->man2s.at(0), self->man2s.at(1));
    co_return true;
}

}  // namespace game

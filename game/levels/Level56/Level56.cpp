/*
 * Plays a story scene and then a side-scrolling jump run. Cutscene and the skip button both end in
 * GoToGame, which swaps the two behind a black cover and starts the scroll. From then on Jump,
 * Landed and the trigger events of the runner work together: the events count the floor pieces she
 * touches, and a fall is decided either when she leaves the last one on foot or when a jump ends
 * over nothing. `over` marks a decided level, and the end of the scroll wins only while it is
 * unset.
 */
#include "game/levels/Level56/Level56.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

constexpr float kTextHideAfter = 1.5f;
constexpr float kStepSeconds = 1;

}  // namespace

void Level56::Describe(engine::TypeBuilder<Level56>& t) {
    // floorContacts_ is not registered: it always starts at 0 and is built up by the trigger
    // events.
    t.Base<LevelBase>()
        .Field("fall", &Level56::fall)
        .Field("bounce", &Level56::bounce)
        .Field("disappear2", &Level56::disappear2)
        .Field("zamanTuneli", &Level56::zamanTuneli)
        .Field("appear", &Level56::appear)
        .Field("gameStarted", &Level56::gameStarted)
        .Field("SkipButton", &Level56::SkipButton)
        .Field("text1", &Level56::text1)
        .Field("text2", &Level56::text2)
        .Field("text3", &Level56::text3)
        .Field("text4", &Level56::text4)
        .Field("text5", &Level56::text5)
        .Field("text6", &Level56::text6)
        .Field("gems", &Level56::gems)
        .Field("gemsTarget", &Level56::gemsTarget)
        .Field("portal", &Level56::portal)
        .Field("liora", &Level56::liora)
        .Field("wiz1", &Level56::wiz1)
        .Field("wiz2", &Level56::wiz2)
        .Field("fg", &Level56::fg)
        .Field("cutscene", &Level56::cutscene)
        .Field("Mask", &Level56::Mask)
        .Field("liora2", &Level56::liora2)
        .Field("content", &Level56::content)
        .Field("speed", &Level56::speed)
        .Field("jumpHeight", &Level56::jumpHeight)
        .Field("isJumping", &Level56::isJumping)
        .Field("helpButton", &Level56::helpButton)
        .Field("hintButton", &Level56::hintButton)
        .Field("goneToGame", &Level56::goneToGame)
        .Field("btn", &Level56::btn)
        .Field("isOnTheFloor", &Level56::isOnTheFloor);
}
ENGINE_REGISTER_COMPONENT(Level56);

// The help and hint buttons live in the shared level canvas; they wait hidden for the run.
void Level56::Awake() {
    levels::Show(helpButton, false);
    levels::Show(hintButton, false);
}

void Level56::Start() {
    engine::Ref<Level56> self(this);
    engine::Forget(Cutscene(self), "Level56 cut-scene");
    SkipButton->onClick.AddListener([self] {
        if (self) engine::Forget(GoToGame(self), "Level56 run");
    });
    btn->onPress.AddListener([self] {
        if (self) self->Jump();
    });
    if (auto* emitter = liora2->GetComponent<TriggerEmitter>()) {
        emitter->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
            if (self) self->FloorEntered(other);
        });
        emitter->OnTriggerExit2d.AddListener([self](engine::Collider2D* other) {
            if (self) self->FloorLeft(other);
        });
    }
}

// A bubble that hides itself 1.5 s after it is whole, while the scene goes on after 1.5 s more.
engine::Task<> Level56::Say(engine::Ref<Level56> self, engine::Ref<AnimatingText> text) {
    co_await text->PlayAndHideSlower(kTextHideAfter);
    if (!self) co_return;
    co_await ExtensionMethods::WaitAsync(self.get(), kTextHideAfter);
}

// Each await is followed by a test of the handle, since the level may be destroyed while a bubble
// or tween plays.
engine::Task<> Level56::Cutscene(engine::Ref<Level56> self) {
    co_await Say(self, self->text1);
    if (!self) co_return;
    co_await Say(self, self->text2);
    if (!self) co_return;
    ExtensionMethods::ReplaceWith(self->wiz1, levels::ObjectOf(self->wiz2));
    levels::Sfx(self->appear);
    co_await engine::DOAnchorPos(self->gems, self->gemsTarget->anchoredPosition(), kStepSeconds);
    if (!self) co_return;
    co_await Say(self, self->text3);
    if (!self) co_return;
    co_await Say(self, self->text4);
    if (!self) co_return;
    levels::Sfx(self->zamanTuneli);
    co_await engine::DOScale(self->portal, 1.f, kStepSeconds);
    if (!self) co_return;

    // Into the portal: the gems, then the wizard, then Liora.
    levels::Sfx(self->disappear2);
    // Move and shrink start together and last the same second, so waiting for the shrink alone
    // covers both. The two steps below work alike.
    engine::DOMove(self->gems, self->portal->position(), kStepSeconds);
    co_await engine::DOScale(self->gems, 0.f, kStepSeconds);
    if (!self) co_return;
    levels::Sfx(self->disappear2);
    engine::DOMove(self->wiz2, self->portal->position(), kStepSeconds);
    co_await engine::DOScale(self->wiz2, 0.f, kStepSeconds);
    if (!self) co_return;
    co_await Say(self, self->text5);
    if (!self) co_return;
    engine::DOMove(self->liora, self->portal->position(), kStepSeconds);
    co_await engine::DOScale(self->liora, 0.f, kStepSeconds);
    if (!self) co_return;
    co_await GoToGame(self);
}

engine::Task<> Level56::GoToGame(engine::Ref<Level56> self) {
    // Both the skip button and the end of the cut-scene lead here. The first caller sets the flag
    // and the later one returns at once, so the run cannot be started twice.
    if (self->goneToGame) co_return;
    self->goneToGame = true;
    // Only the bubbles of the cut-scene are switched off; text6 is left alone because it is played
    // below.
    for (const auto& text : {self->text1, self->text2, self->text3, self->text4, self->text5})
        if (text) text->setEnabled(false);

    self->fg->gameObject()->SetActive(true);
    co_await engine::DOColor(self->fg, {0, 0, 0, 1}, kStepSeconds);
    if (!self) co_return;
    // The swap is made while the cover is fully black, so it is not seen.
    levels::Show(self->cutscene, false);
    levels::Show(self->Mask, true);
    levels::Show(self->helpButton, true);
    levels::Show(self->hintButton, true);
    co_await engine::DOColor(self->fg, {0, 0, 0, 0}, kStepSeconds);
    if (!self) co_return;
    self->fg->gameObject()->SetActive(false);
    co_await self->text6->Play();
    if (!self) co_return;

    // Set only after text6 has finished, so earlier taps on the jump button do nothing, and before
    // the scroll starts, so that leaving the first piece already counts.
    self->gameStarted = true;
    LioraAnim::Run();
    // Linear easing keeps the ground speed even, so equal jumps clear equal gaps. At a speed of
    // 100 the course moves 200 units under a 2 s jump, and 5167 units take about 52 s.
    engine::DOAnchorPosX(self->content, kCourseEndX, self->speed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            // The scroll is not stopped by a fall or by help, so its end must not win a level that
            // is already decided.
            if (!self || self->over) return;
            self->Win(3, nullptr);
            engine::DOAnchorPosX(self->liora2, 1000, 3);
            self->over = true;
        });
}

void Level56::Jump() {
    // A second jump in mid-air would start its relative move from the height reached so far, and
    // she would come down above the floor.
    if (over || !gameStarted || isJumping) return;
    isJumping = true;
    LioraAnim::PlayAnim_(LioraAnim::Anim::jump_short);
    levels::Sfx(bounce);
    engine::Ref<Level56> self(this);
    // Relative with two yoyo loops: 1 s up by jumpHeight and 1 s back, so she lands at the height
    // she left, for example from y to y + 200 to y.
    engine::DOAnchorPosY(liora2, jumpHeight, 1).SetRelative().SetLoops(2, engine::LoopType::Yoyo).OnComplete([self] {
        if (self) self->Landed();
    });
}

// Does not look at `over`.
void Level56::Landed() {
    isJumping = false;
    // Floor contacts lost in the air were only noted by FloorLeft; here they are judged.
    if (isOnTheFloor) LioraAnim::Run();
    else Fall();
}

// Contacts are counted from the first one, before the run starts too: she stands on the first
// piece when the run is shown.
void Level56::FloorEntered(engine::Collider2D* other) {
    if (!levels::NameContains(other, "floor")) return;
    ++floorContacts_;
    // The count runs from the start, but the flag follows it only during the run; until then it
    // keeps its initial true.
    if (!over && gameStarted) isOnTheFloor = true;
}

void Level56::FloorLeft(engine::Collider2D* other) {
    if (!levels::NameContains(other, "floor")) return;
    // Kept from going below 0: at -1 the next entry would give 0, and she would count as being in
    // the air while standing on a piece.
    if (floorContacts_ > 0) --floorContacts_;
    if (over || !gameStarted) return;
    // With two touching pieces the count goes 1, 2 on entering the second, then 1 on leaving the
    // first, and she runs on. Leaving the second gives 0, which is a fall unless she is jumping.
    isOnTheFloor = floorContacts_ > 0;
    if (isOnTheFloor || isJumping) return;
    Fall();
}

void Level56::Fall() {
    // Set first, so jumps, floor events and the end of the scroll are ignored while she drops.
    over = true;
    levels::Sfx(fall);
    engine::DOAnchorPosY(liora2, -2500, 2);
    Lose(2, nullptr);
}

engine::Task<bool> Level56::GetHelp() {
    if (over) co_return false;
    // Keeps the end of the scroll from winning a second time, and a further call from opening the
    // screen again.
    over = true;
    SceneTransitionManager::OpenEndLevelScene(true);
    co_return true;
}

}  // namespace game

/*
 * Runs a two-item puzzle over two screens, played by hand or through help. Start wires the arrows,
 * the taps that put nail and hammer into the bar, and the contacts of the dragged items with the
 * nail's place. The nail contact leads to SetNail, the hammer contact to Strike, which plays the
 * whole ending and wins. Help looks at which items are still shown to find the next step and goes
 * through the same methods, so both ways of playing can be mixed freely.
 */
#include "game/levels/Level57/Level57.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/WideScene.h"

namespace game {
namespace {

using levels::Shown;

// The arrows and the help move the view alike, with no sound of their own.
constexpr levels::ScreenMove kMove{.moveSound = false, .buttonSound = false, .run = true};

}  // namespace

void Level57::Describe(engine::TypeBuilder<Level57>& t) {
    t.Base<LevelBase>()
        .Field("crash", &Level57::crash)
        .Field("fall", &Level57::fall)
        .Field("duvaraCiviCak", &Level57::duvaraCiviCak)
        .Field("duvarCatlama", &Level57::duvarCatlama)
        .Field("text1", &Level57::text1)
        .Field("arrowRight", &Level57::arrowRight)
        .Field("arrowLeft", &Level57::arrowLeft)
        .Field("isOnRight", &Level57::isOnRight)
        .Field("nail", &Level57::nail)
        .Field("hammer", &Level57::hammer)
        .Field("nailD", &Level57::nailD)
        .Field("hammerD", &Level57::hammerD)
        .Field("nail2", &Level57::nail2)
        .Field("hammerAnim", &Level57::hammerAnim)
        .Field("crack2", &Level57::crack2)
        .Field("rock", &Level57::rock)
        .Field("rockTarget", &Level57::rockTarget)
        .Field("rocks", &Level57::rocks)
        .Field("fire", &Level57::fire)
        .Field("fireLayer", &Level57::fireLayer)
        .Field("firstRight", &Level57::firstRight)
        .Field("scene", &Level57::scene)
        .Field("exp", &Level57::exp)
        .Field("liora", &Level57::liora);
}
ENGINE_REGISTER_COMPONENT(Level57);

void Level57::Start() {
    engine::Ref<Level57> self(this);
    levels::PanOnPress(arrowRight, self, &Level57::GoRight);
    levels::PanOnPress(arrowLeft, self, &Level57::GoLeft);
    // The first item is the one lying in the room, the second its counterpart in the bar; Help
    // tells the steps apart by which of them is shown.
    ExtensionMethods::SendInventoryOnPress(nail, levels::ObjectOf(nailD));
    ExtensionMethods::SendInventoryOnPress(hammer, levels::ObjectOf(hammerD));
    ExtensionMethods::PlayActionWhileHolding(levels::DragOf(nailD));
    ExtensionMethods::PlayActionWhileHolding(levels::DragOf(hammerD));
    nailD->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && self->IsNailPlace(other)) self->SetNail();
    });
    hammerD->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        // The place can be touched by the hammer before the nail is in. The enabled picture of
        // nail2 is the record that it has been set; until then the hammer does nothing.
        if (self && self->IsNailPlace(other) && self->nail2->enabled())
            engine::Forget(Strike(self, false), "Level57 strike");
    });
}

bool Level57::IsNailPlace(const engine::Collider2D* other) const {
    // Compares the object itself, not a name, and a null collider simply does not match.
    return other && other->gameObject() == nail2->gameObject();
}

engine::Task<> Level57::GoRight(engine::Ref<Level57> self) {
    if (self->isOnRight) co_return;
    // Changed before the pan, so a second call during the move returns at once. The early return
    // also lets Help and Strike call this without checking which screen is showing.
    self->isOnRight = true;
    levels::Hide(self->arrowRight);
    co_await levels::PanToScreen(self->scene, 1, kMove);
    if (!self) co_return;
    if (self->firstRight) {
        // Cleared before the line is spoken, so coming back while it plays does not start it
        // again.
        self->firstRight = false;
        LioraAnim::Talk();
        co_await self->text1->Play();
        if (!self) co_return;
        LioraAnim::StopTalking();
    }
    // Strike also pans here with `over` set, and then the way back stays hidden.
    if (!self->over) levels::Show(self->arrowLeft, true);
}

engine::Task<> Level57::GoLeft(engine::Ref<Level57> self) {
    if (!self->isOnRight) co_return;
    self->isOnRight = false;
    levels::Hide(self->arrowLeft);
    co_await levels::PanToScreen(self->scene, 0, kMove);
    if (!self) co_return;
    levels::Show(self->arrowRight, true);
}

void Level57::SetNail() {
    levels::FromBarEndingDrag(nailD);
    // Switching the picture on is what allows the hammer contact to start Strike.
    nail2->setEnabled(true);
    AudioManager::PlaySnap();
}

// The hammer drives the nail in; the wall cracks, the rock falls onto the fire and she runs out.
engine::Task<> Level57::Strike(engine::Ref<Level57> self, bool byHelp) {
    // Set before the first wait, so a help call during the long sequence is refused.
    self->over = true;
    levels::Hide(self->arrowLeft);
    levels::FromBarEndingDrag(self->hammerD);
    levels::Show(self->hammerAnim, true);
    if (!byHelp) LioraAnim::Action();
    // The following steps wait for the blow to finish; the hammer is then hidden again.
    co_await self->hammerAnim->PlayAsync();
    if (!self) co_return;

    levels::Sfx(self->duvaraCiviCak);
    levels::Hide(self->hammerAnim);
    // Not awaited: the pan starts 0.35 s into the 2 s crack and runs beside it, so the right
    // screen comes into view before the rock falls. If it is already showing, GoRight does
    // nothing.
    ExtensionMethods::WaitAndDo(self, 0.35f, [self] { engine::Forget(GoRight(self), "Level57 pan"); });
    levels::Sfx(self->duvarCatlama);
    // The callback below holds its own handle to the image, so it does not depend on the level
    // still being there.
    engine::Ref<engine::Image> crack = self->crack2;
    // Built before the await: g++ 12 destroys a callback's temporaries inside a co_await
    // expression twice, which frees the captured handle's shared count early.
    auto fill = engine::Tweens::Value(0.f, 1.f, 2, [crack](float v) {
        if (crack) crack->setFillAmount(v);
    });
    fill.SetTarget(crack.get());
    co_await fill;
    if (!self) co_return;

    levels::Sfx(self->fall);
    // InQuad starts slowly and speeds up like a real fall: after half of the second the rock has
    // covered 0.5 x 0.5 = a quarter of the way.
    co_await engine::DOAnchorPos(self->rock, self->rockTarget->anchoredPosition(), 1).SetEase(engine::Ease::InQuad);
    if (!self) co_return;
    levels::Sfx(self->crash);
    levels::Show(self->fire, false);
    levels::Show(self->fireLayer, false);
    // The whole rock is exchanged for its pieces in the same step that puts the fire out.
    levels::Show(self->rock, false);
    levels::Show(self->rocks, true);
    levels::Show(self->exp, true);

    co_await ExtensionMethods::WaitAsync(self.get(), 1);
    if (!self) co_return;
    if (byHelp) {
        engine::DOAnchorPosX(self->liora, 700, 2);
        LioraAnim::Run();
    } else {
        LioraAnim::Run();
        engine::DOAnchorPosX(self->liora, 700, 2);
    }
    // The run off the screen takes 2 s and is not awaited, so the win is reported while she is
    // still moving.
    self->Win(2, nullptr);
}

// Passes a counted handle instead of the bare pointer, so the coroutine can tell after each wait
// whether the level still exists.
engine::Task<bool> Level57::GetHelp() { return Help(this); }

engine::Task<bool> Level57::Help(engine::Ref<Level57> self) {
    // The order of the tests is the order of the solution. On an untouched level four calls put
    // the nail in the bar, put the hammer in the bar, set the nail and strike. If the player has
    // already set the nail and holds the hammer in the bar, the first three tests fail and the
    // next call strikes.
    if (self->over) co_return false;
    if (Shown(self->nail)) {
        co_await GoLeft(self);
        if (!self) co_return false;
        AudioManager::PlaySnap();
        LioraAnim::Action();
        levels::Hide(self->nail);
        levels::ToBar(self->nailD);
        co_return true;
    }
    if (Shown(self->hammer)) {
        co_await GoRight(self);
        if (!self) co_return false;
        AudioManager::PlaySnap();
        levels::Hide(self->hammer);
        levels::ToBar(self->hammerD);
        co_return true;
    }
    // Tested before hammerD, so help does not strike while the nail is still in the bar.
    if (Shown(self->nailD)) {
        co_await GoLeft(self);
        if (!self) co_return false;
        self->SetNail();
        co_return true;
    }
    if (Shown(self->hammerD)) {
        // Strike sets this too, but only after the pan; set here, it keeps a second help call
        // during the pan from starting another strike.
        self->over = true;
        co_await GoLeft(self);
        if (!self) co_return false;
        co_await Strike(self, true);
        co_return true;
    }
    co_return false;
}

}  // namespace game

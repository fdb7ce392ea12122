/*
 * Leads the level through a chain of flags: RaiseArm sets opgehevenArm_ when its turn ends, Shoot
 * needs that flag and sets shot_, and a falling rock makes Crush set slijmVerpletterd_. From then
 * on Update stretches the flat slime after its handle and starts the closing walk once the width
 * is reached. Help calls the same steps, skips those already done, and then moves the handle
 * itself, so the end is still found by Update.
 */
#include "game/levels/Level213/Level213.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/HopWalk.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"

namespace game {
namespace {

// A walk whose answer nobody waits for.
engine::Task<> Walk(engine::Ref<engine::Transform> who, engine::Vector3 to, float& direction) {
    // direction is held by reference across the whole walk, so it must outlive the task; callers
    // pass the level's direction_ field, not a local.
    co_await levels::HopWalk(who, to, 3, direction);
}

// Gives null for an unset handle or one without a DraggableItem, which is why callers test the
// result.
DraggableItem* HandleOf(const engine::Ref<engine::RectTransform>& handle) {
    return handle ? handle->gameObject()->GetComponent<DraggableItem>() : nullptr;
}

}  // namespace

void Level213::Describe(engine::TypeBuilder<Level213>& t) {
    t.Base<LevelBase>()
        .Field("vesnaArmSwiper", &Level213::vesnaArmSwiper)
        .Field("bodySwiper", &Level213::bodySwiper)
        .Field("gunExplosion", &Level213::gunExplosion)
        .Field("vesnaArmButton", &Level213::vesnaArmButton)
        .Field("rocks", &Level213::rocks)
        .Field("doorgesnedenPlafond", &Level213::doorgesnedenPlafond)
        .Field("draggerSlijm", &Level213::draggerSlijm)
        .Field("verpletterdSlijmRect", &Level213::verpletterdSlijmRect)
        .Field("rekkenReferentie", &Level213::rekkenReferentie)
        .Field("groeneSlijmTrekker", &Level213::groeneSlijmTrekker)
        .Field("vesna", &Level213::vesna)
        .Field("kenzo", &Level213::kenzo)
        .Field("liora", &Level213::liora)
        .Field("winWalkTarget", &Level213::winWalkTarget)
        .Field("hulkLaugh", &Level213::hulkLaugh)
        .Field("yay", &Level213::yay)
        .Field("rocksFalling", &Level213::rocksFalling)
        .Field("ezilme", &Level213::ezilme)
        .Field("appearUzun", &Level213::appearUzun)
        .Field("lioraWuhuhuVeryHappy", &Level213::lioraWuhuhuVeryHappy);
}
ENGINE_REGISTER_COMPONENT(Level213);

void Level213::Start() {
    engine::Ref<Level213> self(this);
    ExtensionMethods::PlayNow(hulkLaugh, true);
    for (const auto& swiper : {vesnaArmSwiper, bodySwiper})
        swiper->swipeOptions.at(0).onSwiped.AddListener([self] {
            if (self) self->RaiseArm();
        });
    vesnaArmButton->onPress.AddListener([self] {
        // The flag is set only when the arm has finished turning, so a tap during the half second
        // of lifting does nothing. shot_ limits the level to one shot.
        if (self && self->opgehevenArm_ && !self->shot_) self->Shoot();
    });
    groeneSlijmTrekker->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Crush(other);
    });
    if (auto* drag = HandleOf(draggerSlijm)) {
        drag->DragStartedEvent.AddListener([self] {
            if (self) ExtensionMethods::PlayNow(self->appearUzun, true);
        });
        drag->DragEndedEvent.AddListener([self] {
            if (self && AudioManager::instance()) AudioManager::instance()->Stop(self->appearUzun);
        });
    }
}

void Level213::RaiseArm() {
    // Both swipers go off together, since a swipe on either leads here and the arm is to be raised
    // once.
    vesnaArmSwiper->setEnabled(false);
    bodySwiper->setEnabled(false);
    // Lets the gun's picture receive touches, without which a tap would not reach the button.
    if (auto* picture = vesnaArmButton->gameObject()->GetComponent<engine::Image>()) picture->raycastTarget = true;
    engine::Ref<Level213> self(this);
    engine::DOLocalRotate(vesnaArmSwiper->transform(), {0, 0, 20}, 0.5f).OnComplete([self] {
        if (self) self->opgehevenArm_ = true;
    });
    ExtensionMethods::PlayNow(yay, true);
}

void Level213::Shoot() {
    shot_ = true;
    levels::Show(gunExplosion, true);
    levels::Show(doorgesnedenPlafond, true);
    for (const auto& rock : rocks) {
        if (!rock) continue;
        // A kinematic body does not respond to forces, so this has to come before the push. The
        // force points right but acts 100 units above the body's position, so it turns the rock as
        // well as pushing it.
        rock->setIsKinematic(false);
        rock->AddForceAtPosition({1, 0}, rock->position() + engine::Vector2{0, 100});
    }
    engine::Ref<Level213> self(this);
    ExtensionMethods::WaitAndDo(this, 0.5f, [self] {
        if (self) ExtensionMethods::PlayNow(self->rocksFalling, false);
    });
}

void Level213::Crush(engine::Collider2D* other) {
    // Several rocks can hit the slime; only the first one counts.
    if (!levels::Named(other, "rock") || slijmVerpletterd_) return;
    slijmVerpletterd_ = true;
    ExtensionMethods::PlayNow(ezilme, false);
    if (auto* drag = HandleOf(draggerSlijm)) drag->setEnabled(true);
    // The flat slime grows to full size while the upright one shrinks to nothing, so one seems to
    // turn into the other.
    engine::DOScale(verpletterdSlijmRect, 1, 0.5f);
    engine::DOScale(groeneSlijmTrekker->transform(), 0, 0.5f);
    groeneSlijmTrekker->setEnabled(false);
}

// The flat slime reaches from its anchor to the handle until it is as wide as the reference.
void Level213::Update() {
    if (!opgehevenArm_ || !slijmVerpletterd_ || over) return;
    // With the slime's anchor at x 300 and the handle at -100 the width becomes 400. For a
    // reference 900 wide the handle must get to -600. The test reads the width set earlier, so the
    // end is noticed on the Update after the one that reached it.
    if (verpletterdSlijmRect->rect().width < rekkenReferentie->rect().width) {
        const float width = verpletterdSlijmRect->anchoredPosition().x - draggerSlijm->anchoredPosition().x;
        verpletterdSlijmRect->setSizeDelta({width, verpletterdSlijmRect->rect().height});
        return;
    }
    // Keeps later frames from starting the walk again.
    over = true;
    engine::Forget(WalkThroughAndWin(this), "Level213 walk");
}

engine::Task<> Level213::WalkThroughAndWin(engine::Ref<Level213> self) {
    ExtensionMethods::PlayNow(self->lioraWuhuhuVeryHappy, false);
    const float x = self->winWalkTarget->transform()->position().x;
    // Takes only x from the walk target and keeps the walker's own y, so the three stay on their
    // own lines.
    auto target = [x](const engine::Ref<engine::GameObject>& c) {
        return engine::Vector3{x, c->transform()->position().y, 0};
    };
    engine::Forget(Walk(self->vesna->transform(), target(self->vesna), self->direction_), "Level213 walk");
    engine::Forget(Walk(self->liora->transform(), target(self->liora), self->direction_), "Level213 walk");
    // Only this walk is awaited, so the win follows Kenzo's arrival, whether or not the other two
    // have finished.
    co_await levels::HopWalk(self->kenzo->transform(), target(self->kenzo), 3, self->direction_);
    if (self) self->Win(1, nullptr);
}

engine::Task<bool> Level213::GetHelp() { return Help(this); }

// Answers whether the pull brought the level to its end, not merely that it ran.
engine::Task<bool> Level213::Help(engine::Ref<Level213> self) {
    // hintAnimating_ is not reset in this class, so later requests return here.
    if (self->hintAnimating_) co_return true;
    if (auto* drag = HandleOf(self->draggerSlijm)) drag->setEnabled(false);
    self->vesnaArmButton->setEnabled(false);
    self->vesnaArmSwiper->setEnabled(false);
    self->bodySwiper->setEnabled(false);
    self->hintAnimating_ = true;
    if (!self->opgehevenArm_) {
        self->RaiseArm();
        // Longer than the 0.5 s turn, so opgehevenArm_ is set before the shot. The level may be
        // gone after a wait, hence the test of self that follows.
        co_await engine::Delay(1500);
        if (!self) co_return false;
    }
    if (!self->shot_) {
        self->Shoot();
        // Time for the rocks to drop onto the slime; Update does not stretch it before Crush has
        // run.
        co_await engine::Delay(2000);
        if (!self) co_return false;
    }
    co_await engine::Delay(1000);
    if (!self) co_return false;
    ExtensionMethods::PlayNow(self->appearUzun, true);
    const float x = self->draggerSlijm->position().x;
    co_await engine::DOMoveX(self->draggerSlijm, x - 1000, 3);
    // Gives Update another frame to see the final width and set over before the answer is read.
    co_await engine::Yield();
    co_return self && (self->IsOver() || self->IsEnding());
}

}  // namespace game

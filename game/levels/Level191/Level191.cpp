/*
 * Settles the level with a single shot, whose outcome depends on whether liora2 is shown at the
 * moment of the press. BowReaches brings that picture up, and Shoot reads it. The winning arrow
 * ends the level from its tween's completion, the losing one from a short timer. The help delivers
 * the bow through the same contact but fires the arrow directly, without passing through Shoot.
 */
#include "game/levels/Level191/Level191.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level191::Describe(engine::TypeBuilder<Level191>& t) {
    t.Base<LevelBase>()
        .Field("pickup", &Level191::pickup)
        .Field("okArrow", &Level191::okArrow)
        .Field("crash", &Level191::crash)
        .Field("shootBtn", &Level191::shootBtn)
        .Field("kenzoArrow", &Level191::kenzoArrow)
        .Field("lioraArrow", &Level191::lioraArrow)
        .Field("kenzoArrowTarget", &Level191::kenzoArrowTarget)
        .Field("lioraArrowTarget", &Level191::lioraArrowTarget)
        .Field("liora", &Level191::liora)
        .Field("liora2", &Level191::liora2)
        .Field("draculas", &Level191::draculas)
        .Field("bow", &Level191::bow);
}
ENGINE_REGISTER_COMPONENT(Level191);

void Level191::Start() {
    engine::Ref<Level191> self(this);
    shootBtn->onClick.AddListener([self] {
        if (self) engine::Forget(Shoot(self), "Level191 shot");
    });
    bow->DragStartedEvent.AddListener([self] {
        if (self) levels::Sfx(self->pickup);
    });
    liora->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->BowReaches(other);
    });
}

void Level191::BowReaches(engine::Collider2D* other) {
    if (!levels::Named(other, "bow")) return;
    // An inactive bow can no longer be dragged or touch her, so the handover happens once.
    bow->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(levels::ObjectOf(liora), liora2);
    AudioManager::PlaySnap();
}

void Level191::FireLiorasArrow() {
    engine::Ref<Level191> self(this);
    // The move returns at once; the hit, the crash and the win wait for the arrow to land half a
    // second later. Index 2 is the Dracula who was hit, index 1 the one shown after a miss.
    engine::DOMove(lioraArrow, lioraArrowTarget->position(), kLioraArrowSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            self->lioraArrow->gameObject()->SetActive(false);
            ExtensionMethods::ReplaceWith(self->draculas.at(0), self->draculas.at(2));
            levels::Sfx(self->crash);
            self->Win(1.5f, nullptr);
        });
}

engine::Task<> Level191::Shoot(engine::Ref<Level191> self) {
    levels::Sfx(self->okArrow);
    self->shootBtn->setEnabled(false);
    if (levels::Shown(self->liora2)) {
        self->FireLiorasArrow();
        co_return;
    }
    engine::DOMove(self->kenzoArrow, self->kenzoArrowTarget->position(), kKenzoArrowSeconds)
        .SetEase(engine::Ease::Linear);
    // The loss does not wait for the arrow: after 100 ms of a linear two-second flight it has
    // covered a twentieth of its way.
    co_await engine::Delay(kLossAfterShotMs);
    if (!self) co_return;
    ExtensionMethods::ReplaceWith(self->draculas.at(0), self->draculas.at(1));
    self->Lose(1.5f, nullptr);
}

engine::Task<bool> Level191::GetHelp() { return Help(this); }

// The bow carried onto Liora hands it over through her trigger; the button goes off with the
// shot so that no second, Kenzo's, can follow.
engine::Task<bool> Level191::Help(engine::Ref<Level191> self) {
    engine::DOMove(self->bow->transform(), self->liora->transform()->position(), 1);
    // Played here because a tween moves the bow, and the listener in Start answers only to a drag.
    levels::Sfx(self->pickup);
    // The move takes one second; the other half leaves time for the contact to swap in liora2
    // before the shot.
    co_await engine::Delay(1500);
    if (!self) co_return true;
    levels::Sfx(self->okArrow);
    self->shootBtn->setEnabled(false);
    self->FireLiorasArrow();
    co_await engine::Delay(2500);
    co_return true;
}

}  // namespace game

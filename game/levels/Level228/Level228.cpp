/*
 * Takes a bottle through a ventilation duct to Dovir while three brawlers shake in a group that
 * follows it. VentReached drives the level in two stages, kept apart by isBottleInVent_: first the
 * bottle enters the vent, then the vent reaches snapPoint. The same flag stops Update from
 * following the bottle and keeps the drag-end listener from putting it back. Help makes the two
 * moves and relies on the trigger for the rest.
 */
#include "game/levels/Level228/Level228.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void Level228::Describe(engine::TypeBuilder<Level228>& t) {
    t.Base<LevelBase>()
        .Field("bottle", &Level228::bottle)
        .Field("ventilation", &Level228::ventilation)
        .Field("vura", &Level228::vura)
        .Field("revovoze", &Level228::revovoze)
        .Field("vesna", &Level228::vesna)
        .Field("snapPoint", &Level228::snapPoint)
        .Field("dovir", &Level228::dovir)
        .Field("dovirWithBottle", &Level228::dovirWithBottle)
        .Field("dragParent", &Level228::dragParent)
        .Field("tripple", &Level228::tripple)
        .Field("ventilationTrigger", &Level228::ventilationTrigger)
        .Field("tripleConstraint", &Level228::tripleConstraint)
        .Field("shakeTime", &Level228::shakeTime)
        .Field("power", &Level228::power)
        .Field("randomness", &Level228::randomness)
        .Field("vibrato", &Level228::vibrato);
}
ENGINE_REGISTER_COMPONENT(Level228);

void Level228::Start() {
    engine::Ref<Level228> self(this);
    // The vent can't be dragged until VentReached has the bottle inside and enables it.
    ventilation->setEnabled(false);
    for (const auto& brawler : {vura, revovoze, vesna}) FightShakeAnimation(engine::Ref<engine::Transform>(brawler->transform()));
    ventilationTrigger->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->VentReached(other);
    });
    bottle->DragStartedEvent.AddListener([self] {
        if (!self) return;
        engine::Transform* t = self->bottle->transform();
        self->tempParent_ = engine::Ref<engine::Transform>(t->parent());
        self->tempSiblingIdx_ = t->GetSiblingIndex();
        t->SetParent(self->dragParent->transform(), true);
    });
    bottle->DragEndedEvent.AddListener([self] {
        // A bottle that is in the vent has been given a new parent by VentReached and must keep
        // it. Otherwise it returns to its old parent and its old place among the siblings.
        if (!self || self->isBottleInVent_ || !self->tempParent_) return;
        engine::Transform* t = self->bottle->transform();
        t->SetParent(self->tempParent_.get(), true);
        t->SetSiblingIndex(self->tempSiblingIdx_);
        self->tempParent_ = nullptr;
    });
}

void Level228::FightShakeAnimation(engine::Ref<engine::Transform> trns) {
    engine::Ref<Level228> self(this);
    // Each round lasts shakeTime plus or minus a quarter second, 0.25 to 0.75 with the default
    // 0.5, so the brawlers don't shake in step. The completion starts the next round until the
    // level or the figure is gone. Keep shakeTime above 0.25, or a round could get no time at all.
    const float seconds = shakeTime + engine::Random::Range(-0.25f, 0.25f);
    engine::DOShakePosition(trns.get(), seconds, power, vibrato, randomness, false, true)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, trns] {
            if (self && trns) self->FightShakeAnimation(trns);
        });
}

// The brawl follows the bottle's height, no lower than the bounds' own place and no higher
// than their top.
void Level228::Update() {
    if (isBottleInVent_) return;
    corners_ = tripleConstraint->GetWorldCorners();
    const float low = tripleConstraint->position().y;
    // std::clamp needs low to be no greater than high, and the max guarantees it even if the
    // corner lies below the bounds' position.
    const float high = std::max(low, corners_[1].y);
    y_pos_ = std::clamp(bottle->transform()->position().y, low, high);
    engine::Transform* group = tripple->transform();
    const engine::Vector3 p = group->position();
    // Closes a twentieth of the gap each frame. With bounds from 100 to 300 and the bottle at 400,
    // the target is 300, and a group at 100 goes to 110, then 119.5.
    group->setPosition({p.x, p.y + (y_pos_ - p.y) * 0.05f, 0});
}

void Level228::VentReached(engine::Collider2D* other) {
    if (!other) return;
    engine::GameObject* thing = other->gameObject();
    if (thing == bottle->gameObject() && !isBottleInVent_) {
        bottle->Disable();
        isBottleInVent_ = true;
        thing->SetActive(false);
        // As a child of the trigger, the hidden bottle travels along with it and later flies out
        // from wherever the vent has got to.
        thing->transform()->SetParent(ventilationTrigger->transform(), true);
        ventilation->setEnabled(true);
        return;
    }
    // snapPoint counts only with the bottle inside; an empty vent dragged there does nothing.
    if (thing != snapPoint.tryGet() || !isBottleInVent_) return;
    engine::Transform* t = bottle->transform();
    t->SetParent(dragParent->transform(), true);
    bottle->gameObject()->SetActive(true);
    ventilation->Disable();
    engine::Ref<Level228> self(this);
    engine::DOMove(t, dovir->transform()->position(), 1).OnComplete([self] {
        if (!self) return;
        self->dovir->SetActive(false);
        self->dovirWithBottle->SetActive(true);
        // The flag for the bottle stays set, so the vent entering snapPoint again can start
        // another flight; over keeps the win to one.
        if (!self->over) {
            self->over = true;
            self->Win(1, nullptr);
        }
        self->bottle->gameObject()->SetActive(false);
    });
}

engine::Task<bool> Level228::GetHelp() { return Help(this); }

engine::Task<bool> Level228::Help(engine::Ref<Level228> self) {
    if (!self->isBottleInVent_) {
        co_await engine::DOMove(self->bottle->transform(), self->ventilationTrigger->transform()->position(), 1);
        if (!self) co_return false;
        co_await engine::Delay(1000);
        if (!self) co_return false;
        // If the trigger didn't register the bottle, moving the vent would achieve nothing, so the
        // solution stops here.
        if (!self->isBottleInVent_) co_return true;
    }
    co_await engine::DOMove(self->ventilationTrigger->transform(), self->snapPoint->transform()->position(), 1);
    co_return static_cast<bool>(self);
}

}  // namespace game

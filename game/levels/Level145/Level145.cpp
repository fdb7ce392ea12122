/*
 * Runs a shooting level against minions that walk towards the shooter. Start sets them walking;
 * Shoot spends a bullet, picks a target and releases a copy of the bullet; Update steers that
 * copy, and its trigger reports to BulletAt, which ends the shot. Reload adds bullets from
 * cartridges brought to the gun. The over flag is shared by the winning hit, Caught and the help,
 * so that a trigger cannot decide a level that is already decided.
 */
#include "game/levels/Level145/Level145.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

bool Standing(const engine::Ref<engine::Transform>& minion) { return minion && minion->gameObject()->activeSelf(); }

}  // namespace

void Level145::Describe(engine::TypeBuilder<Level145>& t) {
    t.Base<LevelBase>()
        .Field("tabanca", &Level145::tabanca)
        .Field("disapperBlip", &Level145::disapperBlip)
        .Field("pickup", &Level145::pickup)
        .Field("belirme", &Level145::belirme)
        .Field("disapper2", &Level145::disapper2)
        .Field("vesna", &Level145::vesna)
        .Field("gun", &Level145::gun)
        .Field("bullet", &Level145::bullet)
        .Field("minions", &Level145::minions)
        .Field("left", &Level145::left)
        .Field("headWithHelmet", &Level145::headWithHelmet)
        .Field("helmetPieces", &Level145::helmetPieces)
        .Field("extraBullets", &Level145::extraBullets)
        .Field("minionSpeedMultiplier", &Level145::minionSpeedMultiplier)
        .Field("bulletCnt", &Level145::bulletCnt);
}
ENGINE_REGISTER_COMPONENT(Level145);

void Level145::Start() {
    const engine::Vector3 goal = vesna->transform()->position();
    for (size_t i = 0; i < minions.size() && i < kWalkFactors.size(); ++i) {
        engine::Transform* m = minions[i].get();
        const engine::Vector3 end = m->parent() ? m->parent()->InverseTransformPoint(goal) : goal;
        // The product is a duration, so a larger multiplier makes the minions slower: 2 with a
        // factor of 6 is a 12 s walk. DOLocalMove works in the parent's space, hence the converted
        // goal.
        engine::DOLocalMove(m, end, minionSpeedMultiplier * kWalkFactors[i]).SetEase(engine::Ease::Linear);
    }
    engine::Ref<Level145> self(this);
    vesna->onPress.AddListener([self] {
        if (self) self->Shoot();
    });
    gun->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Reload(other);
    });
    if (auto* body = vesna->gameObject()->GetComponent<TriggerEmitter>())
        body->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
            if (self) self->Caught(other);
        });
    for (const auto& cartridge : extraBullets)
        cartridge->DragStartedEvent.AddListener([self] {
            if (self) levels::Sfx(self->pickup);
        });
}

// Reads the target's position afresh on each call, so the bullet follows a walking minion instead
// of flying to where it stood when the shot was fired.
void Level145::Update() {
    if (!b || !target) return;
    engine::Transform* t = b->transform();
    const engine::Vector3 from = t->position();
    const engine::Vector3 to = target->position();
    engine::Vector2 d{to.x - from.x, to.y - from.y};
    const float length = d.magnitude();
    if (length <= 0) return;
    // Scales the offset to one frame's step. If the speed were 500, an offset of (30, 40), length
    // 50, in a 0.02 s frame would give a step of 10, or (6, 8). The zero test above keeps the
    // division valid.
    d = d * (kBulletSpeed * engine::Time::deltaTime() / length);
    t->setPosition({from.x + d.x, from.y + d.y, from.z});
}

void Level145::Reload(engine::Collider2D* other) {
    if (!levels::Named(other, "button")) return;
    ++bulletCnt;
    other->gameObject()->SetActive(false);
    engine::DOPunchScale(gun->transform(), {0.2f, 0.2f, 0}, 0.5f, 10, 1);
    levels::Sfx(belirme);
}

// List order decides, not distance: with the edge at 300 and minions at 350, 280 and 120, the one
// at 280 is returned. Hidden minions are skipped.
engine::Transform* Level145::FirstInRange() const {
    const float edge = left->position().x;
    for (const auto& m : minions)
        if (Standing(m) && m->position().x < edge) return m.get();
    return nullptr;
}

void Level145::Shoot() {
    if (bulletCnt < 1) return;
    if (engine::Transform* inRange = FirstInRange()) target = engine::Ref<engine::Transform>(inRange);
    // BulletAt clears the target, so with nobody in range the press ends here and costs no bullet.
    if (!target) return;
    levels::Sfx(tabanca);
    // Off until BulletAt switches it on again, because b and target have room for one shot at a
    // time.
    vesna->setEnabled(false);
    --bulletCnt;
    engine::GameObject* shot = CopyOfBullet();
    b = engine::Ref<engine::GameObject>(shot);
    engine::Ref<Level145> self(this);
    // The listener keeps its own reference, because b moves on to the next copy.
    engine::Ref<engine::GameObject> copy(shot);
    if (auto* emitter = shot->GetComponent<TriggerEmitter>())
        emitter->OnTriggerEnter2d.AddListener([self, copy](engine::Collider2D* other) {
            if (self && copy) self->BulletAt(copy, other);
        });
}

engine::GameObject* Level145::CopyOfBullet() {
    engine::GameObject* shot = engine::Instantiate(bullet.get(), transform(), true);
    shot->SetActive(true);
    return shot;
}

void Level145::BulletAt(engine::Ref<engine::GameObject> shot, engine::Collider2D* other) {
    if (levels::Named(other, "minion")) {
        engine::Destroy(shot.get());
        other->gameObject()->SetActive(false);
        levels::Sfx(disapperBlip);
    } else if (levels::Named(other, "minionBig") && !over) {
        engine::Destroy(shot.get());
        // The big minion takes two hits: one while the helmet is shown, which only breaks it, and
        // one for the win.
        if (levels::Shown(headWithHelmet)) {
            BreakHelmet();
        } else {
            over = true;
            other->gameObject()->SetActive(false);
            levels::Sfx(disapperBlip);
            Win(1, nullptr);
        }
    }
    vesna->setEnabled(true);
    target = {};
}

void Level145::BreakHelmet() {
    ExtensionMethods::ReplaceWith(headWithHelmet, helmetPieces);
    if (helmetPieces) helmetPieces->transform()->SetParent(transform());
    levels::Sfx(disapper2);
}

void Level145::Caught(engine::Collider2D* other) {
    if (over || !levels::NameContains(other, "minion")) return;
    over = true;
    Lose(nullptr);
}

engine::Task<bool> Level145::GetHelp() { return Help(this); }

// Only the look of a shot: no listener is attached and bulletCnt is untouched, so the caller hides
// the minion itself. The bullet flies to the position read at the start and is destroyed after the
// same 0.3 s.
engine::Task<> Level145::HelpShot(engine::Ref<Level145> self, engine::Ref<engine::Transform> minion) {
    levels::Sfx(self->tabanca);
    engine::Ref<engine::GameObject> shot(self->CopyOfBullet());
    self->b = shot;
    engine::DOMove(shot->transform(), minion->position(), 0.3f);
    co_await engine::Delay(300);
    if (shot) engine::Destroy(shot.get());
}

engine::Task<bool> Level145::Help(engine::Ref<Level145> self) {
    // From here Caught can no longer lose the level, and BulletAt can no longer win it.
    self->over = true;
    const size_t cartridges = self->extraBullets.size();
    // The last cartridge is kept for the big minion. Writing i + 1 < cartridges also copes with an
    // empty list, where an unsigned size minus 1 would wrap round.
    for (size_t i = 0; i + 1 < cartridges; ++i) {
        const engine::Ref<DraggableItem>& cartridge = self->extraBullets[i];
        if (!levels::Shown(cartridge)) continue;
        engine::DOMove(cartridge->transform(), self->gun->transform()->position(), 0.4f);
        co_await engine::Delay(200);
        if (!self) co_return true;
    }
    co_await engine::Delay(200);
    for (size_t i = 0; self && i < self->minions.size(); ++i) {
        engine::Ref<engine::Transform> minion = self->minions[i];
        if (!Standing(minion)) continue;
        co_await HelpShot(self, minion);
        if (!self) co_return true;
        if (static_cast<int>(i) < kBig) {
            minion->gameObject()->SetActive(false);
            levels::Sfx(self->disapperBlip);
        } else {
            self->BreakHelmet();
            co_await engine::Delay(300);
            if (!self) co_return true;
            if (cartridges > 0 && levels::Shown(self->extraBullets.back()))
                engine::DOMove(self->extraBullets.back()->transform(), self->gun->transform()->position(), 0.5f);
            co_await engine::Delay(600);
            if (!self) co_return true;
            co_await HelpShot(self, minion);
            if (!self) co_return true;
            minion->gameObject()->SetActive(false);
            levels::Sfx(self->disapperBlip);
            self->Win(1, nullptr);
        }
        // Grows with the index: 600 ms for index 0, 1000 for 1, 1400 for 2.
        co_await engine::Delay(600 + 400 * static_cast<int>(i));
    }
    co_await engine::Delay(1000);
    co_return true;
}

}  // namespace game

/*
 * Counts health items absorbed by the bar and, at the fourth, starts a timed chain: Change swaps
 * the Dracula objects, Spell follows a second later, and the ball's arrival fells the troll and
 * calls Win. LateUpdate supplies the drag frames that HealthDrag tests for distance. GetHelp
 * animates the items and the bar itself, then joins the chain at Change. Both routes share `done`,
 * which keeps the chain from being started by hand once help has begun.
 */
#include "game/families/tricky/LevelTricky13.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/families/tricky/TrickyRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void LevelTricky13::Describe(engine::TypeBuilder<LevelTricky13>& t) {
    t.Base<LevelBase>()
        .Field("belirme", &LevelTricky13::belirme)
        .Field("potionExplode", &LevelTricky13::potionExplode)
        .Field("spell", &LevelTricky13::spell)
        .Field("dracLaugh", &LevelTricky13::dracLaugh)
        .Field("monster", &LevelTricky13::monster)
        .Field("healthBar", &LevelTricky13::healthBar)
        .Field("dracula1", &LevelTricky13::dracula1)
        .Field("dracula2", &LevelTricky13::dracula2)
        .Field("spellBall", &LevelTricky13::spellBall)
        .Field("troll", &LevelTricky13::troll)
        .Field("trollFallen", &LevelTricky13::trollFallen)
        .Field("healths", &LevelTricky13::healths);
}
ENGINE_REGISTER_COMPONENT(LevelTricky13);

void LevelTricky13::LateUpdate() {
    // The toolkit has no drag-step event: a drag step is a frame of the drag, once the item moved.
    for (auto& health : healths) {
        auto* drag = health->GetComponent<DraggableItem>();
        // An absorbed item has been made inactive, so it fails this test and cannot be counted
        // twice.
        if (drag && drag->isActiveAndEnabled() && drag->dragging) HealthDrag(health.get());
    }
}

void LevelTricky13::HealthDrag(engine::Transform* health) {
    engine::Transform* bar = healthBar->transform();
    if (!tricky::Within(health->position(), bar->position(), AbsorbDistance)) return;
    Sfx(belirme);
    health->gameObject()->SetActive(false);
    ++healthCnt;
    // Each item adds a quarter: three give 0.75 and the fourth gives 1, the full bar.
    healthBar->setValue(healthCnt * 0.25f);
    // Two yoyo loops are one move of 10 up and one back, so the bar ends where it began after 0.6
    // s.
    engine::DOMoveY(bar, 10, 0.3f).SetRelative().SetLoops(2, engine::LoopType::Yoyo);
    // `done` is already true when GetHelp is running, so a fourth item dropped by hand during help
    // does not call Change a second time.
    if (!done && healthCnt == 4) {
        done = true;
        Sfx(potionExplode);
        Change();
    }
}

void LevelTricky13::Change() {
    ExtensionMethods::ReplaceWith(dracula1, dracula2);
    Sfx(dracLaugh);
    engine::Ref<LevelTricky13> self(this);
    ExtensionMethods::WaitAndDo(self, 1, [self] { self->Spell(); });
}

void LevelTricky13::Spell() {
    Sfx(spell);
    spellBall->gameObject()->SetActive(true);
    engine::Ref<LevelTricky13> self(this);
    // The troll's position is read once, at launch; the ball does not follow it if it moves later.
    engine::DOMove(spellBall, troll->position(), 1).OnComplete([self] {
        if (!self) return;
        self->spellBall->gameObject()->SetActive(false);
        ExtensionMethods::ReplaceWith(self->troll->gameObject(), self->trollFallen);
        Sfx(self->monster);
        self->Win(1, nullptr);
    });
}

engine::Task<bool> LevelTricky13::GetHelp() {
    // Set first, before the tweens, to close the manual route through HealthDrag. healthCnt is
    // left alone, so absorbed() does not count the items that help moves.
    done = true;
    engine::Vector3 bar = healthBar->transform()->position();
    for (auto& health : healths) {
        // Each callback holds a Ref to its own item and tests it, since the item may be gone by
        // the time the move ends.
        engine::Ref<engine::Transform> item = health;
        engine::DOMove(health, bar, 1).OnComplete([item] {
            if (item) item->gameObject()->SetActive(false);
        });
    }
    engine::Ref<LevelTricky13> self(this);
    // Waits 1 s, the same time as the item moves above, so the bar starts to fill as they arrive.
    // The fill takes 0.6 s, and the inner wait matches it, so Change starts on a full bar.
    ExtensionMethods::WaitAndDo(self, 1, [self] {
        Sfx(self->belirme);
        engine::DOValue(self->healthBar, 1, 0.6f);
        ExtensionMethods::WaitAndDo(self, 0.6f, [self] {
            Sfx(self->potionExplode);
            self->Change();
        });
    });
    return engine::FromResult(true);
}

}  // namespace game

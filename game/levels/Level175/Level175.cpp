/*
 * Runs a fixed timeline in which Vura's run ends in one of two jumps, chosen by whether the lying
 * Dovir is shown at that moment. The obstacle's trigger and Run share no flag: the trigger swaps
 * Dovir's pictures and Run looks at which one is visible. The help just moves Dovir onto the
 * obstacle and leaves the rest to that trigger.
 */
#include "game/levels/Level175/Level175.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// World position of a marker, read at the time of the call.
engine::Vector3 At(const engine::Ref<engine::GameObject>& point) { return point->transform()->position(); }

}  // namespace

void Level175::Describe(engine::TypeBuilder<Level175>& t) {
    t.Base<LevelBase>()
        .Field("bounce", &Level175::bounce)
        .Field("crash", &Level175::crash)
        .Field("disappearFly", &Level175::disappearFly)
        .Field("vura", &Level175::vura)
        .Field("pos1", &Level175::pos1)
        .Field("pos2", &Level175::pos2)
        .Field("obstacle", &Level175::obstacle)
        .Field("dovirs", &Level175::dovirs)
        .Field("dovirFaces", &Level175::dovirFaces)
        .Field("vuraFaces", &Level175::vuraFaces)
        .Field("pos3", &Level175::pos3)
        .Field("pos4", &Level175::pos4);
}
ENGINE_REGISTER_COMPONENT(Level175);

// A routine of the level stops with it, so Run uses the fields after its waits without the check
// that the tasks need.
void Level175::Start() { StartCoroutine(Run()); }

engine::Routine Level175::Run() {
    engine::Ref<Level175> self(this);
    // Dovir lies down on the obstacle whenever he gets there, also after the jump.
    obstacle->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (!self || !levels::Named(other, "dovir")) return;
        ExtensionMethods::ReplaceWith(self->dovirs[0], self->dovirs[1]);
        AudioManager::PlaySnap();
    });
    co_await engine::WaitForSeconds(1);
    engine::DOMove(vura->transform(), At(pos1), 2).SetEase(engine::Ease::Linear);
    co_await engine::WaitForSeconds(2);
    engine::Transform* v = vura->transform();
    // The one moment of decision, 3 s after the start: 1 s of standing and 2 s of running. Dovir
    // arriving at 2.9 s saves her, at 3.1 s he no longer changes the outcome.
    if (levels::Shown(dovirs[1])) {
        engine::DOJump(v, At(pos3), 50, 1, 0.6f);
        levels::Sfx(bounce);
        co_await engine::WaitForSeconds(0.6f);
        engine::DOJump(v, At(pos4), 150, 1, 1.2f);
        levels::Sfx(bounce);
        ExtensionMethods::Play(disappearFly, 0.2f);
        ExtensionMethods::ReplaceWith(dovirFaces[0], dovirFaces[1]);
        // Called as the second jump starts, 3.6 s in, so the win is under way while she is still
        // in the air.
        Win(2, nullptr);
        co_return;
    }
    engine::DOJump(v, At(pos2), 50, 1, 1).SetEase(engine::Ease::Linear);
    levels::Sfx(bounce);
    co_await engine::WaitForSeconds(1);
    ExtensionMethods::ReplaceWith(vuraFaces[0], vuraFaces[1]);
    // She drops back and down from the point of impact: with pos2 at (300, 100) she lands at (250,
    // -100).
    engine::DOJump(v, At(pos2) + engine::Vector3{-50, -200, 0}, 10, 1, 0.6f);
    engine::DORotate(v, {0, 0, -70}, 0.5f);
    ExtensionMethods::Play(crash, 0.3f);
    Lose(nullptr);
}

engine::Task<bool> Level175::GetHelp() { return Help(this); }

engine::Task<bool> Level175::Help(engine::Ref<Level175> self) {
    // Must touch the obstacle before Run decides; begun 1 s into the level, the move is over by
    // 1.5 s.
    engine::DOMove(self->dovirs[0]->transform(), self->obstacle->transform()->position(), 0.5f);
    co_await engine::Delay(4000);
    co_return true;
}

}  // namespace game

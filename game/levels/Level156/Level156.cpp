/*
 * Counts glows as they touch the horn and starts the finale when the count is full. Each contact
 * runs its own Absorb coroutine, so several can overlap; they share cnt and over. Finale is a
 * fixed timeline in which the waits match the tweens before them, ending in Win. Help moves the
 * glows onto the horn and relies on the same trigger.
 */
#include "game/levels/Level156/Level156.h"

#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

constexpr float kFallDistance = 1500;

// The move is relative, so everything drops the same 1500 units from wherever it stands: a gem at
// y = 200 ends at -1300.
void FallAway(const engine::Ref<engine::Transform>& t, float delay) {
    engine::DOMoveY(t, -kFallDistance, 1.5f).SetRelative().SetEase(engine::Ease::InSine).SetDelay(delay);
}

}  // namespace

void Level156::Describe(engine::TypeBuilder<Level156>& t) {
    t.Base<LevelBase>()
        .Field("disappear2", &Level156::disappear2)
        .Field("yildiz", &Level156::yildiz)
        .Field("spell", &Level156::spell)
        .Field("yildirimCarpmasi", &Level156::yildirimCarpmasi)
        .Field("fall", &Level156::fall)
        .Field("yess", &Level156::yess)
        .Field("zelvoHorn", &Level156::zelvoHorn)
        .Field("shield", &Level156::shield)
        .Field("yellowBall", &Level156::yellowBall)
        .Field("lokiImages", &Level156::lokiImages)
        .Field("helmet", &Level156::helmet)
        .Field("glows", &Level156::glows)
        .Field("gems", &Level156::gems)
        .Field("cnt", &Level156::cnt);
}
ENGINE_REGISTER_COMPONENT(Level156);

void Level156::Start() {
    engine::Ref<Level156> self(this);
    zelvoHorn->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && other && other->gameObject()->CompareTag("Player"))
            engine::Forget(self->Absorb(other->gameObject()), "Level156 absorb");
    });
}

engine::Task<> Level156::Absorb(engine::Ref<engine::GameObject> glow) {
    // Counted on contact, before any wait, so a glow arriving later is already included when an
    // earlier coroutine resumes.
    ++cnt;
    if (auto* drag = glow->GetComponent<DraggableItem>()) levels::StopDragHere(drag);
    // Without its collider the shrinking glow cannot enter the horn's trigger again and be counted
    // twice.
    if (auto* box = glow->GetComponent<engine::BoxCollider2D>()) box->setEnabled(false);
    engine::DOScale(glow->transform(), 0, 0.6f).SetEase(engine::Ease::Linear);
    levels::Sfx(disappear2);
    co_await engine::Delay(500);
    engine::Transform* horn = zelvoHorn->transform();
    engine::DOJump(horn, horn->position(), 30, 1, 0.4f);
    levels::Sfx(yildiz);
    levels::Sfx(spell);
    // Two glows absorbed within the wait both find the count full: the finale plays once.
    if (cnt == kGlows && !over) {
        over = true;
        co_await Finale();
    }
}

engine::Task<> Level156::Finale() {
    levels::Show(shield, true);
    engine::DOMove(yellowBall, lokiImages.at(1)->transform()->position(), 0.5f).SetEase(engine::Ease::InSine);
    // Equal to the ball's flight time, so it vanishes and the helmet appears at the moment of
    // impact.
    co_await engine::Delay(500);
    yellowBall->gameObject()->SetActive(false);
    helmet->gameObject()->SetActive(true);
    for (auto& picture : lokiImages) engine::DOFade(picture, 0, 0.8f).SetEase(engine::Ease::Linear);
    levels::Sfx(yildirimCarpmasi);
    co_await engine::Delay(1000);
    levels::Sfx(fall);
    levels::Sfx(yess);
    FallAway(helmet, 0);
    // Random delays scatter the gems behind the helmet; the latest possible one stops after 1.1 +
    // 1.5 = 2.6 s.
    for (auto& gem : gems) FallAway(gem, engine::Random::Range(0.3f, 1.1f));
    Win(2.5f, nullptr);
}

engine::Task<bool> Level156::GetHelp() { return Help(); }

engine::Task<bool> Level156::Help() {
    for (auto& glow : glows) {
        engine::DOMove(glow, zelvoHorn->transform()->position(), 1);
        co_await engine::Delay(1100);
    }
    // The last contact comes at most 1 s into its move, and Win follows about 2 s later (0.5 s in
    // Absorb, 1.5 s in Finale). The two final waits add up to 3.2 s.
    co_await engine::Delay(2100);
    co_return true;
}

}  // namespace game

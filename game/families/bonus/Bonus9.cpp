/*
 * Measures one unbroken press and turns it into a win. Pressing the ignition stores the time and
 * starts the smoke coroutine and the shaking of the car, Update compares the clock with that time,
 * and LetGo undoes the press. Flee sets isDone, after which HoldStep, Update and LetGo return at
 * once, so a release during the escape changes nothing.
 */
#include "game/families/bonus/Bonus9.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/families/bonus/BonusRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void Bonus9::Describe(engine::TypeBuilder<Bonus9>& t) {
    t.Base<LevelBase>()
        .Field("kapiyiAcma", &Bonus9::kapiyiAcma)
        .Field("motorSesi", &Bonus9::motorSesi)
        .Field("appear", &Bonus9::appear)
        .Field("move", &Bonus9::move)
        .Field("cars", &Bonus9::cars)
        .Field("smoke", &Bonus9::smoke)
        .Field("smokePos", &Bonus9::smokePos)
        .Field("dracula", &Bonus9::dracula)
        .Field("draculaTargetPos", &Bonus9::draculaTargetPos)
        .Field("draculaFaces", &Bonus9::draculaFaces)
        .Field("overlay", &Bonus9::overlay);
}
ENGINE_REGISTER_COMPONENT(Bonus9);

void Bonus9::Start() {
    smokes.clear();
    engine::Ref<Bonus9> self(this);
    cars.at(0)->onPress.AddListener([self] {
        if (self) self->Open();
    });
    cars.at(1)->onPress.AddListener([self] {
        if (self) self->HoldStep();
    });
    cars.at(1)->onRelease.AddListener([self] {
        if (self) self->LetGo();
    });
    // 20 world units up and back, whatever the vampire's scale.
    if (engine::Transform* body = dracula->Find("body")) {
        // The tween works in the parent's units, so the world distance is divided by the parent's
        // scale: at 0.5 that is 20 / 0.5 = 40 local units.
        float up = 20 / body->parent()->lossyScale().y;
        engine::DOLocalMoveY(body, body->localPosition().y + up, 1.5f).SetLoops(-1, engine::LoopType::Yoyo).SetId(this);
    }
}

engine::Transform* Bonus9::OpenedCar() const { return cars.at(1)->transform()->parent(); }

void Bonus9::Open() {
    cars.at(0)->gameObject()->SetActive(false);
    OpenedCar()->gameObject()->SetActive(true);
    Sfx(kapiyiAcma);
}

void Bonus9::HoldStep() {
    // The vampire is already on his way: the engine need not start again.
    if (isDone) return;
    startTime = engine::Time::time();
    pressing = true;
    co = StartCoroutine(_Smoke());
    engine::DOPunchScale(OpenedCar(), engine::Vector3(0.02f, 0.02f, 0), 0.6f, 8, 1)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
    Sfx(motorSesi);
}

engine::Routine Bonus9::_Smoke() {
    // One puff a second, the first 1 s after the press, until the places run out: three places
    // give puffs at 1, 2 and 3 s. The loop keeps its position in smokePos across the waits, so the
    // vector must not be resized while this runs.
    for (auto& to : smokePos) {
        co_await engine::WaitForSeconds(1);
        engine::GameObject* puff = engine::Instantiate(smoke.get(), transform());
        puff->transform()->setPosition(smoke->transform()->position());
        puff->SetActive(true);
        engine::DOMove(puff->transform(), to->position(), 1.5f).SetEase(engine::Ease::Linear);
        engine::DOScale(puff->transform(), 1, 1.5f).SetEase(engine::Ease::Linear);
        smokes.emplace_back(puff);
        Sfx(appear);
    }
}

void Bonus9::Update() {
    if (isDone || !pressing) return;
    // Counted from the latest press: with a press at 12 s the vampire flees on the first update at
    // or after 20 s.
    if (engine::Time::time() - startTime >= HoldSeconds) Flee();
}

void Bonus9::Flee() {
    isDone = true;
    levels::Show(overlay, true);
    ExtensionMethods::ReplaceWith(draculaFaces.at(0), draculaFaces.at(1));
    engine::Ref<Bonus9> self(this);
    engine::DOMove(dracula, draculaTargetPos->position(), 1.5f).SetEase(engine::Ease::Linear).SetId(this).OnComplete([self] {
        if (self) self->Win(1, nullptr);
    });
    Sfx(move);
}

void Bonus9::LetGo() {
    if (isDone) return;
    pressing = false;
    // Stopped before the list is emptied, or new puffs would go on appearing with the ignition
    // released.
    StopCoroutine(co);
    engine::Transform* car = OpenedCar();
    // The punch loops without end, so it has to be killed. The scale is set afterwards because the
    // kill can leave the car partway through a punch.
    engine::Tweens::Kill(car);
    car->setLocalScale(engine::Vector3(1, 1, 1));
    for (auto& puff : smokes)
        if (puff) engine::Destroy(puff);
    smokes.clear();
}

engine::Task<bool> Bonus9::GetHelp() { return bonus::SkipAsHelp(); }

}  // namespace game

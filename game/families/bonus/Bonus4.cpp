/*
 * Sends a fixed series of waves at a ship that exists as four objects, one for each facing, with
 * one shown at a time. The same index, 0 right, 1 bottom, 2 left, 3 top, selects the ship, the
 * wave template, the swipe option and the side name. Swipes switch ships through RotateShip, the
 * _Waves coroutine launches copies of the templates, and Crash compares the side a wave is named
 * for with the ship it touched. A mismatch ends in Res, which starts the series again.
 */
#include "game/families/bonus/Bonus4.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/families/bonus/BonusRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

namespace {
// Must keep the order of ships and waves, since Crash looks up the name by ship index.
constexpr const char* Sides[] = {"right", "bottom", "left", "top"};
}

void Bonus4::Describe(engine::TypeBuilder<Bonus4>& t) {
    t.Base<LevelBase>()
        .Field("whoosh", &Bonus4::whoosh)
        .Field("wave", &Bonus4::wave)
        .Field("ships", &Bonus4::ships)
        .Field("waves", &Bonus4::waves)
        .Field("seaLeftPart", &Bonus4::seaLeftPart)
        .Field("seaRightPart", &Bonus4::seaRightPart)
        .Field("seaParent", &Bonus4::seaParent);
}
ENGINE_REGISTER_COMPONENT(Bonus4);

void Bonus4::Start() {
    engine::Ref<Bonus4> self(this);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            // A ship has no handler for the side it already faces; the other three swipes each
            // switch to ship j.
            if (j == i) continue;
            ships.at(i)->swipeOptions.at(j).onSwiped.AddListener([self, i, j] {
                if (!self) return;
                self->RotateShip(i, j);
                // The sea slides left when the ship faces right, slides right when it faces left,
                // and stands still when it faces top or bottom.
                self->seaAnimationSpeed = j == 0 ? -100.0f : j == 2 ? 100.0f : 0.0f;
            });
        }
        if (auto* emitter = ships.at(i)->GetComponent<TriggerEmitter>())
            emitter->OnTriggerEnter2d.AddListener([self, i](engine::Collider2D* other) {
                if (self) self->Crash(other, i);
            });
    }
    co = StartCoroutine(_Waves());
}

void Bonus4::Update() {
    seaParent->setPosition(seaParent->position() + engine::Vector3(seaAnimationSpeed * engine::Time::deltaTime(), 0, 0));
    float w = seaRightPart->position().x - seaParent->position().x;
    float x = seaParent->localPosition().x;
    // Jumping back to the origin after one part's width lets the sea scroll without end: with w at
    // 1000 and a speed of 100, that is every 10 s.
    if (x <= -w || x >= w) seaParent->setLocalPosition(engine::Vector3(0, 0, 0));
}

engine::Routine Bonus4::_Waves() {
    // From the top, the bottom, the right twice, the left and the bottom again.
    for (auto [from, to] : {std::pair{3, 1}, {1, 3}, {0, 2}, {0, 2}, {2, 0}, {1, 3}}) {
        co_await engine::WaitForSeconds(waitTime);
        SendWave(from, to);
    }
    co_await engine::WaitForSeconds(waitTime);
    Win(nullptr);
}

void Bonus4::SendWave(int from, int to) {
    engine::GameObject* copy = engine::Instantiate(waves.at(from).get(), transform());
    copy->transform()->setPosition(waves.at(from)->transform()->position());
    copy->transform()->SetAsFirstSibling();
    copy->SetActive(true);
    engine::Ref<engine::GameObject> ref(copy);
    engine::Vector3 end = waves.at(to)->transform()->position();
    // Only the axis of travel is tweened; the other coordinate stays that of the starting
    // template.
    bool vertical = from == 1 || from == 3;
    auto tween = vertical ? engine::DOMoveY(copy->transform(), end.y, 3) : engine::DOMoveX(copy->transform(), end.x, 3);
    tween.SetEase(engine::Ease::Linear).OnComplete([ref] {
        // Crash may have destroyed the copy before its flight ends, hence the check.
        if (ref) engine::Destroy(ref);
    });
}

void Bonus4::RotateShip(int prev, int next) {
    ships.at(prev)->gameObject()->SetActive(false);
    ships.at(next)->gameObject()->SetActive(true);
    Sfx(whoosh);
}

void Bonus4::Crash(engine::Collider2D* coll, int index) {
    if (!coll) return;
    Sfx(wave);
    // A substring match, so the wave's name may hold more than the side: ship 0 rides out any
    // collider with "right" in its name.
    if (coll->gameObject()->name().find(Sides[index]) != std::string::npos) {
        engine::Transform* ship = ships.at(index)->transform();
        // Only the right and left ships, 0 and 2, are searched for this child; it is hidden during
        // the 0.6 s lift and shown again after it.
        engine::Transform* layer = index % 2 == 0 ? ship->Find("shiplayer") : nullptr;
        if (layer) layer->gameObject()->SetActive(false);
        engine::Vector3 at = ship->position();
        engine::Ref<engine::Transform> shipRef(ship), layerRef(layer);
        engine::DOMoveY(ship, at.y + 50, 0.6f).OnComplete([shipRef, layerRef, at] {
            if (shipRef) shipRef->setPosition(at);
            if (layerRef) layerRef->gameObject()->SetActive(true);
        });
        return;
    }
    // No further waves may start while the restart is pending.
    StopCoroutine(co);
    engine::Destroy(coll->gameObject());
    engine::Ref<Bonus4> self(this);
    bonus::WrongMove(*this, 1, [self] {
        if (self) self->Res();
    });
}

void Bonus4::Res() {
    StopCoroutine(co);
    for (auto& ship : ships) ship->gameObject()->SetActive(false);
    ships.at(0)->gameObject()->SetActive(true);
    // Matches ship 0, shown again just above, which faces right.
    seaAnimationSpeed = -100;
    co = StartCoroutine(_Waves());
}

engine::Task<bool> Bonus4::GetHelp() { return bonus::SkipAsHelp(); }

}  // namespace game

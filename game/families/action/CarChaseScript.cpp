/*
 * Each frame advances a spawn timer, may spawn one car, then drives the lanes in index order until
 * one of them reports a crash or the win. Oncoming cars are kept in one list per lane, so a crash
 * can only come from the list of the lane the player is in. Spawned and passed cars are counted
 * separately against countMax, so the win comes when enough cars have left their lanes, not when
 * the last one appears. Once over is set, spawning, driving and lane changes stop.
 */
#include "game/families/action/CarChaseScript.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using levels::Sfx;

engine::Vector2 Anchored(const engine::Ref<engine::RectTransform>& rect) { return rect->anchoredPosition(); }

}  // namespace

void CarChaseScript::Describe(engine::TypeBuilder<CarChaseScript>& t) {
    t.Base<ActionLevel>()
        .Field("crashAudio", &CarChaseScript::crashAudio)
        .Field("carSwipeAudio", &CarChaseScript::carSwipeAudio)
        .Field("swiper", &CarChaseScript::swiper)
        .Field("mask", &CarChaseScript::mask)
        .Field("carDovir", &CarChaseScript::carDovir)
        .Field("carPoses", &CarChaseScript::carPoses)
        .Field("carPrefabs", &CarChaseScript::carPrefabs)
        .Field("carStartPoses", &CarChaseScript::carStartPoses)
        .Field("carTargetPoses", &CarChaseScript::carTargetPoses)
        .Field("countMax", &CarChaseScript::countMax)
        .Field("carSpeed", &CarChaseScript::carSpeed)
        .Field("spawnRateMin", &CarChaseScript::spawnRateMin)
        .Field("spawnRateMax", &CarChaseScript::spawnRateMax)
        .Field("roadLinesAnim", &CarChaseScript::roadLinesAnim);
}
ENGINE_REGISTER_COMPONENT(CarChaseScript);

void CarChaseScript::Start() {
    nextSpawnRate_ = engine::Random::Range(spawnRateMin, spawnRateMax);
    engine::DOScaleY(carDovir, 0.95f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    engine::Ref<CarChaseScript> self(this);
    auto& options = swiper->swipeOptions;
    if (options.size() > 0) options[0].onSwiped.AddListener([self] {
        if (self) self->ChangeLane(1);
    });
    if (options.size() > 1) options[1].onSwiped.AddListener([self] {
        if (self) self->ChangeLane(-1);
    });
}

// The car jumps to the new pose at once, so the next DriveLane already tests the new lane. A swipe
// past an outer lane is dropped without a sound: from lane 2, a step of 1 gives 3, which is not
// below LaneCount.
void CarChaseScript::ChangeLane(int step) {
    int lane = curCarPos_ + step;
    if (over || lane < 0 || lane >= LaneCount) return;
    Sfx(carSwipeAudio);
    curCarPos_ = lane;
    carDovir->setAnchoredPosition(Anchored(carPoses[lane]));
}

void CarChaseScript::Update() {
    if (over) return;
    timer_ += engine::Time::deltaTime();
    if (timer_ >= nextSpawnRate_ && spawnCnt_ < countMax) Spawn();
    for (int lane = 0; lane < LaneCount; ++lane)
        if (!DriveLane(lane)) return;
}

void CarChaseScript::Spawn() {
    timer_ = 0;
    nextSpawnRate_ = engine::Random::Range(spawnRateMin, spawnRateMax);
    // The int range has to leave out its upper bound, here and for the prefab, because both
    // results serve as indexes.
    int lane = engine::Random::Range(0, LaneCount);
    const auto& tmpl = carPrefabs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(carPrefabs.size())))];
    engine::GameObject* car = engine::Instantiate(tmpl->gameObject(), mask.get());
    car->SetActive(true);
    // The new car joins at the end of the siblings; moving the player's car last again keeps it
    // drawn on top.
    carDovir->SetAsLastSibling();
    engine::RectTransform* rect = car->rectTransform();
    rect->setAnchoredPosition(Anchored(carStartPoses[lane]));
    cars_[lane].push_back(engine::Ref<engine::RectTransform>(rect));
    ++spawnCnt_;
}

bool CarChaseScript::DriveLane(int lane) {
    engine::Vector2 way = Anchored(carTargetPoses[lane]) - Anchored(carStartPoses[lane]);
    engine::Vector2 direction = way.magnitude() > 0.00001f ? way.normalized() : engine::Vector2{};
    auto& list = cars_[lane];
    // Runs backwards so that an erase does not shift the entries still to be visited.
    for (size_t i = list.size(); i-- > 0;) {
        engine::RectTransform* car = list[i].tryGet();
        if (!car) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        engine::Vector2 at = car->anchoredPosition() + direction * carSpeed * engine::Time::deltaTime();
        car->setAnchoredPosition(at);
        float playerY = carDovir->anchoredPosition().y;
        // Both bounds are exclusive: with the player at y -300, a car at -399 or -201 crashes, one
        // at -400 or -200 does not.
        if (lane == curCarPos_ && at.y > playerY - CrashDistance && at.y < playerY + CrashDistance) {
            over = true;
            Sfx(crashAudio);
            if (roadLinesAnim) roadLinesAnim->setEnabled(false);
            Res();
            return false;
        }
        // Only y is compared, so a lane's end has to lie below its start.
        if (at.y < Anchored(carTargetPoses[lane]).y) {
            ++count_;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            engine::Destroy(car->gameObject());
            if (count_ >= countMax) {
                over = true;
                Win(nullptr);
                return false;
            }
        }
    }
    return true;
}

}  // namespace game

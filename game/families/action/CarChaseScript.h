#pragma once
// Car chase: the player's car keeps to one of three lanes while cars come down the lanes at
// random. A swipe changes lanes; a car level with the player's car in its lane (within
// CrashDistance in y) crashes it and the level restarts; once countMax cars have passed the
// ends of their lanes the level is won.
#include <array>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/core/toolkit/SwipeableItem.h"
#include "game/families/action/ActionLevel.h"

namespace game {

class CarChaseScript : public ActionLevel {
public:
    static constexpr int LaneCount = 3;
    static constexpr float CrashDistance = 100;

    engine::AudioClip crashAudio, carSwipeAudio;
    // Its first swipe option moves the car one lane up in index, its second one lane down.
    engine::Ref<SwipeableItem> swiper;
    // The parent of the oncoming cars; the player's car, the lane starts and the lane ends
    // share its space.
    engine::Ref<engine::RectTransform> mask;
    engine::Ref<engine::RectTransform> carDovir;
    std::vector<engine::Ref<engine::RectTransform>> carPoses;
    std::vector<engine::Ref<engine::RectTransform>> carPrefabs;
    std::vector<engine::Ref<engine::RectTransform>> carStartPoses;
    std::vector<engine::Ref<engine::RectTransform>> carTargetPoses;
    int countMax = 8;
    float carSpeed = 250;
    float spawnRateMin = 1, spawnRateMax = 2;
    engine::Ref<engine::Animation> roadLinesAnim;

    int curCarPos() const { return curCarPos_; }
    int passed() const { return count_; }
    int spawned() const { return spawnCnt_; }
    float nextSpawnRate() const { return nextSpawnRate_; }
    // The oncoming cars of a lane, oldest first.
    const std::vector<engine::Ref<engine::RectTransform>>& cars(int lane) const { return cars_[lane]; }

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<CarChaseScript>& t);

private:
    void ChangeLane(int step);
    void Spawn();
    // Moves the lane's cars; answers false when the frame's work must stop (a crash or the win).
    bool DriveLane(int lane);

    int curCarPos_ = 1;
    float timer_ = 0;
    float nextSpawnRate_ = 0;
    int count_ = 0;
    int spawnCnt_ = 0;
    std::array<std::vector<engine::Ref<engine::RectTransform>>, LaneCount> cars_;
};

}  // namespace game

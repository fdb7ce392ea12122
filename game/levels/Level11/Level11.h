#pragma once
// Level 11: a small plane on the left flies in one of three lanes while a stream of clouds
// comes from the right. Swipes move it one lane up or down; touching a cloud crashes it (lost),
// and once the last cloud has passed the level is won. An arcade level: its help opens the
// win screen at once.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/SwipeableItem.h"

namespace game {

class Level11 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kLaneHeight = 350;
    static constexpr float kPlaneX = -258;
    // The last cloud's anchored x past which the stream counts as passed.
    static constexpr float kPassedX = -900;

    engine::Ref<engine::AudioSource> loop;
    engine::AudioClip yildirimA;
    std::vector<engine::Ref<engine::RectTransform>> clouds;
    // Canvas units per second of game time.
    float cloudSpeed = 200;
    // Its first swipe option moves it up, its second down; a TriggerEmitter sits beside it.
    engine::Ref<SwipeableItem> plane;
    engine::Ref<engine::GameObject> plane2;
    // The flicker interval, in milliseconds of real time.
    int i = 100;
    engine::Ref<engine::RectTransform> cloud15;
    // -1 bottom, 0 middle, 1 top.
    int planePos = 0;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level11>& t);

private:
    void Up();
    void Down();
    void MoveTo(int lane);
    void OnPlaneTrigger(engine::Collider2D* other);
    static engine::Task<> Crash(engine::Ref<Level11> self);
};

}  // namespace game

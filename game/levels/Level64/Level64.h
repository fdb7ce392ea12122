#pragma once
// Level 64: the plane flies on along its nose; every tap anywhere mirrors its climb into a
// descent and back. Above the upper lane lightning strikes it, below the lower lane it falls:
// both lose. Seven seconds of game time between the lanes win. The plane moves a fixed
// distance every frame, so its pace follows the frame rate.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"

namespace game {

class Level64 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float FlightSeconds = 7;
    static constexpr int NarrowScreenPixels = 999;

    engine::AudioClip fall, flipOff, electric, yildirim;
    // Carries the engine's sound.
    engine::Ref<engine::GameObject> plane;
    // The struck plane, blinked after a strike.
    engine::Ref<engine::GameObject> plane2;
    // Their world y are the lower and upper limits.
    engine::Ref<engine::GameObject> bottomLane, topLane;
    engine::Ref<engine::Image> thor;
    // World units a frame (not scaled by frame time); 2 on narrow screens.
    float speed = 3;
    float startTime = 0;
    // The level's own end flag (the base's is not used here).
    bool over = false;
    engine::Ref<engine::AudioSource> planeAS;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level64>& t);

private:
    static engine::Task<> Strike(engine::Ref<Level64> self);
    static engine::Task<bool> Help(engine::Ref<Level64> self);
    void Mirror();
    void Fall();
    void LevelOut();
    void SilenceEngine();
};

}  // namespace game

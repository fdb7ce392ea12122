#pragma once
// The rocket level: the rocket keeps flying along its own up direction, and the level is lost
// when its flame passes the upper limit. A finger held on the flame straightens the rocket and
// flies it to its landing place, where Liora jumps out.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class LevelTricky6 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<engine::AudioSource> rocketWooshAS;
    engine::AudioClip releaseYerlesme, bounce;
    engine::Ref<engine::Transform> ship, upperLimit, target;
    // The flame moves with the rocket.
    engine::Ref<ButtonExtended> shipFire;
    engine::Ref<engine::RectTransform> liora, lioraTarget;
    // World units per frame, whatever the frame time.
    float speed = 1;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<LevelTricky6>& t);

    bool isPressing() const { return pressing; }
    bool isDone() const { return done; }

private:
    void Guide();
    void Landing();

    bool pressing = false;
    bool done = false;
};

}  // namespace game

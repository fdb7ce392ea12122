#pragma once
// Level 221's bat: it beats its wings all the time, flies in along its waypoints and takes the
// bottle on the way.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/levels/frame/WingBeat.h"

namespace game {

class Level221Bat : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> rightWing, leftWing, body, bottle;
    std::vector<engine::Ref<engine::GameObject>> flyingWaypoints;
    bool fly = true;
    float wingFlapTime = 0.25f;
    engine::AudioClip topDonmeSesi, tasVurma;

    void EnableBottle();
    engine::Task<bool> GrabBottle();
    // The wing-beat sound, five times back to back from counter 0.
    void BatSound(int counter);

    void Update() override;
    static void Describe(engine::TypeBuilder<Level221Bat>& t);

private:
    static engine::Task<bool> FlyIn(engine::Ref<Level221Bat> self);

    levels::WingBeat wings_;
};

}  // namespace game

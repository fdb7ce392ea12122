#pragma once
// Level 124: each press of the spider shoots a web strand at Loki; the first four leave a piece
// of web on him, the fifth covers his head, and his own spell swells and strikes him: won.
// Cannot be lost; the help fires the remaining shots.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level124 : public LevelBase, public IHelpableLevel {
public:
    static constexpr int kLastShot = 4;
    static constexpr float kStrandWidth = 398;

    engine::AudioClip lokiLaugh, elektrik, spiderwebShoot, yildirimCarpmasi;
    engine::Ref<ButtonExtended> spider;
    // The flying strand, hidden at start.
    engine::Ref<engine::RectTransform> web;
    std::vector<engine::Ref<engine::GameObject>> webpieces, lokiHeads, lokis;
    engine::Ref<engine::Transform> spell;
    engine::Ref<engine::GameObject> spellLines;

    // The number of the last shot.
    int index = -1;

    // One shot; nothing once all five flew.
    void SpiderPress();

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level124>& t);

private:
    void Landed(int shot);
    static engine::Task<bool> Help(engine::Ref<Level124> self);
};

}  // namespace game

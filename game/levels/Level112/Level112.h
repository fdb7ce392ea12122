#pragma once
// Level 112: a tap on the powerman casts a spell ball that flies to the giants in 3 s; the
// player pinches it bigger on the way. A ball arriving above scale 2.5 knocks the giants out
// and wins; a smaller one just bursts and the powerman may cast again (3.2 s after the last
// cast). Cannot be lost; the help casts a ball and blows it up itself.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level112 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kCastPause = 3.2f;
    static constexpr float kFlightSeconds = 3;
    static constexpr float kWinningScale = 2.5f;

    engine::AudioClip spellSound, potionExplode, oldmanLaugh, bulutAppear;
    // Hidden; every cast is a copy of it under the same parent (it carries the pinch component).
    engine::Ref<engine::GameObject> spellball;
    engine::Ref<engine::Transform> targetPos;
    std::vector<engine::Ref<engine::GameObject>> bulks;
    std::vector<engine::Ref<engine::GameObject>> powermanFaces;
    engine::Ref<ButtonExtended> powerman;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level112>& t);

    engine::GameObject* ballInFlight() const { return spellball_instance.tryGet(); }

private:
    void CreateSpellball();
    void Cast();
    void Arrive(const engine::Ref<engine::GameObject>& ball);
    static engine::Task<bool> Help(engine::Ref<Level112> self);

    engine::Ref<engine::GameObject> spellball_instance;
    double lastBall = 0;
    bool castYet_ = false;
    bool bulutAppearPlayed = false;
};

}  // namespace game

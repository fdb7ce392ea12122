#pragma once
// The monster that chases Kenzo, faster every frame: with the hat on its head it walks blindly
// along -x until it falls off the edge; Kenzo dodges between his two places at a tap. A
// monster that reaches Kenzo puts the chase back to its start.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace engine {
class Collider2D;
}

namespace game {

class Bonus2 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float StartSpeed = 30;
    // Added once per frame, not per second: the chase quickens faster at higher frame rates.
    static constexpr float SpeedStep = 0.15f;

    engine::AudioClip kurtSound, move, releaseYerlesme, fall;
    // Carries a ButtonExtended on the same object.
    engine::Ref<TriggerEmitter> kenzo;
    std::vector<engine::Ref<engine::Transform>> kenzoPos;
    engine::Ref<engine::Transform> monster;
    // The hat as worn; hidden at the start.
    engine::Ref<engine::Transform> monsterHat;
    // Carried by Kenzo.
    engine::Ref<DraggableItem> hat;
    engine::Ref<TriggerEmitter> border;
    // Afraid (0) and after the win (1).
    std::vector<engine::Ref<engine::GameObject>> kenzoFaces;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Bonus2>& t);

    bool isHatDone() const { return hatDone; }
    float currentSpeed() const { return speed; }

private:
    void Move();
    void HatDropped();
    void Caught(engine::Collider2D* other);
    void Fall(engine::Collider2D* other);
    void Res();

    CanvasPlace hatSp, monsterPs;
    bool hatDone = false;
    bool allDone = false;
    bool kenzoMoving = false;
    float speed = StartSpeed;
};

}  // namespace game

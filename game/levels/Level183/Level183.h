#pragma once
// Level 183: swiping the chair turns it round and brings the vampire in; 3 s after he came in
// the bomb goes off. Dragged onto him in time, he takes it, runs off and blows up with it: won.
// Otherwise it explodes where it lies and Liora and Kenzo fall over: lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/SwipeableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level183 : public LevelBase, public IHelpableLevel {
public:
    static constexpr int kTurnMs = 600, kFuseMs = 3000;

    engine::AudioClip appearUzun, appear, disappearBlip;
    // Its first swipe option starts the sequence.
    engine::Ref<SwipeableItem> chair;
    engine::Ref<engine::GameObject> chairFront;
    engine::Ref<TriggerEmitter> vamp;
    // Where he stops (its x).
    engine::Ref<engine::Transform> vampPos;
    // The bomb in his hands, shown in place of the bomb.
    engine::Ref<engine::GameObject> vampBomb;
    // Its first child is its explosion, hidden until it goes off.
    engine::Ref<engine::Transform> bomb;
    engine::Ref<engine::Transform> liora, kenzo;
    // Element 0 before, 1 once he holds the bomb.
    std::vector<engine::Ref<engine::GameObject>> vampFaces;
    engine::Ref<engine::GameObject> sparkle, vampExplosion;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level183>& t);

private:
    void TurnChair();
    void ShowFront();
    void ComeIn();
    void TakeBomb();
    void RunOff();
    void BlowUpWithHim();
    static engine::Task<> ChairSequence(engine::Ref<Level183> self);
    static engine::Task<> HandOver(engine::Ref<Level183> self);
    static engine::Task<bool> Help(engine::Ref<Level183> self);
};

}  // namespace game

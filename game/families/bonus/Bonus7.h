#pragma once
// The shelf and the ladle: with Mick set on the ladle, the screwdriver loosens the shelf's
// screw and the ball rolls down onto the ladle's far end, throwing him to safety. A ladle struck
// without him puts everything back.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/DraggableItem.h"

namespace game {

class Bonus7 : public LevelBase, public IHelpableLevel {
public:
    // How close in x and y the screwdriver must come to the screw, and Mick to his spot.
    static constexpr float ScrewReach = 50;
    static constexpr float SpotReach = 100;

    engine::AudioClip releaseYerlesme, vidaGevsetme, crash, appear;
    // Set in the scene; the level never plays it.
    engine::AudioClip topDonme;
    engine::Ref<DraggableItem> screwDriver;
    engine::Ref<engine::Transform> screw;
    // Level (0) and tipped (1).
    std::vector<engine::Ref<engine::GameObject>> shelfs;
    // Carries its rolling sound as an audio source.
    engine::Ref<engine::Transform> ball;
    std::vector<engine::Ref<engine::Transform>> ballPos;
    engine::Ref<engine::Transform> ladle;
    engine::Ref<DraggableItem> mick;
    engine::Ref<engine::Transform> mickPos, mickTargetPos;
    engine::Ref<engine::GameObject> mickHappy;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<Bonus7>& t);

    bool isMickPlaced() const { return isMickDone; }

private:
    void ScrewStep();
    void PlaceStep();
    engine::Routine _MoveBall();
    void ThrowMick();
    void RollingSound(bool on);
    void Res();

    bool isMickDone = false;
    CanvasPlace sdSp, mickSp, ballSp;
};

}  // namespace game

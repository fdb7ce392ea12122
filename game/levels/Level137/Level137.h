#pragma once
// Level 137: Liora's and Dorvin's arms, turned by dragging around them, are placed once Liora's
// stands above 15 degrees and Dorvin's between -30 and -15 (330 and 345); a placed arm snaps to
// its final angle and turns no more. Both placed: the lights come on pair by pair, the hearts
// glow, the door rises and the level is won. Cannot be lost; the help turns both arms.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/RotateableItem.h"

namespace game {

class Level137 : public LevelBase, public IHelpableLevel {
public:
    // Signed degrees, counter-clockwise positive: a slight turn the wrong way reads as a small
    // negative angle, never as one near 360.
    static constexpr float kLioraAbove = 15, kLioraPlaced = 30;
    static constexpr float kDorvinAbove = -30, kDorvinBelow = -15, kDorvinPlaced = -30;

    engine::AudioClip dorvinHey, lioraGiggle, yayiKisarken, dugmeyeBasma, kapakAcilirken, yess;
    engine::Ref<engine::Transform> lioraArm, dorvinArm;
    // Each object also carries the press area (a button) and an image.
    engine::Ref<RotateableItem> lioraArmRot, dorvinArmRot;
    std::vector<engine::Ref<engine::GameObject>> heartGlows;
    std::vector<engine::Ref<engine::GameObject>> lefts, rights;
    engine::Ref<engine::Transform> door;

    bool done1 = false;
    bool done2 = false;

    // The world z rotation in -180..180.
    static float SignedAngle(const engine::Transform* t);

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level137>& t);

private:
    static void Place(engine::Transform* arm, RotateableItem* rot, float degrees);
    static engine::Task<> Open(engine::Ref<Level137> self);
    static engine::Task<bool> Help(engine::Ref<Level137> self);
};

}  // namespace game

#pragma once
// Level 52: Liora crosses a corridor that two vampires patrol up and down, each casting a radar
// cone ahead of him. A button starts and stops her; a cone that touches her catches her and
// loses, and once she is past anchored x 516 the level is won. An arcade level: its help opens
// the win screen at once.
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level52 : public LevelBase, public IHelpableLevel {
public:
    // Past this anchored x she has made it.
    static constexpr float kGoalX = 516;
    // The ends of every vampire's walk (anchored y).
    static constexpr float kPatrolBottomY = -819;
    static constexpr float kPatrolTopY = 337;

    engine::Ref<AnimatingText> text1, textMain;
    engine::Ref<ButtonExtended> btn;
    // Carries a TriggerEmitter.
    engine::Ref<engine::RectTransform> liora;
    float lioraSpeed = 100;
    // Seconds for one sweep in either direction.
    float vamp1Dur = 2;
    float vamp2Dur = 1.5f;
    // Each vampire walking down, and his twin walking up.
    engine::Ref<engine::RectTransform> vamp1, vamp1Back, vamp2, vamp2Back;
    bool isMoving = false;
    // The radar cone of each figure; names contain "radar".
    engine::Ref<engine::GameObject> radar1, radar1Back, radar2, radar2Back;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level52>& t);

private:
    struct Vampire {
        engine::Ref<engine::RectTransform> down, up;
        engine::Ref<engine::GameObject> radarDown, radarUp;
        float duration;
    };
    Vampire First() const { return {vamp1, vamp1Back, radar1, radar1Back, vamp1Dur}; }
    Vampire Second() const { return {vamp2, vamp2Back, radar2, radar2Back, vamp2Dur}; }

    static engine::Task<> Opening(engine::Ref<Level52> self);
    void MoveDown(const Vampire& v);
    void MoveUp(const Vampire& v);
    void StartOrStop();
    void Caught(engine::Collider2D* other);
};

}  // namespace game

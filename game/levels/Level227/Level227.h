#pragma once
// Level 227: a carpet under Vura and two figures. Dragged left to its resting place, it must be
// yanked to the right in one fast drag: a yank of at least 400 units a second sets the figures
// going and wins. Cannot be lost.
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/DraggableItem.h"

namespace game {

class Level227 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kYankSpeed = 400;

    engine::Ref<DraggableItem> carpet;
    engine::Ref<engine::GameObject> snapPoint, swipeRightPoint;
    engine::Ref<engine::Animator> vura, body1, body2;
    bool isCarpetInInitPos = false;
    bool swipingCarpet = false;

    engine::Task<bool> GetHelp() override;
    // The yank's average speed from its start; 0 while no time has passed since it (so a yank
    // measured in its own first frame is not a division by zero).
    static float YankSpeed(float startX, float x, double startTime, double now);

    void Awake() override;
    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level227>& t);

private:
    void StartYank();
    static engine::Task<bool> Help(engine::Ref<Level227> self);

    engine::Vector3 swipeStarPos_{};
    CanvasPlace firstCarpetPos_;
    double timer_ = 0;
};

}  // namespace game

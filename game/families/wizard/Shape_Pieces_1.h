#pragma once
// Broken shapes put together from two halves each: a first half dropped on its own second
// half (or the second half on it) shows the joined shape where the dragged half is. Three to
// five shapes, as many as the scene sets first halves for; nothing loses.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Shape_Pieces_1 : public LevelBase, public IHelpableLevel {
public:
    // The first half of each shape, draggable; shape k's second half is the object named
    // "item" k "2". The fourth and fifth may be empty.
    engine::Ref<TriggerEmitter> item11, item21, item31, item41, item51;
    // The joined shapes, hidden at the start.
    engine::Ref<engine::GameObject> item13, item23, item33, item43, item53;
    // Shapes to join: set at the start from the first halves there are.
    int countMax = 3;
    int count = 0;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Shape_Pieces_1>& t);

private:
    void Join(int shape, engine::Collider2D* other);
    engine::Ref<TriggerEmitter> FirstHalf(int shape) const;
    engine::Ref<engine::GameObject> Joined(int shape) const;
    void SwitchOffEveryDrag();
};

}  // namespace game

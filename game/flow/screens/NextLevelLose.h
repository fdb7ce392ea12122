#pragma once
// The lose screen: the character's sorrow and a bobbing restart button.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class NextLevelLose : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> restartButton;

    // Reopens the level (bound to the restart button).
    void RestartLevel();

    void Start() override;
    static void Describe(engine::TypeBuilder<NextLevelLose>& t);
};

}  // namespace game

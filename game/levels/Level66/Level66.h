#pragma once
// Level 66: a hole with a small light, a dog that keeps barking and an axe. The axe dragged to
// the hole strikes and springs back; the first strike cracks the wall, the second cracks it
// more, the third breaks through: the large light and a door show and the level is won.
// Cannot be lost. The axe's drag calls AxeDrag through the scene's binding.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItemV2.h"

namespace game {

class Level66 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float StrikeDistance = 100;

    engine::AudioClip dogBarking, hammer, yildiz;
    engine::Ref<DraggableItemV2> axe;
    engine::Ref<engine::GameObject> hole;
    // The axe stuck in the hole; it swings on a strike.
    engine::Ref<engine::GameObject> holeAxe;
    // The first and the second crack.
    std::vector<engine::Ref<engine::GameObject>> cracks;
    engine::Ref<engine::GameObject> lightSmall, lightBig, door;
    // Set by the third strike.
    bool done = false;

    // Bound in the scene to each drag movement of the axe.
    void AxeDrag();

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level66>& t);

private:
    engine::Routine Barking();
    static engine::Task<bool> Help(engine::Ref<Level66> self);
    void AfterSwing();
};

}  // namespace game

#pragma once
// Level 59: a broken bridge with five empty plank places and five loose planks. Each plank fits
// only its own place ("bridge1" ... "bridge5"); when all five are laid, in any order, the
// animator on the level's object walks Liora across and the level is won. Cannot be lost; the
// help lays every plank at once.
#include <vector>

#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level59 : public LevelBase, public IHelpableLevel {
public:
    static constexpr int kPlanks = 5;

    engine::Ref<TriggerEmitter> bridge1D, bridge2D, bridge3D, bridge4D, bridge5D;
    int count = 0;
    // The plank places' pictures, disabled until a plank is laid there.
    std::vector<engine::Ref<engine::Image>> bridges;
    // Plays itself (a scene setting); the help hides it.
    engine::Ref<AnimatingText> text1;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level59>& t);

private:
    void Lay(const engine::Ref<TriggerEmitter>& plank, engine::Collider2D* place, const char* placeName);
    void WalkAcross();
};

}  // namespace game

#pragma once
// Level 242: Liora lies fainted. A drag handle swings a foot, which points away from the
// handle; each lift to 20 degrees or more and return to 5 or less (or past down, below 0)
// splashes water on her, and the third splash wakes her up. Cannot be lost.
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"

namespace game {

class Level242 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<DraggableItem> footDragger;
    engine::Ref<engine::GameObject> foot, dorvinSad, dorvinHappy, lioraFainted, lioraHappy;
    engine::Ref<engine::Image> splash;

    static constexpr int kSplashes = 3;

    void Update() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level242>& t);

    int splashes() const { return counter; }
    bool lifted() const { return footState == 2; }

private:
    void PointAwayFromTheHandle();
    void Splash();
    static engine::Task<bool> Help(engine::Ref<Level242> self);

    int footState = 0;
    int counter = 0;
    bool autoMove = false;
    engine::Vector3 footAngles{};
};

}  // namespace game

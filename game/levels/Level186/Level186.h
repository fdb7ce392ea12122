#pragma once
// Level 186: five mountains cover the house while the plane patrols above. In the first frame
// in which none of them touches the house any more, the plane breaks off and dives to it: won.
// Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"

namespace game {

class Level186 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kPatrolSeconds = 4, kDiveSeconds = 2.5f;

    engine::AudioClip appear, fall;
    engine::Ref<engine::Transform> plane;
    // The far end of the patrol (its x).
    engine::Ref<engine::Transform> planeLastPos;
    engine::Ref<engine::Collider2D> houseCol;
    // Each also carries a draggable item.
    std::vector<engine::Ref<engine::Collider2D>> mountainCols;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level186>& t);

    bool isCovered() const { return isCovered_; }

private:
    void Patrol();
    bool Covered() const;
    static engine::Task<bool> Help(engine::Ref<Level186> self);

    bool isCovered_ = false;
};

}  // namespace game

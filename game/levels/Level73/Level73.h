#pragma once
// Level 73: the asgard button switches on a beam that grows along a path where four asteroids
// lie. The black hole, dragged near an asteroid, swallows it. The beam that reaches an asteroid
// still there crashes into it and loses; the beam that grows to full length wins. Helped by a
// replay of the whole solution.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItemV2.h"

namespace game {

class Level73 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip blip, kapakAcilirken;
    // Filled; its fill amount is the beam's length. Hidden until the beam starts.
    engine::Ref<engine::Image> beam;
    // The crash picture of each asteroid, same index.
    std::vector<engine::Ref<engine::GameObject>> crashes;
    engine::Ref<DraggableItemV2> blackHole;
    // In the order the beam reaches them.
    std::vector<engine::Ref<engine::Transform>> asteroids;
    engine::Ref<ButtonExtended> asgard;

    // The beam's growth per physics step.
    static constexpr float Growth = 0.003f;
    // How near the black hole swallows an asteroid, in x and y.
    static constexpr float SwallowDistance = 150;

    engine::Task<bool> GetHelp() override;
    // Bound in the scene to the drag of the black hole.
    void BlackHoleDrag();

    void Start() override;
    void FixedUpdate() override;
    static void Describe(engine::TypeBuilder<Level73>& t);

    bool isDone() const { return done_; }
    bool isStarted() const { return start_; }

private:
    static engine::Task<bool> Help(engine::Ref<Level73> self);
    void StartBeam();
    void Swallow(size_t i);
    // The farthest asteroid the beam has reached while it is still there; -1 for none.
    int HitAsteroid(float fill) const;

    bool done_ = false;
    bool start_ = false;
};

}  // namespace game

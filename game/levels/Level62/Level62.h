#pragma once
// Level 62: the father holds a cup of tea. Dragged near the sun, the cup snaps there; two
// seconds later it goes back warm, the father laughs with Liora, and three seconds after that
// Loki shows up beside him and the level is won. Cannot be lost. The cup's drag calls
// TeaBeginDrag and TeaDrag through the scene's bindings; the help plays the same snap.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItemV2.h"

namespace game {

class Level62 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float SnapDistance = 100;

    engine::AudioClip teaCup, fall, oldManLaugh, blip, lokiLaugh, sadLiora;
    // The cup; its first child (the steam) shows when it comes back.
    engine::Ref<DraggableItemV2> tea;
    engine::Ref<engine::GameObject> sun;
    std::vector<engine::Ref<engine::GameObject>> fatherFaces;
    engine::Ref<engine::GameObject> father, lokiWithFather;

    // Bound in the scene to the cup's drag start and to each drag movement.
    void TeaBeginDrag();
    void TeaDrag();

    engine::Task<bool> GetHelp() override;

    static void Describe(engine::TypeBuilder<Level62>& t);

private:
    static engine::Task<> TeaSequence(engine::Ref<Level62> self);
    static engine::Task<bool> Help(engine::Ref<Level62> self);
    // The cup stays at the sun and no longer drags; the warm cup comes back in 2 s.
    void Snap();
    bool Snapped() const;
};

}  // namespace game

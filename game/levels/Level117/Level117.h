#pragma once
// Level 117: Liora and Dorvin face each other; a swipe on each head turns it to its kissing
// face. With both swiped the two draw apart, Loki drops in between with a laugh, both faces
// change once more and the level is won. Cannot be lost; the help plays the same ending.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/SwipeableItem.h"

namespace game {

class Level117 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip kiss, lokiLaugh;
    // Each head's parent is its character, which moves.
    engine::Ref<SwipeableItem> lioraHead, dorvinHead;
    // At start (0), kissing (1), at the end (2).
    std::vector<engine::Ref<engine::GameObject>> lioraFaces, dorvinFaces;
    engine::Ref<engine::Transform> loki, lokiLastPos;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level117>& t);

private:
    void Swiped(const engine::Ref<SwipeableItem>& head, const std::vector<engine::Ref<engine::GameObject>>& faces,
                const std::vector<engine::Ref<engine::GameObject>>& others);
    static engine::Task<> Ending(engine::Ref<Level117> self);
    static engine::Task<bool> Help(engine::Ref<Level117> self);
};

}  // namespace game

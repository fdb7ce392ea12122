#pragma once
// Level 114: the player takes hold of the man between Liora and Dorvin and swipes both heads
// so that they turn; a turned head turns back after 2 s. The man taken and both heads turned at
// once: Liora is surprised and the level is won. Cannot be lost; the help plays the solution.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/SwipeableItem.h"

namespace game {

class Level114 : public LevelBase, public IHelpableLevel {
public:
    static constexpr int kTurnBackMs = 2000;

    engine::AudioClip move, blip, lioraSasirma;
    engine::Ref<SwipeableItem> lioraHead;
    engine::Ref<engine::GameObject> lioraHead2;
    std::vector<engine::Ref<engine::GameObject>> lioraHead2Faces;
    engine::Ref<SwipeableItem> dorvinHead;
    engine::Ref<engine::GameObject> dorvinHead2;
    engine::Ref<DraggableItem> manMiddle;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level114>& t);

    bool manDragged() const { return manDragged_; }
    bool done() const { return done_; }

private:
    static engine::Task<> TurnHead(engine::Ref<Level114> self, engine::Ref<engine::GameObject> head,
                                   engine::Ref<engine::GameObject> turned);
    static engine::Task<bool> Help(engine::Ref<Level114> self);
    void Surprise();

    bool manDragged_ = false;
    bool done_ = false;
};

}  // namespace game

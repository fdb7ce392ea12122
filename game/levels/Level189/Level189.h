#pragma once
// Level 189: a shake of the device shakes the whole scene; the bat falls onto Dracula, who
// wakes yelling, and the level is won. No touch input; cannot be lost.
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"

namespace game {

class Level189 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip fall, yelling;
    engine::Ref<engine::Transform> bat;
    // Where the bat lands (the height of its position); shown in the bat's place.
    engine::Ref<engine::Transform> dracula;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level189>& t);

private:
    void Drop();
    static engine::Task<bool> Help(engine::Ref<Level189> self);
};

}  // namespace game

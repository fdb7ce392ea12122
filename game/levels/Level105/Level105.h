#pragma once
// Level 105: the sun dragged below the horizon makes steam, and after 2 s a cloud comes out.
// The cloud dragged up into the sky locks in place; a tap on it brings rain, a rainbow and
// flowers, Liora's face and Vura change, and the level is won. Cannot be lost; the help plays
// the whole solution.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"

namespace game {

class Level105 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip lioraNono, disappear2, bulutAppear, belirme, appear, yagmur, flowers, womanLaughing;
    engine::Ref<DraggableItem> sun;
    // The sun is set once below it.
    engine::Ref<engine::Transform> constrainSun;
    engine::Ref<engine::GameObject> heat;
    // Its object also carries the ButtonExtended that is tapped.
    engine::Ref<DraggableItem> cloud;
    // The cloud is raised once above it, and then locked at cloudLastPos.
    engine::Ref<engine::Transform> constrainCloud, cloudLastPos;
    engine::Ref<engine::GameObject> rain, rainbow;
    std::vector<engine::Ref<engine::GameObject>> lioraFaces, vuras;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level105>& t);

    bool sunDown() const { return sunDown_; }
    bool done() const { return done_; }

private:
    static engine::Task<bool> Help(engine::Ref<Level105> self);
    void Rain();

    bool sunDown_ = false;
    bool done_ = false;
};

}  // namespace game

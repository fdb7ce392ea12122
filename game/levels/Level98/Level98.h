#pragma once
// Level 98: the hero glides across under his parachute, again and again from the same start.
// The player drags the building up into his path; touching it he crashes and drops out of the
// scene, Vura's face changes, Liora laughs, and the level is won. Cannot be lost; the help
// raises the building into the path.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level98 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip parasutle, appear, crash, fall;
    engine::Ref<TriggerEmitter> powerman;
    // Its world x is the length of each glide.
    engine::Ref<engine::Transform> powermanLastpos;
    // Named "building"; dragged by its DraggableItem.
    engine::Ref<engine::Transform> building;
    std::vector<engine::Ref<engine::GameObject>> vuraHeads;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level98>& t);

    // Called every 4 s by the level's repeating call until the crash.
    void PlayParasut();
    // Where the help puts the building: its start height raised by 180 units of a 1920-pixel
    // screen.
    float HelpHeight() const;

private:
    static engine::Task<> Crash(engine::Ref<Level98> self);
    static engine::Task<bool> Help(engine::Ref<Level98> self);

    float buildingStartY_ = 0;
};

}  // namespace game

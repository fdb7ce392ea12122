#pragma once
// The door level: a knock opens the door 3 s later, a man stands in it and 2 s later it
// closes again. Dragging the door up after the knock locks it above its mark; the man who
// opens it then falls.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"

namespace game {

class LevelTricky2 : public LevelBase, public IHelpableLevel {
public:
    // How far above its start the door must be dragged to lock, and how far above the mark
    // it then stands.
    static constexpr float LockRise = 50;

    engine::AudioClip doorSound, doorOpenSound, doorCloseSound, fallSound;
    engine::Ref<ButtonExtended> door;
    // Disabled at start; enabled by the knock.
    engine::Ref<DraggableItem> doorDI;
    engine::Ref<engine::GameObject> doorOpen;
    engine::Ref<engine::Transform> doorRefPos;
    // In the doorway (0) and falling (1).
    std::vector<engine::Ref<engine::GameObject>> mans;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<LevelTricky2>& t);

    bool isDone() const { return done; }

private:
    void Knock();
    void ShakeDoor();
    void Opening(bool byHelp);
    float DoorY() const;
    static engine::Task<bool> Help(engine::Ref<LevelTricky2> self);

    bool done = false;
    float doorStartPosY = 0;
};

}  // namespace game

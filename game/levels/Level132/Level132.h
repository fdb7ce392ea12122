#pragma once
// Level 132: the sun dragged into the sea brings the night and turns into the moon, which rises
// to where the sun stood; the moon dragged onto the crescent's place shows the crescent, and the
// crescent swiped becomes the full moon that guides the ship to the island. Cannot be lost; the
// help plays the three moves.
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/SwipeableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level132 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip disappear2, geceOlurken;
    // Its object also carries the drag component.
    engine::Ref<TriggerEmitter> sun;
    // Hidden at start, its emitter off until the night has fallen; dragged by the player.
    engine::Ref<TriggerEmitter> moon;
    // The crescent's place; its picture is off until the moon reaches it.
    engine::Ref<SwipeableItem> moonSwipeable;
    // Its parent is hidden at start.
    engine::Ref<engine::Transform> fullMoon;
    engine::Ref<engine::Image> darkness;
    engine::Ref<engine::Transform> ship, island;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level132>& t);

private:
    static engine::Task<> Sunset(engine::Ref<Level132> self);
    void MoonAt(engine::Collider2D* other);
    void FullMoon();
    static engine::Task<bool> Help(engine::Ref<Level132> self);

    CanvasPlace moonLastPos;
};

}  // namespace game

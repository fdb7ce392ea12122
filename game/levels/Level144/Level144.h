#pragma once
// Level 144: the magic horn tapped shines; the shining horn dragged onto the truck's missing
// wheel brings the wheel out. The truck drives to its target sweeping away every minion it
// touches, the doors open, Liora and Dorvin walk to them and the level is won. Cannot be lost;
// the help makes the horn shine and carries it to the wheel.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level144 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip yildiz, bulutAppear, truckMoving, kapiyiAcma, blipDisappear;
    engine::Ref<ButtonExtended> zelvoHorn;
    // Hidden at start; its object carries the drag component.
    engine::Ref<TriggerEmitter> zelvoHornShiny;
    engine::Ref<TriggerEmitter> truck;
    engine::Ref<engine::Transform> truckTarget;
    // [0] closed, [1] open.
    std::vector<engine::Ref<engine::GameObject>> doors;
    engine::Ref<engine::Transform> lioraDorvin;
    // Named "wheel"; its picture is off until the wheel is set.
    engine::Ref<engine::Transform> wheel;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level144>& t);

private:
    void Shine();
    static engine::Task<> SetWheel(engine::Ref<Level144> self, engine::Ref<engine::GameObject> place);
    void Sweep(engine::Collider2D* other);
    static engine::Task<bool> Help(engine::Ref<Level144> self);
};

}  // namespace game

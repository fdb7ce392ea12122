#pragma once
// Level 107: a tap opens the box, a tap on the open box lights the spotlight. With the light
// on, the toy spider dragged into the projector shines the spider sign: the spider-man jumps
// in, the hero's face changes and the level is won. Cannot be lost; the help plays it all.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level107 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip turnOnSpotlight, appear, dolapAcma;
    engine::Ref<ButtonExtended> box;
    // Hidden until the box is tapped; it covers the closed box.
    engine::Ref<ButtonExtended> boxOpen;
    engine::Ref<engine::GameObject> lightt, spiderSign;
    // Also carries a DraggableItem; its contacts count only once the light is on.
    engine::Ref<TriggerEmitter> spider;
    engine::Ref<engine::Transform> projector;
    engine::Ref<engine::Transform> spiderman, spidermanLastPos;
    std::vector<engine::Ref<engine::GameObject>> powermanFaces;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level107>& t);

private:
    static engine::Task<> Project(engine::Ref<Level107> self);
    static engine::Task<bool> Help(engine::Ref<Level107> self);
    void OpenBox();
    void LightOn();
};

}  // namespace game

#pragma once
// Level 181: a tap on the woman vampire turns the three vampires' faces away for 5 s, during
// which the two capes can be dragged. A cape on Liora and one on Kenzo disguise them, and the
// two walk off along the path: won. When the 5 s end the faces turn back and any cape not worn
// goes back to its start. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level181 : public LevelBase, public IHelpableLevel {
public:
    static constexpr int kLookAwayMs = 5000;
    static constexpr float kWalkSeconds = 4;

    engine::AudioClip clothes;
    engine::Ref<engine::AudioSource> minionWalk;
    engine::Ref<ButtonExtended> womanVampire;
    // Element 0 the normal face, 1 the face while the capes can be used.
    std::vector<engine::Ref<engine::GameObject>> womanFaces, v1Faces, v2Faces;
    std::vector<engine::Ref<DraggableItem>> capes;
    // Each on the plain character's own object.
    engine::Ref<TriggerEmitter> liora, kenzo;
    engine::Ref<engine::GameObject> liora2, kenzo2;
    // The walk-off path, in order.
    std::vector<engine::Ref<engine::Transform>> positions;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level181>& t);

private:
    void TurnFaces(bool away);
    void CapeOn(engine::Collider2D* other, TriggerEmitter* who, const engine::Ref<engine::GameObject>& caped,
                const engine::Ref<engine::GameObject>& partner);
    void WalkOff();
    static engine::Task<> Distract(engine::Ref<Level181> self);
    static engine::Task<bool> Help(engine::Ref<Level181> self);
};

}  // namespace game

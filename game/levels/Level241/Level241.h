#pragma once
// Level 241: a broken plane in the sea. Dorvin, the plane and its pieces bob on the waves while
// a lifeboat comes closer; Liora lies hidden under a wing. Dragging the wing off frees her, and
// dragging her to Dorvin floats her up beside him. Cannot be lost.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level241 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<engine::GameObject> dorvin, dorvinArm, dorvinMouth, bigPlane, liora, lioraFloatUpPos, lifeBoat, boatTarget;
    engine::Ref<engine::GameObject> smallpiece_1, smallpiece_2, smallpiece_3, big_peace;
    engine::Ref<TriggerEmitter> lioraTrigger;
    engine::Ref<DraggableItem> planeWing, lioraDragger;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level241>& t);

    bool lioraFree() const { return lioraAppeared; }
    bool lioraRescued() const { return lioraSaved; }

private:
    static engine::Task<> FloatInSea(engine::Ref<Level241> self, engine::Ref<engine::Transform> tr);
    void OnWingLeft(const engine::Collider2D* other);
    void OnLioraMet(const engine::Collider2D* other);
    static engine::Task<> FloatUp(engine::Ref<Level241> self);
    static engine::Task<bool> Help(engine::Ref<Level241> self);

    bool lioraAppeared = false;
    bool lioraSaved = false;
    bool autoHelp = false;
    CanvasPlace planeWingTargetPos;
};

}  // namespace game

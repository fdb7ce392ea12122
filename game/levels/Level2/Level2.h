#pragma once
// Level 2 with the inventory bar: the key is taken into the bar and dragged onto the safe, the
// bust inside is taken, the room pans right and the bust is dragged onto its empty place on the
// shelf, which slides aside for Liora. Cannot be lost; helped one step per call.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level2 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    engine::AudioClip disappear, sliding, kasaAcilma;
    engine::Ref<AnimatingText> textLiora;
    engine::Ref<engine::GameObject> fingerKey;
    engine::Ref<ButtonExtended> key;
    // The inventory items carry a DraggableItem beside their emitter.
    engine::Ref<TriggerEmitter> keyDraggable;
    engine::Ref<engine::GameObject> fingerkeyDrag, fingerBust, fingerBustDrag, fingerArrowRight;
    engine::Ref<engine::GameObject> safe2;
    engine::Ref<ButtonExtended> bust;
    engine::Ref<TriggerEmitter> bustDraggable;
    engine::Ref<AnimatingText> textLiora2;
    engine::Ref<ButtonExtended> arrowRight;
    engine::Ref<engine::RectTransform> bg, bgPos2, liora, lioraPos2, lioraPos3, shelf, shelfTarget;
    engine::Ref<engine::Transform> safe, bust2;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level2>& t);

    bool isTextMainOverFlag() const { return isTextMainOver; }
    bool isKeyTakenFlag() const { return isKeyTaken; }
    bool isKeyDraggedFlag() const { return isKeyDragged; }
    bool isBustTakenFlag() const { return isBustTaken; }
    bool isRightPageFlag() const { return isRightPage; }
    bool isBustDraggedFlag() const { return isBustDragged; }

private:
    static engine::Task<> Opening(engine::Ref<Level2> self);
    void OnKey();
    void OnKeyTrigger(engine::Collider2D* other);
    static engine::Task<> TakeBust(engine::Ref<Level2> self);
    static engine::Task<> Pan(engine::Ref<Level2> self);
    void OnBustTrigger(engine::Collider2D* other);
    static engine::Task<> PlaceBust(engine::Ref<Level2> self, engine::Ref<engine::GameObject> place);
    static engine::Task<bool> Help(engine::Ref<Level2> self);
    static engine::Task<> DragItemTo(engine::Ref<TriggerEmitter> item, engine::Vector3 to);

    bool isTextMainOver = false;
    bool isKeyTaken = false;
    bool isKeyDragged = false;
    bool isBustTaken = false;
    bool isRightPage = false;
    bool isBustDragged = false;
};

}  // namespace game

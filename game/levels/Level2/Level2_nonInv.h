#pragma once
// Level 2 without the inventory bar: after Liora's intro the bust is dragged onto its place on a
// low platform; a handle then shows, and dragging it up to the left shelf's height stretches the
// platform, the sliding shelf moves aside and Liora walks out. Cannot be lost; helped in steps.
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
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level2_nonInv : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    engine::AudioClip disappear, sliding, move, appear;
    engine::Ref<AnimatingText> textLiora;
    // The bust carries a DraggableItem beside its emitter.
    engine::Ref<TriggerEmitter> bustDraggable;
    engine::Ref<engine::RectTransform> liora, shelf, shelfTarget, lioraDoorTarget;
    engine::Ref<engine::GameObject> bustOnPlatform;
    engine::Ref<DraggableItem> bustPlatformStrecher;
    engine::Ref<engine::RectTransform> strechablePlatformRect, bustPlatformStrecherRect, leftShelf;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level2_nonInv>& t);

    bool isTextMainOverFlag() const { return isTextMainOver; }
    bool isBustDraggedFlag() const { return isBustDragged; }
    bool isBustRaisedFlag() const { return isBustRaised; }

private:
    static engine::Task<> Opening(engine::Ref<Level2_nonInv> self);
    static engine::Task<> RunWalk(engine::Ref<Level2_nonInv> self);
    static engine::Task<bool> WalkAnimAndWin(engine::Ref<Level2_nonInv> self);
    static engine::Task<bool> Help(engine::Ref<Level2_nonInv> self);
    void OnBustTrigger(engine::Collider2D* other);
    void OnBustReleased();
    void FollowHandle();
    DraggableItem* BustDrag() const;
    static void Sfx(const engine::AudioClip& clip);

    bool isTextMainOver = false;
    bool isBustRaised = false;
    bool isBustDragged = false;
    bool placeCaptured = false;
    CanvasPlace firstPlatformPos;
};

}  // namespace game

#pragma once
// The rock level: a spell charges for 3 s and then flies. A rock stretched to at least 2.5
// times its height by then stops it, and the background becomes draggable; behind it a crack
// in the wall, tapped twice, brings rocks down and the wizard leaves. A rock too short lets the
// spell through and the level is lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/DraggableScroller.h"

namespace game {

class LevelTricky14 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float ChargeSeconds = 3;
    static constexpr float TallEnough = 2.5f;

    engine::AudioClip potionExplode, spellSound, crash, appear, move, rocksFalling, disappear2, sadLiora, dracLaugh;
    engine::Ref<engine::Transform> spell, spellBall, spellTargetRock, spellTarget;
    engine::Ref<engine::RectTransform> rock;
    engine::Ref<engine::GameObject> rockBig;
    std::vector<engine::Ref<engine::GameObject>> draculas, borricks;
    // Disabled at start.
    engine::Ref<DraggableItem> bg;
    // Its first child is its broken look.
    engine::Ref<ButtonExtended> crack;
    engine::Ref<DraggableItem> rockStretcher;
    engine::Ref<DraggableScroller> draggableScroller;

    // The scene calls them when the stretch starts and when Liora is dragged.
    void RockBeginPinch();
    void LioraDrag();
    engine::Task<bool> GetHelp() override;
    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<LevelTricky14>& t);

    bool isRockDone() const { return rockDone; }

private:
    void Release();
    void Strike();
    void TapCrack();
    void BreakCrack();
    void Escape();

    bool rockDone = false;
    bool lioraDragged = false;
    int crackCnt = 0;
    float firstRockHeight = 0;
    float firstScrollHeight = 0;
    CanvasPlace firstRockPosition;
};

}  // namespace game

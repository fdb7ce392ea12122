#pragma once
// Three tiles to put in place: two are turned into their slots, the third is stretched by
// dragging its end onto its mark. The boxes turn green when all three sit.
#include "engine/audio/AudioClip.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/core/toolkit/RotateableItem.h"
#include "game/families/logic/LogicPuzzle.h"

namespace game {

class LogicPuzzle3a : public LogicPuzzle {
public:
    // Tile 1 sits while its angle lies strictly inside (Tile1Min, Tile1Max); tile 2 beyond
    // Tile2Min. Each then shows its slot's angle.
    static constexpr float Tile1Min = 270, Tile1Max = 290, Tile1Placed = 270;
    static constexpr float Tile2Min = 70, Tile2Placed = 90;

    engine::AudioClip yerlesme, appear;
    engine::Ref<engine::Image> box1, box2;
    engine::Sprite greenBox;
    engine::Ref<RotateableItem> tile1, tile2;
    // The stretched tile and its dragged end (a DraggableItem and a TriggerEmitter), siblings.
    engine::Ref<engine::RectTransform> tile3, tile3Btn;

    bool placed1() const { return isDone1; }
    bool placed2() const { return isDone2; }
    bool placed3() const { return isDone3; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void Check();

    static void Describe(engine::TypeBuilder<LogicPuzzle3a>& t);

private:
    void PlaceTurned(RotateableItem& tile, float angle);
    void OnEndTouch(engine::Collider2D* other);
    void Stretch();

    bool isDone1 = false, isDone2 = false, isDone3 = false;
};

}  // namespace game

/*
 * Tracks a puzzle of three independent parts that can be finished in whatever order. Update
 * watches the two rotating tiles, a trigger contact finishes the stretched third one, and each
 * part sets its own flag before calling Check. Check does nothing until all three flags are set,
 * then recolours the boxes and closes the puzzle. LateUpdate keeps the third tile spanning from
 * its anchor to the dragged end.
 */
#include "game/families/logic/LogicPuzzle3a.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Named;
using levels::Sfx;

void LogicPuzzle3a::Describe(engine::TypeBuilder<LogicPuzzle3a>& t) {
    t.Field("yerlesme", &LogicPuzzle3a::yerlesme)
        .Field("appear", &LogicPuzzle3a::appear)
        .Field("box1", &LogicPuzzle3a::box1)
        .Field("box2", &LogicPuzzle3a::box2)
        .Field("greenBox", &LogicPuzzle3a::greenBox)
        .Field("tile1", &LogicPuzzle3a::tile1)
        .Field("tile2", &LogicPuzzle3a::tile2)
        .Field("tile3", &LogicPuzzle3a::tile3)
        .Field("tile3Btn", &LogicPuzzle3a::tile3Btn)
        .Method("Check", &LogicPuzzle3a::Check);
}
ENGINE_REGISTER_COMPONENT(LogicPuzzle3a);

void LogicPuzzle3a::Start() {
    if (!tile3Btn) return;
    engine::Ref<LogicPuzzle3a> self(this);
    if (auto* drag = tile3Btn->GetComponent<DraggableItem>())
        drag->DragStartedEvent.AddListener([self] {
            if (self) Sfx(self->appear);
        });
    if (auto* trigger = tile3Btn->GetComponent<TriggerEmitter>())
        trigger->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
            if (self) self->OnEndTouch(other);
        });
}

void LogicPuzzle3a::Update() {
    if (!isDone1 && tile1) {
        float a = tile1->transform()->localEulerAngles().z;
        // Both limits are excluded, and the tile counts as soon as it turns into the range,
        // without waiting for a release.
        if (a > Tile1Min && a < Tile1Max) {
            isDone1 = true;
            // The flag has to be set before this call, because PlaceTurned runs Check, and a tile
            // placed last would otherwise not count.
            PlaceTurned(*tile1, Tile1Placed);
        }
    }
    if (!isDone2 && tile2 && tile2->transform()->localEulerAngles().z > Tile2Min) {
        isDone2 = true;
        PlaceTurned(*tile2, Tile2Placed);
    }
}

void LogicPuzzle3a::PlaceTurned(RotateableItem& tile, float angle) {
    // Turning is disabled first, so the tile keeps the exact angle set next instead of the rough
    // one the player reached.
    tile.setEnabled(false);
    tile.transform()->setLocalRotation(engine::Quaternion::Euler(0, 0, angle));
    Check();
    Sfx(yerlesme);
}

void LogicPuzzle3a::OnEndTouch(engine::Collider2D* other) {
    // The end rests on its mark once; a second contact there must not end the puzzle twice.
    if (isDone3 || !Named(other, "tile")) return;
    isDone3 = true;
    // The drag ends before the snap, so the end stays on the mark's position; Stretch then fits
    // the tile to it.
    if (auto* drag = tile3Btn->GetComponent<DraggableItem>()) drag->Disable();
    tile3Btn->setPosition(other->transform()->position());
    AudioManager::PlaySnap();
    Check();
}

void LogicPuzzle3a::LateUpdate() { Stretch(); }

void LogicPuzzle3a::Stretch() {
    if (!tile3 || !tile3Btn) return;
    // The vector runs from the tile's anchor to the dragged end. An offset of (30, 40) gives a
    // width of 50 and an angle of about 53 degrees.
    engine::Vector2 d = tile3Btn->anchoredPosition() - tile3->anchoredPosition();
    float width = d.magnitude();
    // With both points in one place there is no direction to follow, so the tile keeps its last
    // rotation and only its width drops to zero.
    if (width > 0)
        tile3->setLocalRotation(engine::Quaternion::Euler(0, 0, std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg));
    tile3->setSizeDelta({width, tile3->sizeDelta().y});
}

void LogicPuzzle3a::Check() {
    if (!isDone1 || !isDone2 || !isDone3) return;
    // Either box may be unset; the other still turns green.
    for (engine::Image* box : {box1.tryGet(), box2.tryGet()})
        if (box) box->sprite = greenBox;
    engine::Ref<LogicPuzzle3a> self(this);
    // ClosingStep waits PassDelay once more before it tells the frame, so the level passes about
    // two seconds after the last part is in place.
    ExtensionMethods::WaitAndDo(self, PassDelay, [self] {
        if (self) self->ClosingStep();
    });
}

}  // namespace game

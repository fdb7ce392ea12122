/*
 * Stretches an arm towards a dragged hand and ends the puzzle when that hand touches its target.
 * Start connects the drag and trigger events of handBtn, LateUpdate redraws the arm from the two
 * anchored positions, and OnHandTouch makes the catch final. caught_ keeps later contacts from
 * starting the ending again.
 */
#include "game/families/logic/LogicPuzzle2a.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Named;
using levels::Sfx;
using levels::Show;

void LogicPuzzle2a::Describe(engine::TypeBuilder<LogicPuzzle2a>& t) {
    t.Field("manScreaming", &LogicPuzzle2a::manScreaming)
        .Field("stretchAudio", &LogicPuzzle2a::stretchAudio)
        .Field("hand", &LogicPuzzle2a::hand)
        .Field("handBtn", &LogicPuzzle2a::handBtn)
        .Field("man1Faces", &LogicPuzzle2a::man1Faces)
        .Field("man2Faces", &LogicPuzzle2a::man2Faces);
}
ENGINE_REGISTER_COMPONENT(LogicPuzzle2a);

void LogicPuzzle2a::Start() {
    engine::Ref<LogicPuzzle2a> self(this);
    if (auto* drag = handBtn->GetComponent<DraggableItem>())
        drag->DragStartedEvent.AddListener([self] {
            if (self) Sfx(self->stretchAudio);
        });
    if (auto* emitter = handBtn->GetComponent<TriggerEmitter>())
        emitter->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
            if (self) self->OnHandTouch(other);
        });
    ExtensionMethods::WaitAndDo(self, ScreamAfter, [self] { Sfx(self->manScreaming); });
}

void LogicPuzzle2a::LateUpdate() {
    // The vector runs from the dragged hand back to the arm's anchor. With the arm at (0, 0) and
    // the hand at (-30, -40) it is (30, 40), which gives about 53 degrees and a length of 50. The
    // arm's thickness is kept.
    engine::Vector2 along = hand->anchoredPosition() - handBtn->anchoredPosition();
    float degrees = std::atan2(along.y, along.x) * engine::Mathf::Rad2Deg;
    hand->setLocalEulerAngles({0, 0, degrees});
    hand->setSizeDelta({along.magnitude(), hand->sizeDelta().y});
}

void LogicPuzzle2a::OnHandTouch(engine::Collider2D* other) {
    if (caught_ || !Named(other, "handFalling")) return;
    caught_ = true;
    // Dragging is switched off before the snap so the finger can't pull the hand away again.
    // LateUpdate goes on running and stretches the arm to the snapped position.
    if (auto* drag = handBtn->GetComponent<DraggableItem>()) drag->Disable();
    handBtn->setPosition(other->transform()->position());
    AudioManager::PlaySnap();
    SwapFaces(man1Faces);
    SwapFaces(man2Faces);
    engine::Ref<LogicPuzzle2a> self(this);
    ExtensionMethods::WaitAndDo(self, 1, [self] { self->ClosingStep(); });
}

void LogicPuzzle2a::SwapFaces(const std::vector<engine::Ref<engine::GameObject>>& faces) {
    // Both faces are needed for a swap; a shorter list is left as it is.
    if (faces.size() < 2) return;
    Show(faces[0], false);
    Show(faces[1], true);
}

}  // namespace game

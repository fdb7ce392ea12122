/*
 * Keeps a map from piece to slot and wins when it matches Solution. Start records the slot
 * positions and wires the contacts and drags. A contact swaps two entries in the map at once, and
 * the tweens then bring the pieces to where the map says they are. CheckWin therefore reads the
 * map, not the pieces' places on screen.
 */
#include "game/levels/Level67/Level67.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kHelpSlideSeconds = 1;

engine::RectTransform* RectOf(const engine::Ref<TriggerEmitter>& item) { return item->gameObject()->rectTransform(); }

}  // namespace

void Level67::Describe(engine::TypeBuilder<Level67>& t) {
    t.Base<LevelBase>().Field("items", &Level67::items).Field("piece6", &Level67::piece6);
}
ENGINE_REGISTER_COMPONENT(Level67);

int Level67::SlotOf(const engine::GameObject* piece) const {
    // Gives -1 for an object that is not a piece, which lets OnContact ignore other colliders.
    auto it = poses.find(piece);
    return it == poses.end() ? -1 : it->second;
}

void Level67::Start() {
    positions.assign(items.size(), {});
    engine::Ref<Level67> self(this);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const engine::Ref<TriggerEmitter>& item = items[i];
        // Piece i starts in slot i, so the starting layout defines the slot numbers used by
        // Solution.
        positions[i] = RectOf(item)->anchoredPosition();
        poses[item->gameObject()] = i;
        // The captured i is the piece's number, which stays fixed; its slot changes and is looked
        // up in poses.
        item->OnTriggerEnter2d.AddListener([self, i](engine::Collider2D* other) {
            if (self) self->OnContact(i, other);
        });
        if (auto drag = levels::DragOf(item)) {
            engine::Ref<TriggerEmitter> piece = item;
            drag->DragStartedEvent.AddListener([piece] {
                if (piece) piece->transform()->setLocalRotation(engine::Quaternion::identity());
            });
            drag->DragEndedEvent.AddListener([self, i] {
                if (self) self->SettleInSlot(i);
            });
        }
    }
}

void Level67::SettleInSlot(int i) {
    // Looked up on release because swaps during the drag may have changed it. With no swap the
    // piece slides back to where it came from.
    const int slot = SlotOf(items[i]->gameObject());
    if (slot >= 0) engine::DOAnchorPos(RectOf(items[i]), positions[slot], kSlideSeconds);
}

// Only the dragged piece's contacts swap.
void Level67::OnContact(int i, const engine::Collider2D* other) {
    if (!other) return;
    const engine::GameObject* mine = items[i]->gameObject();
    const engine::GameObject* theirs = other->gameObject();
    const int mySlot = SlotOf(mine), theirSlot = SlotOf(theirs);
    auto drag = levels::DragOf(items[i]);
    // If the resting piece also handled its side of the contact, the second swap would undo the
    // first.
    if (theirs == mine || mySlot < 0 || theirSlot < 0 || !drag || !drag->dragging) return;
    // Piece 0 in slot 0 dragged over piece 2 in slot 2 leaves them in slots 2 and 0, and piece 2
    // slides to positions[0]. The dragged piece moves to its new slot when let go.
    poses[mine] = theirSlot;
    poses[theirs] = mySlot;
    engine::Transform* otherPiece = other->transform();
    otherPiece->setLocalRotation(engine::Quaternion::identity());
    engine::Ref<Level67> self(this);
    engine::DOAnchorPos(other->gameObject()->rectTransform(), positions[mySlot], kSlideSeconds).OnComplete([self] {
        AudioManager::PlaySnap();
        if (self) self->CheckWin();
    });
}

void Level67::CheckWin() {
    if (over) return;
    for (size_t i = 0; i < items.size() && i < Solution.size(); ++i)
        if (SlotOf(items[i]->gameObject()) != Solution[i]) return;
    // Several slides can end one after another and each calls CheckWin; the flag keeps the win to
    // one call.
    over = true;
    Win(1, nullptr);
    for (const auto& item : items)
        if (auto drag = levels::DragOf(item)) drag->Disable();
}

void Level67::Update() {
    // At 15 degrees the piece snaps upright; at exactly 20 it does not yet.
    if (piece6Done || !piece6 || piece6->angle() >= UprightBelow) return;
    piece6->transform()->setLocalRotation(engine::Quaternion::identity());
    MakePiece6Draggable();
}

void Level67::MakePiece6Draggable() {
    // Turning is switched off before dragging is switched on, so the piece does not answer a
    // pointer in both ways.
    piece6->setEnabled(false);
    if (auto* drag = piece6->GetComponent<DraggableItem>()) drag->Enable();
    piece6Done = true;
}

engine::Task<bool> Level67::GetHelp() { return Help(this); }

// Slides every piece to its place; the slots it keeps are left as they are.
engine::Task<bool> Level67::Help(engine::Ref<Level67> self) {
    if (self->piece6) {
        engine::DORotate(self->piece6->transform(), {0, 0, 0}, 0.6f);
        self->MakePiece6Draggable();
    }
    co_await engine::Delay(1100);
    if (!self) co_return false;
    // Solution[i] indexes positions: piece 2 slides to positions[5].
    for (size_t i = 0; i < self->items.size() && i < Solution.size(); ++i)
        engine::DOAnchorPos(RectOf(self->items[i]), self->positions[Solution[i]], kHelpSlideSeconds);
    self->Win(1.5f, nullptr);
    co_await engine::Delay(2000);
    co_return true;
}

}  // namespace game

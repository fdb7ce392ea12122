/*
 * Runs two independent things: a tree that drops a branch to be carried to a frame, and a row of
 * items that trade places. Taps count up to the drop, and the frame's trigger recognises the
 * fallen branch by name and starts the win. For the row, poses maps each item to a slot number and
 * positions maps that number to a place, so a swap only exchanges two numbers and tweens follow
 * from them.
 */
#include "game/levels/Level201/Level201.h"

#include "engine/core/RectTransform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level201::Describe(engine::TypeBuilder<Level201>& t) {
    t.Base<LevelBase>()
        .Field("pickup", &Level201::pickup)
        .Field("move", &Level201::move)
        .Field("shake", &Level201::shake)
        .Field("kapiAcilirken", &Level201::kapiAcilirken)
        .Field("tree", &Level201::tree)
        .Field("branch", &Level201::branch)
        .Field("branchDown", &Level201::branchDown)
        .Field("frame", &Level201::frame)
        .Field("branchDoor", &Level201::branchDoor)
        .Field("door", &Level201::door)
        .Field("items", &Level201::items)
        .Field("cnt", &Level201::cnt);
}
ENGINE_REGISTER_COMPONENT(Level201);

void Level201::Start() {
    engine::Ref<Level201> self(this);
    tree->onPress.AddListener([self] {
        if (self) self->TapTree();
    });
    frame->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->BranchInFrame(other);
    });
    // Records the starting layout: item j owns slot j, and the slot positions stay fixed
    // afterwards while the items move between them.
    for (size_t j = 0; j < items.size(); ++j) {
        positions.push_back(items[j]->gameObject()->rectTransform()->anchoredPosition());
        poses[items[j]->gameObject()] = static_cast<int>(j);
    }
    for (size_t j = 0; j < items.size(); ++j) WireItem(j);
}

// Taps 1 and 2 only shake the tree, tap 3 shakes it and drops the branch, and later taps return at
// once, so the player's taps drop it a single time.
void Level201::TapTree() {
    if (cnt >= kTapsToDrop) return;
    ++cnt;
    ShakeTree();
    if (cnt == kTapsToDrop) DropBranch();
}

void Level201::ShakeTree() {
    engine::DOShakePosition(tree->transform(), 0.5f, 10, 10, 90, false, true);
    levels::Sfx(shake);
}

void Level201::DropBranch() {
    engine::Ref<Level201> self(this);
    // The falling branch gives way to branchDown only on landing, at the very spot where
    // branchDown waits.
    engine::DOMove(branch, branchDown->transform()->position(), 1).OnComplete([self] {
        if (self) ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(self->branch->gameObject()), levels::ObjectOf(self->branchDown));
    });
}

void Level201::BranchInFrame(engine::Collider2D* other) {
    if (!levels::Named(other, "branchDown")) return;
    ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(other->gameObject()), branchDoor);
    // Relative, so the door rises 800 from wherever it stands.
    engine::DOMoveY(door, 800, 1.5f).SetRelative();
    Win(2, nullptr);
    levels::Sfx(kapiAcilirken);
}

// Hooks up one item: a drag straightens it, its end sends the item to its slot, and touching
// another item may swap the two. An item without a DraggableItem is skipped.
void Level201::WireItem(size_t index) {
    engine::Ref<Level201> self(this);
    engine::Ref<TriggerEmitter> item = items[index];
    DraggableItem* drag = levels::DragOf(item).tryGet();
    if (!drag) return;
    drag->DragStartedEvent.AddListener([self, item] {
        if (!self || !item) return;
        item->transform()->setRotation(engine::Quaternion::identity());
        levels::Sfx(self->pickup);
    });
    drag->DragEndedEvent.AddListener([self, item] {
        if (self && item) self->BackToSlot(item.get());
    });
    item->OnTriggerEnter2d.AddListener([self, item](engine::Collider2D* other) {
        if (self && item) self->Swap(item.get(), other);
    });
}

// Only the dragged item pushes: two items that merely touch stay where they are.
void Level201::Swap(TriggerEmitter* dragged, engine::Collider2D* other) {
    if (!other) return;
    engine::GameObject* pushed = other->gameObject();
    auto theirs = poses.find(pushed);
    auto mine = poses.find(dragged->gameObject());
    DraggableItem* drag = dragged->gameObject()->GetComponent<DraggableItem>();
    // Colliders that are not in the row have no entry in poses and are ignored here.
    if (theirs == poses.end() || mine == poses.end() || !drag || !drag->dragging) return;
    // With the dragged item in slot 0 and the pushed one in slot 2, the numbers become 2 and 0.
    // The pushed item slides to slot 0 now, while the dragged one stays under the pointer and
    // reaches slot 2 through BackToSlot on release.
    std::swap(mine->second, theirs->second);
    pushed->transform()->setRotation(engine::Quaternion::identity());
    levels::Sfx(move);
    engine::DOAnchorPos(pushed->rectTransform(), positions[theirs->second], 0.5f).OnComplete([] { AudioManager::PlaySnap(); });
}

// Reads the slot at the moment of release, so swaps made during the drag decide where the item
// lands.
void Level201::BackToSlot(TriggerEmitter* item) {
    auto slot = poses.find(item->gameObject());
    if (slot != poses.end()) engine::DOAnchorPos(item->gameObject()->rectTransform(), positions[slot->second], 0.5f);
}

engine::Task<bool> Level201::GetHelp() { return Help(this); }

// Three shakes and the drop whatever the player's taps; the tap count is left as it was.
engine::Task<bool> Level201::Help(engine::Ref<Level201> self) {
    self->ShakeTree();
    co_await engine::Delay(1000);
    self->ShakeTree();
    co_await engine::Delay(1000);
    self->ShakeTree();
    self->DropBranch();
    // Longer than the 1 s fall, so branchDown has replaced the branch before it is moved to the
    // frame, whose trigger then leads to the win.
    co_await engine::Delay(1500);
    engine::DOMove(self->branchDown->transform(), self->frame->transform()->position(), 1);
    co_await engine::Delay(4500);
    co_return true;
}

}  // namespace game

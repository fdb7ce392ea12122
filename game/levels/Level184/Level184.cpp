/*
 * Keeps two tables filled by Start: one with the anchored position of each place, one with the
 * place each item stands in. A drag contact swaps two entries in the second table at once, and the
 * pictures then glide to wherever it says. The displaced item's arrival triggers the win check,
 * while the dragged item goes to its place when the drag ends. The help bypasses the place table:
 * it sends the items to fixed places and wins after a wait.
 */
#include "game/levels/Level184/Level184.h"

#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

constexpr float kGlideSeconds = 0.5f, kSlideDelay = 0.5f, kSlideSeconds = 1, kHelpSeconds = 1;
constexpr int kHelpWaitMs = 1500;

engine::RectTransform* RectOf(const engine::Ref<TriggerEmitter>& item) {
    return item->gameObject()->GetComponent<engine::RectTransform>();
}

void Straighten(const engine::Ref<TriggerEmitter>& item) {
    item->transform()->setRotation(engine::Quaternion::identity());
}

}  // namespace

void Level184::Describe(engine::TypeBuilder<Level184>& t) {
    t.Base<LevelBase>()
        .Field("move", &Level184::move)
        .Field("items", &Level184::items)
        .Field("bookshelf", &Level184::bookshelf)
        .Field("bookshelfLastPos", &Level184::bookshelfLastPos);
}
ENGINE_REGISTER_COMPONENT(Level184);

// Item k and place k share an index at the start, so the order of items defines the places. The
// positions must be read here, before a drag can move anything.
void Level184::Start() {
    engine::Ref<Level184> self(this);
    for (int k = 0; k < static_cast<int>(items.size()); ++k) {
        const engine::Ref<TriggerEmitter>& item = items[static_cast<size_t>(k)];
        positions_.push_back(RectOf(item)->anchoredPosition());
        poses_.push_back(k);
        item->OnTriggerEnter2d.AddListener([self, k](engine::Collider2D* other) {
            if (self) self->Swap(k, other);
        });
        engine::Ref<DraggableItem> drag = levels::DragOf(item);
        if (!drag) continue;
        drag->DragStartedEvent.AddListener([self, k] {
            if (self) Straighten(self->items[static_cast<size_t>(k)]);
        });
        drag->DragEndedEvent.AddListener([self, k] {
            if (self) self->Return(k);
        });
    }
    // With the full set in its starting places this does not win: item 6 stands in place 6, while
    // its pair needs places 0 and 1.
    CheckWin();
}

int Level184::IndexOf(const engine::GameObject* go) const {
    for (size_t k = 0; k < items.size(); ++k)
        if (items[k] && items[k]->gameObject() == go) return static_cast<int>(k);
    return -1;
}

// Only the dragged item swaps; the other one glides into its place, and the check follows when
// it arrives.
void Level184::Swap(int dragged, engine::Collider2D* other) {
    const int b = other ? IndexOf(other->gameObject()) : -1;
    engine::Ref<DraggableItem> drag = levels::DragOf(items[static_cast<size_t>(dragged)]);
    // Both items of a contact listen, so each may report it. Without the dragging test the second
    // report would swap the two back.
    if (b < 0 || b == dragged || !drag || !drag->dragging) return;
    // Dragging item 6 from place 6 onto item 0 in place 0 leaves item 6 with place 0 and item 0
    // with place 6. Item 0 glides off now; item 6 follows the finger until Return.
    std::swap(poses_[static_cast<size_t>(dragged)], poses_[static_cast<size_t>(b)]);
    const engine::Ref<TriggerEmitter>& displaced = items[static_cast<size_t>(b)];
    Straighten(displaced);
    engine::Ref<Level184> self(this);
    engine::DOAnchorPos(RectOf(displaced), positions_[static_cast<size_t>(PlaceOf(b))], kGlideSeconds)
        .OnComplete([self] {
            if (!self) return;
            AudioManager::PlaySnap();
            self->CheckWin();
        });
}

// Without a swap the place is unchanged, so the item goes back to where it came from.
void Level184::Return(int item) {
    engine::DOAnchorPos(RectOf(items[static_cast<size_t>(item)]), positions_[static_cast<size_t>(PlaceOf(item))],
                        kGlideSeconds);
}

bool Level184::Sorted() const {
    // PlaceOf throws for an item without an entry, so a short list is turned down first.
    if (poses_.size() < static_cast<size_t>(kItems)) return false;
    for (size_t i = 0; i < kPairs.size(); ++i) {
        const int a = PlaceOf(kPairs[i].first), b = PlaceOf(kPairs[i].second);
        // Row 1 holds items 7 and 11 and owns places 2 and 3; 7 in 3 with 11 in 2 counts as well.
        const int first = static_cast<int>(2 * i), second = first + 1;
        if (!((a == first && b == second) || (a == second && b == first))) return false;
    }
    return true;
}

void Level184::CheckWin() {
    if (over || !Sorted()) return;
    // Set before the slide, so a later arrival cannot start a second win. The win itself comes 1.5
    // s on, after the delay and the slide.
    over = true;
    levels::Sfx(move);
    engine::Ref<Level184> self(this);
    engine::DOMoveX(bookshelf, bookshelfLastPos->position().x, kSlideSeconds).SetDelay(kSlideDelay).OnComplete([self] {
        if (!self) return;
        self->Win(nullptr);
        for (auto& item : self->items)
            if (auto drag = levels::DragOf(item)) drag->Disable();
    });
}

engine::Task<bool> Level184::GetHelp() {
    for (auto& item : items) {
        Straighten(item);
        if (auto drag = levels::DragOf(item)) drag->Disable();
    }
    // These places satisfy every pair, for example items 6 and 9 go to places 0 and 1.
    for (size_t k = 0; k < items.size() && k < kHelpPlace.size(); ++k)
        engine::DOAnchorPos(RectOf(items[k]), positions_[static_cast<size_t>(kHelpPlace[k])], kHelpSeconds);
    return SlideAfterHelp(this);
}

// The 1.5 s wait outlasts the 1 s glide, so the shelf moves once the items have settled.
engine::Task<bool> Level184::SlideAfterHelp(engine::Ref<Level184> self) {
    co_await engine::Delay(kHelpWaitMs);
    if (!self) co_return true;
    engine::DOMoveX(self->bookshelf, self->bookshelfLastPos->position().x, kSlideSeconds);
    levels::Sfx(self->move);
    self->Win(1.5f, nullptr);
    co_await engine::Delay(kHelpWaitMs);
    co_return true;
}

}  // namespace game

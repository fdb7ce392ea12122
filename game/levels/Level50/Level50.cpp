/*
 * Keeps an assignment of tiles to slots: `positions` holds the slot coordinates measured in Start,
 * and `poses` maps each tile's object to its present slot. Touch swaps two entries of `poses`
 * during a drag and slides the displaced tile; DragEnded then moves the dragged tile to the slot
 * it now owns. CheckWin runs when a displaced tile's slide completes. It and GetHelp both finish
 * through OpenLid and Win, and `over` lets only one of them do so.
 */
#include "game/levels/Level50/Level50.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kWinDelay = 3;

// The solved rows: tile 3 in slot 2, tile 1 in slot 4, tile 5 in slot 0.
constexpr struct { int item, slot; } kSolution[] = {{3, 2}, {1, 4}, {5, 0}};

// Where the help puts each tile.
constexpr int kHelpSlots[] = {1, 4, 3, 2, 5, 0};

engine::Ref<engine::RectTransform> RectOf(const engine::Ref<TriggerEmitter>& item) {
    return engine::Ref<engine::RectTransform>(item->gameObject()->rectTransform());
}

}  // namespace

void Level50::Describe(engine::TypeBuilder<Level50>& t) {
    t.Base<LevelBase>()
        .Field("kapakAcil", &Level50::kapakAcil)
        .Field("lid", &Level50::lid)
        .Field("shine1", &Level50::shine1)
        .Field("text1", &Level50::text1)
        .Field("swipeAudio", &Level50::swipeAudio)
        .Field("positions", &Level50::positions)
        .Field("items", &Level50::items);
}
ENGINE_REGISTER_COMPONENT(Level50);

void Level50::Start() {
    LioraAnim::Talk(2, LioraAnim::AnimFace::normal);
    engine::Forget(text1->Play(), "Level50 text");

    engine::Ref<Level50> self(this);
    // The slots are measured from the tiles themselves, replacing whatever values the field
    // carried, so the tiles must stand in their starting places here.
    positions.resize(items.size());
    for (int k = 0; k < static_cast<int>(items.size()); ++k) {
        const auto& item = items[static_cast<size_t>(k)];
        positions[static_cast<size_t>(k)] = RectOf(item)->anchoredPosition();
        poses[item->gameObject()] = k;
        item->OnTriggerEnter2d.AddListener([self, k](engine::Collider2D* other) {
            if (self) self->Touch(k, other);
        });
        auto drag = levels::DragOf(item);
        drag->DragEndedEvent.AddListener([self, k] {
            if (self) self->DragEnded(k);
        });
        ExtensionMethods::PlayActionWhileHolding(drag);
    }
}

int Level50::IndexOf(const engine::GameObject* go) const {
    for (size_t k = 0; k < items.size(); ++k)
        if (items[k] && items[k]->gameObject() == go) return static_cast<int>(k);
    return -1;
}

// Only the dragged tile swaps; the one it passes over slides into the slot it left.
void Level50::Touch(int a, engine::Collider2D* other) {
    if (!other) return;
    const int b = IndexOf(other->gameObject());
    if (b < 0 || b == a) return;
    auto drag = levels::DragOf(items[static_cast<size_t>(a)]);
    // If both tiles report the same contact, only the dragged one gets past this test; a second
    // swap would undo the first.
    if (!drag || !drag->dragging) return;

    const engine::GameObject* goA = items[static_cast<size_t>(a)]->gameObject();
    const engine::GameObject* goB = items[static_cast<size_t>(b)]->gameObject();
    // With tile 3 in slot 3 dragged over tile 2 in slot 2, tile 3 now owns slot 2, and tile 2 owns
    // slot 3 and slides to positions[3].
    const int slotA = poses[goA];
    poses[goA] = poses[goB];
    poses[goB] = slotA;
    levels::Sfx(swipeAudio);

    engine::Ref<Level50> self(this);
    engine::DOAnchorPos(RectOf(items[static_cast<size_t>(b)]), positions[static_cast<size_t>(slotA)], kSlideSeconds)
        .OnComplete([self] {
            if (self) self->CheckWin();
        });
}

void Level50::DragEnded(int a) {
    if (over) return;
    const auto& item = items[static_cast<size_t>(a)];
    engine::DOAnchorPos(RectOf(item), positions[static_cast<size_t>(poses[item->gameObject()])], kSlideSeconds);
}

void Level50::CheckWin() {
    if (over) return;
    // Tiles not named in kSolution may stand in any order. SlotOf indexes items up to 5, so the
    // level needs at least six tiles.
    for (const auto& row : kSolution)
        if (SlotOf(row.item) != row.slot) return;
    over = true;
    for (const auto& item : items)
        if (auto drag = levels::DragOf(item)) drag->Disable();
    OpenLid();
    Win(kWinDelay, nullptr);
}

void Level50::OpenLid() {
    LioraAnim::PlayFace_(LioraAnim::AnimFace::sasirma);
    levels::Show(shine1, false);
    levels::Sfx(kapakAcil);
    engine::DORotate(lid, {0, 0, -60}, 1.5f).SetEase(engine::Ease::OutBack);
}

// Every tween of a tile stops first (a slide still running would carry it off its place).
engine::Task<bool> Level50::GetHelp() {
    if (over) co_return false;
    // Set before the tiles are touched, so a slide callback that still arrives makes CheckWin
    // return at once.
    over = true;
    for (const auto& item : items) {
        engine::Tweens::Kill(item->gameObject());
        if (auto drag = levels::DragOf(item)) drag->Disable();
    }
    LioraAnim::Action();
    // Tile k goes to slot kHelpSlots[k]: tile 1 to slot 4, tile 3 to slot 2 and tile 5 to slot 0,
    // in agreement with kSolution. A change to one table needs a matching change to the other.
    for (size_t k = 0; k < items.size() && k < std::size(kHelpSlots); ++k)
        RectOf(items[k])->setAnchoredPosition(positions[static_cast<size_t>(kHelpSlots[k])]);
    OpenLid();
    Win(kWinDelay, nullptr);
    co_return true;
}

}  // namespace game

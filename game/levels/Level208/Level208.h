#pragma once
// Level 208: a room three screens wide. Fed the banana, the slime gives up the second half of
// the door piece; the first lies in the safe, whose four colour squares open it at 1, 2, 2, 0.
// The halves joined in the bar make the piece that mends the door: won 1 s later. No loss.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level208 : public LevelBase, public IHelpableLevel {
public:
    static inline const std::vector<int> kStartColours{0, 1, 0, 2};
    static inline const std::vector<int> kCombination{1, 2, 2, 0};
    // The fourth slot is the apple's: the other pick-ups are refused once slots 0-2 are full.
    static constexpr int kAppleSlot = 3;

    engine::AudioClip pickup, dugmeyeBasma, kasaAcilma, yemekYeme, hulkLaugh, doorOpen;
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    engine::Ref<engine::RectTransform> bg, bgPos2, bgPos3;
    // Each also carries a ButtonExtended.
    std::vector<engine::Ref<engine::Image>> squares;
    std::vector<engine::Color> colors;
    std::vector<engine::Ref<engine::GameObject>> safes;
    engine::Ref<engine::Transform> safeHandle;
    engine::Ref<TriggerEmitter> slime;
    engine::Ref<ButtonExtended> chicken;
    engine::Ref<DraggableItem> chickenDraggable;
    engine::Ref<ButtonExtended> apple;
    engine::Ref<DraggableItem> appleDraggable;
    engine::Ref<ButtonExtended> banana;
    engine::Ref<DraggableItem> bananaDraggable;
    std::vector<engine::Ref<engine::GameObject>> slimeFaces;
    engine::Ref<ButtonExtended> doorPiece1;
    engine::Ref<TriggerEmitter> doorPiece1Draggable;
    engine::Ref<ButtonExtended> doorPiece2;
    engine::Ref<TriggerEmitter> doorPiece2Draggable;
    engine::Ref<TriggerEmitter> doorPieceFullDraggable;
    std::vector<engine::Ref<engine::GameObject>> doors;
    // Its first child is the piece set in, hidden at the start.
    engine::Ref<engine::Transform> piecePlace;
    engine::Vector2 bgPos{};
    int pos = 0;
    std::vector<int> squareColorsIndexes = kStartColours;
    bool safeDone = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level208>& t);

private:
    engine::Vector2 ScreenPos(int screen) const;
    void WirePickUp(const engine::Ref<ButtonExtended>& thing, engine::GameObject* copy, bool slotTest);
    void PickUp(ButtonExtended* thing, engine::GameObject* copy);
    bool SlotsFull() const;
    void TapSquare(size_t i);
    void Feed(engine::Collider2D* other);
    void Join(engine::Collider2D* other);
    void OpenSafe();
    static engine::Task<> Slide(engine::Ref<Level208> self, int to);
    static engine::Task<> Press(engine::Ref<Level208> self, bool right);
    static engine::Task<> CrackSafe(engine::Ref<Level208> self);
    static engine::Task<> MendDoor(engine::Ref<Level208> self);
    static engine::Task<bool> Help(engine::Ref<Level208> self);
};

}  // namespace game

#pragma once
// Level 184: twelve items on a bookshelf, each dragged over another swaps places with it. When
// each of the six pairs fills its own pair of places (in either order) the shelf slides aside
// and the level is won. Cannot be lost.
#include <array>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level184 : public LevelBase, public IHelpableLevel {
public:
    static constexpr int kItems = 12;
    // Item k of the pair belongs in place 2i or 2i+1 of row i of this table.
    static constexpr std::array<std::pair<int, int>, 6> kPairs{{{6, 9}, {7, 11}, {1, 10}, {3, 5}, {2, 8}, {0, 4}}};
    // The place the help gives each item.
    static constexpr std::array<int, kItems> kHelpPlace{10, 4, 9, 6, 11, 7, 0, 2, 8, 1, 5, 3};

    engine::AudioClip move;
    // Each a UI element with a draggable item; item k starts in place k.
    std::vector<engine::Ref<TriggerEmitter>> items;
    engine::Ref<engine::Transform> bookshelf;
    // Where the shelf slides to (its x).
    engine::Ref<engine::Transform> bookshelfLastPos;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level184>& t);

    // The place item k stands in now.
    int PlaceOf(int item) const { return poses_.at(static_cast<size_t>(item)); }

private:
    int IndexOf(const engine::GameObject* go) const;
    void Swap(int dragged, engine::Collider2D* other);
    void Return(int item);
    void CheckWin();
    bool Sorted() const;
    static engine::Task<bool> SlideAfterHelp(engine::Ref<Level184> self);

    std::vector<int> poses_;
    std::vector<engine::Vector2> positions_;
};

}  // namespace game

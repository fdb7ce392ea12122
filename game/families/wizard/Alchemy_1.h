#pragma once
// Four ingredients set on four places, two on top and two below; the puzzle is solved when
// the top pair and the bottom pair are each one of the accepted combinations, in either order.
// An ingredient held over a free place already shows on it, and a released one settles there.
// Nothing loses.
#include <array>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Alchemy_1 : public LevelBase, public IHelpableLevel {
public:
    // Two ingredients by their index in `numbers`.
    using Comb = std::array<int, 2>;

    // Accepted pairs for places 0 and 1, and for places 2 and 3.
    std::vector<Comb> topCombs, botCombs;
    // The ingredients, each draggable; an ingredient is its index here, its first child its picture.
    std::vector<engine::Ref<TriggerEmitter>> numbers;
    // 0 and 1 on top, 2 and 3 below.
    std::vector<engine::Ref<engine::Transform>> places;
    // Per place, the ingredient on it, -1 when empty. Made at the start.
    std::vector<int> placeContents;
    // The place each ingredient is registered on; none when absent.
    std::map<int, engine::Ref<engine::Transform>> positions;

    void Start() override;
    void LateUpdate() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Alchemy_1>& t);

private:
    void Entered(int ingredient, engine::Collider2D* other);
    void Register(int ingredient, int place);
    void Left(int ingredient, engine::Collider2D* other);
    void Dropped(int ingredient);
    int PlaceOf(const engine::Collider2D* other) const;
    engine::Transform* RegisteredPlace(int ingredient) const;
    engine::Transform* Picture(int ingredient) const;
    bool Won() const;
    static bool Holds(const std::vector<Comb>& combs, int a, int b);

    // Per ingredient, the places it lies over now, registered on or not.
    std::map<int, std::set<int>> touching_;
};

}  // namespace game

#pragma once
// Level 113: a three-piece picture puzzle. A piece dropped on another swaps the two (the other
// goes where the dropped one was picked up); a piece on its own place locks, and pieces 1 and 2
// in place change the heroes' faces. With the hot dog (piece 0) in place, the second hot dog
// served to the giant's mouth ("p1") wins. Cannot be lost; the help plays the whole solution.
#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level113 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kPlaceReach = 5;
    static constexpr float kSwapReach = 100;

    engine::AudioClip pickup, move, hulkLaugh;
    // Siblings under one parent, with their places.
    std::vector<engine::Ref<DraggableItem>> pieces;
    std::vector<engine::Ref<engine::Transform>> positions;
    std::vector<engine::Ref<engine::GameObject>> bulkFaces, powermanFaces, spidermanFaces;
    // Its object also carries a drag component.
    engine::Ref<TriggerEmitter> hotdogMulti;
    engine::Ref<engine::Transform> bg, bgLastPos;

    void PieceBeginDrag(int index);
    void PieceEndDrag(int index);

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level113>& t);

    bool hotdogDone() const { return hotdogDone_; }
    bool hotdogMultiDone() const { return hotdogMultiDone_; }

private:
    void CheckSuccess();
    void Serve(engine::Collider2D* other);
    void SwapFaces(size_t i);
    static engine::Task<bool> Help(engine::Ref<Level113> self);

    int startPosIndex = 0;
    std::array<const std::vector<engine::Ref<engine::GameObject>>*, 3> faces{};
    bool hotdogMultiDone_ = false;
    bool hotdogDone_ = false;
};

}  // namespace game

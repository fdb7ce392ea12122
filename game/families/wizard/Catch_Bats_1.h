#pragma once
// Bats, birds and spiders fly up or down across the screen; tapping a bat brings the goal
// nearer, tapping a bird or a spider pushes it away. Won when no bat is left to catch.
// Creatures that fly off the far edge are removed, and the spawning stops once the puzzle ends
// in any way.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/levels/Level7/Level7_Apple.h"

namespace game {

class Catch_Bats_1 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<Level7_Apple> batPrefab, birdPrefab, spiderPrefab;
    // The task, with the number of bats still to catch.
    engine::Ref<engine::Text> questionTextField;
    // Set at the win.
    bool gameOver = false;
    // Bats still to catch.
    int catchReq = 5;
    // The level's own rectangle; its size bounds the spawn positions.
    engine::Ref<engine::RectTransform> rt;

    void Start() override;
    void Update() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Catch_Bats_1>& t);

private:
    enum class Kind { Bat = 0, Bird = 1, Spider = 2 };

    static engine::Task<> InstantiateApple(engine::Ref<Catch_Bats_1> self);
    bool Spawning() const { return !gameOver && !over && !IsEnding(); }
    void Spawn();
    void Tapped(Kind kind);
    void ShowTask();
    // Beyond this distance from the middle a creature is out of sight.
    float SpawnLine() const;

    std::vector<engine::Ref<Level7_Apple>> flying_;
};

}  // namespace game

#pragma once
// Level 83: the hero shoots spell balls at targets when pressed, once, after the bush was
// dragged aside. Swiping the visible target twice reveals the two hidden ones: the shot then
// fires three balls, scores "3/3" and wins; otherwise one ball, "1/3", and the level is lost.
// Helped by a replay of the whole solution.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/SwipeableItem.h"

namespace game {

class Level83 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip oldmanLaugh, appear, belirme, spell, agacKirilma;
    engine::Ref<DraggableItem> bush;
    engine::Ref<SwipeableItem> target;
    // The hidden targets, shown by swipes.
    std::vector<engine::Ref<engine::GameObject>> otherTargets;
    engine::Ref<ButtonExtended> powerman;
    // Hidden at first: ball 0 flies to `target`, balls 1 and 2 to the other targets.
    std::vector<engine::Ref<engine::Transform>> spellballs;
    // The hit marks, same index as the balls, hidden at first.
    std::vector<engine::Ref<engine::GameObject>> cracks;
    engine::Ref<engine::Text> scoreText;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<Level83>& t);

    bool isBushDragged() const { return bushDragged_; }
    bool isDone() const { return done_; }
    int cnt() const { return cnt_; }

private:
    static engine::Task<> Shoot(engine::Ref<Level83> self);
    static engine::Task<> ShootThree(engine::Ref<Level83> self);
    static engine::Task<> ShootOne(engine::Ref<Level83> self);
    static engine::Task<bool> Help(engine::Ref<Level83> self);
    void Reveal(int index);
    engine::Transform* TargetOf(int ball) const;

    bool bushDragged_ = false;
    bool done_ = false;
    int cnt_ = 0;
};

}  // namespace game

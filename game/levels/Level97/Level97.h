#pragma once
// Level 97: twelve numbered items, of which 0, 4, 7 and 10 are right; each right one has a
// balloon that its tap hides. Item 10 wins at once; any item outside the four loses at once.
// The help clears the wrong items, shows the balloons in turn and wins. ItemPressed is bound
// to each item's button in the scene, with the item's number.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"

namespace game {

class Level97 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip buton;
    // The balloons of items 0, 4, 7 and 10, in that order.
    std::vector<engine::Ref<engine::GameObject>> balloons;
    // By number.
    std::vector<engine::Ref<engine::GameObject>> items;

    engine::Task<bool> GetHelp() override;

    static void Describe(engine::TypeBuilder<Level97>& t);

    void ItemPressed(int index);
    bool done() const { return done_; }

private:
    static engine::Task<bool> Help(engine::Ref<Level97> self);

    bool done_ = false;
};

}  // namespace game

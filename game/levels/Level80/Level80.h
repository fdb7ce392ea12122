#pragma once
// Level 80: coloured pieces (the colour word is part of each piece's name) are dropped one by
// one into a target, where they spin, shrink and fly in. They must come in a fixed colour
// order; the ninth right piece wins at once, a piece of the wrong colour explodes and loses.
// An arcade level: the help opens the win scene.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level80 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip flowerSpinning;
    engine::Ref<TriggerEmitter> trig;
    engine::Ref<engine::GameObject> exp;
    // The colour order the pieces must come in.
    std::vector<std::string> values{"red", "red", "yellow", "yellow", "yellow", "green", "blue", "blue", "blue"};

    engine::Task<bool> GetHelp() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<Level80>& t);

    int count() const { return count_; }

private:
    void Drop(engine::Collider2D& piece);

    int count_ = 0;
};

}  // namespace game

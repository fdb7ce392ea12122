#pragma once
// Level 209: three blue slimes are sent into fights with the red slime or Kenzo. The side with
// fewer hearts loses and vanishes (a tie goes against the blue slime); the winner loses as many
// hearts as the loser had. All blue slimes and the red one gone: won 1.5 s later; Kenzo beaten:
// lost 1 s later.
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

class Level209 : public LevelBase, public IHelpableLevel {
public:
    using Hearts = std::vector<engine::Ref<engine::GameObject>>;

    engine::AudioClip monster, sword, yemekYeme;
    engine::Ref<TriggerEmitter> redSlime;
    Hearts redSlimeHearts;
    engine::Ref<TriggerEmitter> kenzo;
    Hearts kenzoHearts, slime1Hearts, slime2Hearts, slime3Hearts;
    // Named "slime1", "slime2", "slime3".
    std::vector<engine::Ref<engine::GameObject>> blueSlimes;
    int healthRed = 5;
    int healthKenzo = 4;
    int health1 = 2;
    int health2 = 3;
    int health3 = 3;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level209>& t);

private:
    struct Blue {
        engine::GameObject* slime;
        int* health;
        Hearts* hearts;
    };
    // The blue slime the collider belongs to; none for anything else.
    bool BlueOf(const engine::Collider2D* other, Blue& blue);
    // Fights the blue slime against a fighter; answers whether the fighter lost.
    bool Fight(Blue& blue, engine::GameObject* fighter, int& health, Hearts& hearts);
    void AtRedSlime(engine::Collider2D* other);
    void AtKenzo(engine::Collider2D* other);
    bool AllGone() const;
    static void Follow(Hearts& hearts, int health);
    static void Hop(engine::Transform* t);
    static engine::Task<bool> Help(engine::Ref<Level209> self);
};

}  // namespace game

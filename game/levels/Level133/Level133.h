#pragma once
// Level 133: eight buttons, each of four shapes twice; a pair lights once both its buttons are
// held in the same frame (two fingers, or the desktop mouse's hold-together mode). All four pairs
// lit show the heart and win. Cannot be lost; the help lights the pairs one by one.
#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level133 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip dugmeyeBasma, yildiz, yess;
    // Two buttons each; a button's second child is its lit picture, hidden at start.
    std::vector<engine::Ref<ButtonExtended>> triangles, squares, crosses, circles;
    engine::Ref<engine::GameObject> heart;

    bool triangleDone = false, squaresDone = false, crossesDone = false, circlesDone = false;
    bool done = false;

    // Whether the button is held down now: pressed, or on a desktop held by the mouse's
    // hold-together mode.
    static bool Held(const ButtonExtended* button);

    engine::Task<bool> GetHelp() override;

    void Update() override;
    static void Describe(engine::TypeBuilder<Level133>& t);

private:
    struct Pair {
        std::vector<engine::Ref<ButtonExtended>>* buttons;
        bool* lit;
    };
    std::array<Pair, 4> Pairs();
    void Light(const std::vector<engine::Ref<ButtonExtended>>& pair);
    void ShowHeart();
    static engine::Task<bool> Help(engine::Ref<Level133> self);
};

}  // namespace game

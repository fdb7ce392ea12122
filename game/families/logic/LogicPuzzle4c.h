#pragma once
// Two dice: a tap turns the die between two and five; the loose dot dropped on the five makes
// it a six, which solves the puzzle.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/families/logic/LogicPuzzle.h"

namespace game {

class LogicPuzzle4c : public LogicPuzzle {
public:
    // A dot lands on the five nearer than this, on x and y in world units.
    static constexpr float DropReach = 200;

    engine::AudioClip yerlesme;
    // The five has the children "5" (shown) and "6" (hidden).
    engine::Ref<engine::GameObject> dice2, dice5;

    bool isSix() const { return dotPlaced; }

    void DicePressed();
    // Bound to the end of the loose dot's drag, with the dot as argument.
    void DotDragged(engine::GameObject* dot);
    static void Describe(engine::TypeBuilder<LogicPuzzle4c>& t);

private:
    bool dotPlaced = false;
};

}  // namespace game

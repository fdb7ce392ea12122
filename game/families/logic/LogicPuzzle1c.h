#pragma once
// A happy face dropped on the woman's face makes both of them smile.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/families/logic/LogicPuzzle.h"

namespace game {

class LogicPuzzle1c : public LogicPuzzle {
public:
    // A drop nearer than this (x and y of the world positions) reaches the face.
    static constexpr float DropReach = 100;

    engine::AudioClip manHappy, womanHappy;
    engine::Ref<engine::Transform> womanFace1;
    engine::Ref<engine::GameObject> womanFace2, manFace1, manFace2;

    // The end of the happy face's drag, with the dragged object.
    void HappyDrag(engine::GameObject* happy);

    bool done() const { return isDone; }

    static void Describe(engine::TypeBuilder<LogicPuzzle1c>& t);

private:
    bool isDone = false;
};

}  // namespace game

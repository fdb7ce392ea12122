#pragma once
// A small mouth pinched wide open: past a small spread it shows the normal mouth, past a wide
// one the open mouth and the second speech bubble, which solves the puzzle.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/core/toolkit/PinchableItem.h"
#include "game/families/logic/LogicPuzzle.h"

namespace game {

class LogicPuzzle3b : public LogicPuzzle {
public:
    static constexpr float OpenScale = 4;
    static constexpr float NormalScale = 1.5f;

    engine::AudioClip appear;
    engine::Ref<PinchableItem> mouth;
    engine::Ref<engine::GameObject> mouthNormal, mouthSmall, mouth2;
    engine::Ref<engine::GameObject> speech1, speech2;

    bool isOpen() const { return isDone; }

    void Update() override;
    static void Describe(engine::TypeBuilder<LogicPuzzle3b>& t);

private:
    bool isDone = false, isDoneMouth = false, isDoneAppear = false;
};

}  // namespace game

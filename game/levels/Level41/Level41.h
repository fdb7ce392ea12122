#pragma once
// Level 41: a picture puzzle. Piece i belongs on the spot named "trig<i+1>"; when every piece
// lies on its spot at once the pieces give way to the whole picture and the level is won. A
// piece taken off its spot no longer counts. Cannot be lost; the help completes the picture.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level41 : public LevelBase, public IHelpableLevel {
public:
    // Where the help puts the picture's parent.
    static constexpr float kWholeX = -161, kWholeY = 257;

    engine::AudioClip ses;
    engine::Ref<AnimatingText> text1;
    // The pieces' triggers; each piece's object is dragged.
    std::vector<engine::Ref<TriggerEmitter>> items;
    // Hidden when the picture is complete.
    std::vector<engine::Ref<engine::GameObject>> pieces;
    engine::Ref<engine::GameObject> whole;
    // Whether piece i lies on its spot now.
    std::vector<bool> snappeds;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level41>& t);

private:
    void Placed(int i);
    void Complete();
};

}  // namespace game

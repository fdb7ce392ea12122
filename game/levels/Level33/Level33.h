#pragma once
// Level 33: seven flowers go into the basket in the colour order yellow, red, red, green,
// yellow, red, yellow. Every flower dropped flies in, spinning and shrinking; the seventh right
// one wins, a wrong one blows up and loses. The help opens the win scene.
#include <string>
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

class Level33 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip flowersFall;
    // The drop place; the flowers (each with a DraggableItem, named with its colour) enter it.
    engine::Ref<TriggerEmitter> trig;
    engine::Ref<engine::GameObject> exp;
    engine::Ref<AnimatingText> text1, text2, text3, text4;
    // Right drops so far.
    int count = 0;
    std::vector<std::string> values{"yellow", "red", "red", "green", "yellow", "red", "yellow"};

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level33>& t);

private:
    void Drop(engine::Collider2D* other);
    void HideTexts();
};

}  // namespace game

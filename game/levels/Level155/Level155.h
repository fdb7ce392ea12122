#pragma once
// Level 155: rock, paper, scissors against Loki. The horn shows Liora's hand shapes one at a
// time; the shape that beats Loki's hand, dragged onto it, shakes him and brings his next hand
// (scissors, rock, paper). Beating all three wins; a losing shape sends his hand flying at
// Liora, who is knocked off the screen: lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level155 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip lokiLaugh, lioraNo, flipon, makas, disappearFly, boing, belirme;
    engine::Ref<ButtonExtended> zelvoHorn;
    // Paper, rock, scissors, in this order (the help relies on it); hidden at the start.
    std::vector<engine::Ref<DraggableItem>> yellows;
    engine::Ref<TriggerEmitter> scissorsGreen, rockGreen, paperGreen;
    engine::Ref<engine::Transform> liora, loki;
    int index = -1;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level155>& t);

private:
    // One of Loki's hands: the word a shape must hold to beat it, and what follows it.
    struct Stage {
        engine::Ref<TriggerEmitter> hand;
        const char* beatenBy;
        engine::Ref<TriggerEmitter> next;  // null for the last hand
        bool scissors;                     // the scissors cut on the way
    };

    void NextShape();
    void Dropped(const Stage& stage, engine::Collider2D* other);
    engine::Task<> Beaten(Stage stage, engine::Ref<engine::GameObject> shape);
    void FlyAtLiora(const Stage& stage);
    engine::Task<bool> Help();
};

}  // namespace game

#pragma once
// Level 72: Loki snores beside a horse. A tap on his head shows his thought: a frog. Handed
// the wand, he casts a spell on the horse a second later, and the horse becomes what the
// bubble shows: the frog loses; with the axe dragged over the frog in the bubble first, the
// horse becomes Thor and the level is won. Every handler is bound in the scene.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItemV2.h"

namespace game {

class Level72 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float TouchDistance = 100;
    static constexpr int Snores = 3;

    engine::AudioClip dugmeyeBasma, belirme, horlama, yes;
    engine::Ref<engine::GameObject> thought;
    engine::Ref<DraggableItemV2> wand;
    // The wand in Loki's hand, hidden at first.
    engine::Ref<DraggableItemV2> lokiWand;
    engine::Ref<engine::Transform> lokiHand;
    engine::Ref<engine::GameObject> horse, frog;
    engine::Ref<DraggableItemV2> axe;
    // The frog inside the bubble.
    engine::Ref<engine::Transform> thoughtFrog;
    engine::Ref<engine::GameObject> thor;

    // Bound in the scene: a press on Loki's head, and the drags of the wand and the axe.
    void LokiHeadPressed();
    void WandDrag();
    void AxeDrag();

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level72>& t);

private:
    static engine::Task<> Snore(engine::Ref<Level72> self);
    static engine::Task<bool> Help(engine::Ref<Level72> self);
    void CoverFrogWithAxe();
    void HandOverWand();
    void CastSpell();
    void HorseBecomesThor();
};

}  // namespace game

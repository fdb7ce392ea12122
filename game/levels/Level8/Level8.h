#pragma once
// Level 8: a man snores on a board with wheels that a stone keeps from rolling. Dragging the
// stone out of its place lets the board roll away with him. Cannot be lost; the help plays the
// whole solution.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level8 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip tekerlekli, tasinKayma;
    engine::Ref<engine::AudioSource> horlama;
    // Plays by its own settings; the level does not drive it.
    engine::Ref<AnimatingText> text1;
    // The stone carries a DraggableItem beside its emitter; its place is the trigger "stoneTrig".
    engine::Ref<TriggerEmitter> stone;
    engine::Ref<engine::RectTransform> guy, guyPos2;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level8>& t);

    // The stone's emitter switched off: the board rolls or has rolled.
    bool isSolved() const;

private:
    static engine::Task<> Roll(engine::Ref<Level8> self);
    static engine::Task<bool> Help(engine::Ref<Level8> self);
    void OnStoneExit(engine::Collider2D* other);
    void StopSnoring();
};

}  // namespace game

#pragma once
// An arm stretched by dragging its hand until the hand meets the falling man's hand.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "game/families/logic/LogicPuzzle.h"

namespace game {

class LogicPuzzle2a : public LogicPuzzle {
public:
    static constexpr float ScreamAfter = 2;

    engine::AudioClip manScreaming, stretchAudio;
    // The arm, pivoted at its shoulder end; it spans from its anchored position to the hand's.
    engine::Ref<engine::RectTransform> hand;
    // The dragged hand: a sibling of the arm with a DraggableItem and a TriggerEmitter.
    engine::Ref<engine::RectTransform> handBtn;
    // Each: shown at first (0), after the catch (1).
    std::vector<engine::Ref<engine::GameObject>> man1Faces, man2Faces;

    bool caught() const { return caught_; }

    void Start() override;
    void LateUpdate() override;
    static void Describe(engine::TypeBuilder<LogicPuzzle2a>& t);

private:
    void OnHandTouch(engine::Collider2D* other);
    static void SwapFaces(const std::vector<engine::Ref<engine::GameObject>>& faces);
    bool caught_ = false;
};

}  // namespace game

#pragma once
// A cat holds a chick in its mouth: the mouth pinched open (or tapped) lets the chick jump out
// and walk away.
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/core/toolkit/PinchableItem.h"
#include "game/families/logic/LogicPuzzle.h"

namespace game {

class LogicPuzzle2c : public LogicPuzzle {
public:
    static constexpr float OpenScale = 1.5f;

    engine::AudioClip belirme, miyav;
    engine::Ref<engine::Transform> civciv;
    engine::Ref<PinchableItem> civcivMouth;
    engine::Ref<engine::Image> cat;
    engine::Sprite cat2;
    engine::Ref<engine::Transform> civcivJumpPos, civcivLastPos;

    // The chick's release: a tap on the mouth, or the mouth pinched wide.
    void ButtonCatMouth();
    bool done() const { return isDone; }

    void Update() override;
    static void Describe(engine::TypeBuilder<LogicPuzzle2c>& t);

private:
    void WalkAway();
    bool isDone = false;
};

}  // namespace game

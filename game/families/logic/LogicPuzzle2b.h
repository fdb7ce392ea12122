#pragma once
// An equation that reads right only upside down: turned past 160 degrees it settles at 180;
// holding the device upside down solves it as well.
#include "engine/audio/AudioClip.h"
#include "engine/scene/TypeRegistry.h"
#include "game/core/toolkit/RotateableItem.h"
#include "game/families/logic/LogicPuzzle.h"

namespace game {

class LogicPuzzle2b : public LogicPuzzle {
public:
    static constexpr float SolvedPast = 160;

    engine::AudioClip yerlesme;
    // Its object also carries a ButtonExtended.
    engine::Ref<RotateableItem> equation;

    // The equation's rotation about the axis facing the viewer, 0 up to 360.
    float Angle() const;
    bool done() const { return isDone; }

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<LogicPuzzle2b>& t);

private:
    void OnRelease();
    void Solve();
    bool isDone = false;
};

}  // namespace game

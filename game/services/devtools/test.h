#pragma once
// A developer's tool that shows in which order and how often the engine's frame callbacks run:
// each callback leaves a coloured copy of the sprite one unit right of the last (frame update
// green, fixed step yellow, late update grey, routine red), at 10 frames a second.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/SpriteRenderer.h"

namespace game {

class test : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Vector3 lastPos;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    static void Describe(engine::TypeBuilder<test>& t);

private:
    engine::Routine EveryFrame();
    void Mark(engine::Color color);
};

}  // namespace game

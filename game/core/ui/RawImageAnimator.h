#pragma once
// Scrolls a tiled picture: the image's UV rectangle moves by `speed` per second of game time.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RawImage.h"

namespace game {

class RawImageAnimator : public engine::Behaviour {
public:
    engine::Vector2 speed;
    engine::Ref<engine::RawImage> im;

    void Update() override;

    static void Describe(engine::TypeBuilder<RawImageAnimator>& t);
};

}  // namespace game

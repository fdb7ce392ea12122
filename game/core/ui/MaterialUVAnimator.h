#pragma once
// Scrolls a material's main texture by `speed` per second of game time. Materials belong to
// their renderer here, so `mat` names the sprite renderer whose material it scrolls.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/SpriteRenderer.h"

namespace game {

class MaterialUVAnimator : public engine::Behaviour {
public:
    engine::Vector2 speed;
    engine::Ref<engine::SpriteRenderer> mat;

    void Update() override;

    static void Describe(engine::TypeBuilder<MaterialUVAnimator>& t);
};

}  // namespace game

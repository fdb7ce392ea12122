#pragma once
// Scrolls its renderer's picture sideways by scrollSpeed / 10 per second of game time.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/SpriteRenderer.h"

namespace game {

class BackgroundScroller : public engine::Behaviour {
public:
    float scrollSpeed = 0.5f;
    float offset = 0;
    // The material of the renderer on the same object, taken on the first frame.
    engine::Ref<engine::SpriteRenderer> mat;

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<BackgroundScroller>& t);
};

}  // namespace game

/*
 * Copies the sprite's texture size to the rectangle on every update, so a sprite changed later is
 * followed too.
 */
#include "game/core/ui/SetExactSizeForBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SetExactSizeForBuild);

void SetExactSizeForBuild::Update() {
    auto* image = GetComponent<engine::Image>();
    engine::RectTransform* rect = gameObject()->rectTransform();
    // Without an image, sprite or rectangle the size stays as it was.
    if (!image || !image->sprite || !rect) return;
    rect->setSizeDelta(image->sprite.textureSize());
}

}  // namespace game

/*
 * Swaps the sprites of a figure by matching three lists position by position: the chosen preset's
 * parts, the first preset's parts as the fallback, and the renderers that receive the result.
 */
#include "game/core/character/AvatarSpriteChanger.h"

namespace game {

void AvatarSpriteChanger::Describe(engine::TypeBuilder<AvatarSpriteChanger>& t) {
    t.Field("avatarPresets", &AvatarSpriteChanger::avatarPresets)
        .Field("spriteRenderers", &AvatarSpriteChanger::spriteRenderers)
        .Method("SetAvatarPreset", &AvatarSpriteChanger::SetAvatarPreset);
}
ENGINE_REGISTER_COMPONENT(AvatarSpriteChanger);

void AvatarSpriteChanger::SetAvatarPreset(int presetIndex) {
    if (presetIndex < 0 || presetIndex >= avatarPresetCount()) return;
    const auto pictures = avatarPresets[static_cast<size_t>(presetIndex)].Parts();
    // The range check above means there is at least one preset here, so front() has an element.
    // Preset 0 falls back on itself.
    const auto base = avatarPresets.front().Parts();
    const auto renderers = spriteRenderers.Parts();
    for (size_t i = 0; i < renderers.size(); ++i) {
        engine::SpriteRenderer* renderer = renderers[i]->tryGet();
        // A figure need not have every part.
        if (!renderer) continue;
        renderer->sprite = pictures[i]->empty() ? *base[i] : *pictures[i];
    }
}

}  // namespace game

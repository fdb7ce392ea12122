#pragma once
// Dresses a sprite-based figure in one of several sets of part pictures. The first preset is
// the whole base figure; a later one names only the parts it changes.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "game/core/character/AvatarPreset.h"

namespace game {

class AvatarSpriteChanger : public engine::Behaviour {
public:
    std::vector<AvatarPreset> avatarPresets;
    AvatarRenderers spriteRenderers;

    int avatarPresetCount() const { return static_cast<int>(avatarPresets.size()); }
    // Every part's renderer gets the preset's picture, or the first preset's where it has
    // none. An index outside the presets changes nothing.
    void SetAvatarPreset(int presetIndex);

    static void Describe(engine::TypeBuilder<AvatarSpriteChanger>& t);
};

}  // namespace game

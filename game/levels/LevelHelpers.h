#pragma once
// Small operations that the levels' code shares.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "game/core/util/ExtensionMethodsToolkit.h"

namespace game::levels {

// Shows or hides an optional scene object.
inline void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

// A sound effect, played once; it is not stopped by a scene change.
inline void Sfx(const engine::AudioClip& clip) { ExtensionMethods::Play(clip, false); }

}  // namespace game::levels

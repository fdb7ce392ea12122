#pragma once
// The members of ExtensionMethods that play and stop sounds on the audio manager.
#include <concepts>

#include "engine/audio/AudioClip.h"

namespace game::ExtensionMethods {

// Plays the clip once on the audio manager; with stopOnSceneChange the next scene change stops
// it. Nothing without an audio manager.
void PlayNow(const engine::AudioClip& audioClip, bool stopOnSceneChange);
template <class B>
    requires std::same_as<B, bool>
void Play(const engine::AudioClip& audioClip, B stopOnSceneChange) {
    PlayNow(audioClip, stopOnSceneChange);
}
// Plays the clip after `delay` seconds of game time. The wait belongs to the persistent audio
// manager, so the sound comes even after the caller's scene has been left.
void Play(const engine::AudioClip& audioClip, float delay);
void Stop(const engine::AudioClip& audioClip);

}  // namespace game::ExtensionMethods

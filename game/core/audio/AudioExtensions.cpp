/*
 * Forwards clip calls to the live AudioManager and drops them when there is none.
 */
#include "game/core/audio/AudioExtensions.h"

#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"

namespace game::ExtensionMethods {

void PlayNow(const engine::AudioClip& audioClip, bool stopOnSceneChange) {
    if (AudioManager* audio = AudioManager::instance()) audio->Play(audioClip, stopOnSceneChange, false);
}

void Play(const engine::AudioClip& audioClip, float delay) {
    AudioManager* audio = AudioManager::instance();
    if (!audio) return;
    // Captures a copy of the clip, as the caller's reference may be gone after the delay, and
    // looks the manager up again, as it may have been destroyed.
    WaitAndDo(Owner(audio), delay, [audioClip] {
        if (AudioManager* now = AudioManager::instance()) now->Play(audioClip, false, false);
    });
}

void Stop(const engine::AudioClip& audioClip) {
    if (AudioManager* audio = AudioManager::instance()) audio->Stop(audioClip);
}

}  // namespace game::ExtensionMethods

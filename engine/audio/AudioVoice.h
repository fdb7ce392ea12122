#pragma once
// One sound that the audio sources play at the end of a frame, as a sound device is to hear it.
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioVoice {
    // New for every Play and every one-shot: a sound started again is a new voice.
    uint64_t id = 0;
    AudioClip clip;
    bool loop = false;
    double position = 0;  // seconds into the clip
    // 0..1: the source's volume (times a one-shot's scale), its mute and its mixer group's level.
    float gain = 1;
    bool operator==(const AudioVoice&) const = default;
};

}  // namespace engine

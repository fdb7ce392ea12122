#pragma once
// Where the sounds go when something can be heard: the window registers one with the audio
// system; headless runs and the tests register none and stay silent. The engine tells it, at
// the end of every frame, every voice that sounds; a voice it no longer lists is to fall
// silent (stopped, paused, ended, or its source gone with its scene).
#include <span>

#include "engine/audio/AudioVoice.h"

namespace engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Update(std::span<const AudioVoice> voices) = 0;
};

}  // namespace engine

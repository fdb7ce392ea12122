#pragma once
// Keeps the playing state of every audio source on the real (unscaled) clock, as a sound
// device would: the time scale does not hold sounds. Advanced at the start of each frame, so
// a clip of length L started at time t reads as stopped from the first frame at t + L on.
// At the end of each frame it tells the registered output (the window's; none headless) what
// sounds. Also keeps what this engine run read or registered: the clip table and the mixers.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioVoice.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

namespace engine {

class AudioSource;
class AudioMixer;
class AudioOutput;

class AudioSystem : public EngineSystem {
public:
    // Starts a fresh AudioLog.
    AudioSystem();

    void BeginFrame() override;
    void EndFrame() override;

    // The output that hears the voices from the next frame on; null for none. It is to outlive
    // its registration.
    void setOutput(AudioOutput* output) { output_ = output; }
    // What the sources sound now, in the order they started sounding.
    std::vector<AudioVoice> Voices() const;
    // A fresh voice id of the running engine (0 without one).
    static uint64_t NextVoiceId();

    // A source that started a sound; it leaves by itself once silent.
    void Add(AudioSource* source);

    // The system of the running engine; null without one.
    static AudioSystem* Current();

    // assets/audio/clips.json, read on first use; malformed entries are logged and skipped.
    const std::map<std::string, float, std::less<>>& ClipTable();
    // Reads the table afresh, for use without an engine.
    static std::map<std::string, float, std::less<>> ReadClipTable();
    std::map<std::string, float, std::less<>> registeredClips;
    std::map<std::string, std::shared_ptr<AudioMixer>, std::less<>> mixers;
    std::map<std::string, std::string, std::less<>> mixerTexts;

private:
    std::optional<std::map<std::string, float, std::less<>>> table_;
    std::vector<Ref<AudioSource>> sounding_;
    AudioOutput* output_ = nullptr;
    uint64_t lastVoice_ = 0;
};

}  // namespace engine

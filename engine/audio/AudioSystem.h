#pragma once
// Keeps the playing state of every audio source on the real (unscaled) clock, as a sound
// device would: the time scale does not hold sounds. Advanced at the start of each frame, so
// a clip of length L started at time t reads as stopped from the first frame at t + L on.
// Also keeps what this engine run read or registered: the clip table and the mixers.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

namespace engine {

class AudioSource;
class AudioMixer;

class AudioSystem : public EngineSystem {
public:
    // Starts a fresh AudioLog.
    AudioSystem();

    void BeginFrame() override;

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
};

}  // namespace engine

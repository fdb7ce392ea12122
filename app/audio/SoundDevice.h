#pragma once
// The window's sound: plays the voices that the engine's audio sources sound through
// SDL_mixer, with the clips' sounds of the sound bank. Recordings and tones play on mixer
// channels; a tracker module streams as the device's one music, the newest such voice winning.
// A voice that starts part-way (after a pause) starts there; one the engine no longer lists
// is stopped. Voices of one sound at once share its level, so that many at once do not clip.
// If SDL_mixer cannot be loaded or no audio device opened, the game runs on, silent, after
// one line.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <SDL_mixer.h>

#include "app/SdlLibrary.h"
#include "app/audio/MixerLibrary.h"
#include "app/audio/SoundBank.h"
#include "engine/audio/AudioOutput.h"

namespace app::audio {

class SoundDevice : public engine::AudioOutput {
public:
    // Opens the device; the clips sound as `bank` has them (null: assets/audio/sounds.json).
    explicit SoundDevice(std::unique_ptr<SoundBank> bank = nullptr);
    ~SoundDevice() override;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    bool open() const { return open_; }
    void Update(std::span<const engine::AudioVoice> voices) override;
    // While the window is minimised the sounds hold, as the phone holds them in the background.
    void Hold(bool held);

private:
    // A voice on a channel: its own chunk header over the sound's samples, from where it starts.
    struct Playing {
        int channel = -1;
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> part{nullptr, [](Mix_Chunk* c) { Sdl().free(c); }};
        const Sound* sound = nullptr;
        int level = -1;   // the voice's own volume
        int volume = -1;  // its channel's: its level shared with the other voices of its sound
        bool stillOurs() const { return channel >= 0 && Mixer().Playing(channel) && Mixer().GetChunk(channel) == part.get(); }
    };
    void Start(const engine::AudioVoice& voice);
    bool StartOnChannel(Playing& p, const engine::AudioVoice& voice, double from, int loops);
    void StartModule(const engine::AudioVoice& voice, const Sound& sound);
    void KeepModule(const engine::AudioVoice& voice);
    void Keep(Playing& p, const engine::AudioVoice& voice);
    void Halt(uint64_t id);
    bool StartedNow(const Sound& sound, const engine::AudioVoice& voice) const;
    void ShareLevels();

    bool open_ = false;
    std::unique_ptr<SoundBank> bank_;
    std::map<uint64_t, Playing> playing_;
    uint64_t moduleVoice_ = 0;
    const Sound* moduleSound_ = nullptr;
    int moduleVolume_ = 0;  // 0: not playing
    std::vector<std::pair<const Sound*, double>> startedNow_;  // sounds started in this update, and from where
};

}  // namespace app::audio

#include "app/audio/SoundDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <SDL.h>

#include "app/SdlLibrary.h"
#include "app/audio/MixerLibrary.h"

namespace app::audio {
namespace {
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kFrameBytes = kChannels * 2;
constexpr int kMixChannels = 32;

int MixVolume(float gain) { return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME); }
}  // namespace

SoundDevice::SoundDevice(std::unique_ptr<SoundBank> bank) {
    if (!Mixer().usable) {
        std::fprintf(stderr, "audio: %s; the game plays silent\n", Mixer().error.c_str());
        return;
    }
    if (Sdl().InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mixer().OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, 1024, nullptr, 0) != 0) {
        std::fprintf(stderr, "audio: no sound device could be opened (%s); the game plays silent\n", Sdl().GetError());
        return;
    }
    Mixer().Init(MIX_INIT_OGG | MIX_INIT_MOD);
    Mixer().AllocateChannels(kMixChannels);
    open_ = true;
    bank_ = bank ? std::move(bank) : SoundBank::FromAssets();
}

SoundDevice::~SoundDevice() {
    if (!open_) {
        if (Mixer().usable) Sdl().QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mixer().HaltMusic();
    Mixer().HaltChannel(-1);
    playing_.clear();
    bank_.reset();
    Mixer().CloseAudio();
    Mixer().Quit();
    Sdl().QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Hold(bool held) {
    if (!open_) return;
    if (held) {
        Mixer().Pause(-1);
        Mixer().PauseMusic();
    } else {
        Mixer().Resume(-1);
        Mixer().ResumeMusic();
    }
}

void SoundDevice::Update(std::span<const engine::AudioVoice> voices) {
    if (!open_) return;
    std::vector<uint64_t> gone;
    for (const auto& [id, p] : playing_)
        if (std::none_of(voices.begin(), voices.end(), [id = id](const auto& v) { return v.id == id; })) gone.push_back(id);
    if (moduleVoice_ && std::none_of(voices.begin(), voices.end(), [&](const auto& v) { return v.id == moduleVoice_; }))
        gone.push_back(moduleVoice_);
    for (uint64_t id : gone) Halt(id);
    startedNow_.clear();
    for (const auto& v : voices) {
        if (auto it = playing_.find(v.id); it != playing_.end()) Keep(it->second, v);
        else if (v.id == moduleVoice_) KeepModule(v);
        else Start(v);
    }
    ShareLevels();
}

// The voices of one sound that play at once share its level: a shower of coin sounds over the
// music sums to no more than one coin sound would, where a dozen at their own level would
// clip. A voice alone plays at its own level.
void SoundDevice::ShareLevels() {
    std::map<const Sound*, int> voices;
    for (const auto& [id, p] : playing_)
        if (p.stillOurs()) ++voices[p.sound];
    for (auto& [id, p] : playing_) {
        if (!p.stillOurs()) continue;
        const int shared = (p.level + voices[p.sound] / 2) / voices[p.sound];
        if (shared != p.volume) Mixer().Volume(p.channel, p.volume = shared);
    }
}

void SoundDevice::Halt(uint64_t id) {
    if (id == moduleVoice_) {
        Mixer().HaltMusic();
        moduleVoice_ = 0;
        moduleVolume_ = 0;
        return;
    }
    auto it = playing_.find(id);
    if (it == playing_.end()) return;
    if (it->second.stillOurs()) Mixer().HaltChannel(it->second.channel);
    playing_.erase(it);
}

void SoundDevice::Start(const engine::AudioVoice& voice) {
    const Sound& sound = bank_->Get(voice.clip);
    if (sound.module) return StartModule(voice, sound);
    Playing p;
    p.sound = &sound;
    // A silent sound, or one that starts past its end, is still the voice's: nothing is started.
    // So is a sound that another voice starts in this update from the same point: it would
    // only be the same sound again (a shower of coins starts a dozen at once).
    if (sound.chunk && !StartedNow(sound, voice) &&
        StartOnChannel(p, voice, voice.position, voice.loop && voice.position <= 0 ? -1 : 0)) {
        p.volume = p.level = MixVolume(voice.gain);
        startedNow_.push_back({&sound, voice.position});
    }
    playing_.emplace(voice.id, std::move(p));
}

bool SoundDevice::StartedNow(const Sound& sound, const engine::AudioVoice& voice) const {
    if (voice.loop) return false;
    return std::any_of(startedNow_.begin(), startedNow_.end(),
                       [&](const auto& s) { return s.first == &sound && std::abs(s.second - voice.position) < 0.005; });
}

bool SoundDevice::StartOnChannel(Playing& p, const engine::AudioVoice& voice, double from, int loops) {
    const Mix_Chunk* whole = p.sound->chunk;
    const Uint32 offset = std::min<Uint32>(whole->alen, static_cast<Uint32>(std::max(0.0, from) * kRate) * kFrameBytes);
    if (offset >= whole->alen) return false;
    auto* part = static_cast<Mix_Chunk*>(Sdl().malloc(sizeof(Mix_Chunk)));
    if (!part) return false;
    *part = Mix_Chunk{0, whole->abuf + offset, whole->alen - offset, static_cast<Uint8>(MixVolume(voice.gain))};
    int channel = Mixer().PlayChannel(-1, part, loops);
    if (channel < 0) {
        // Every channel is busy: make room for as many again.
        Mixer().AllocateChannels(Mixer().AllocateChannels(-1) * 2);
        channel = Mixer().PlayChannel(-1, part, loops);
    }
    if (channel < 0) {
        Sdl().free(part);
        return false;
    }
    if (p.stillOurs()) Mixer().HaltChannel(p.channel);
    p.part.reset(part);
    p.channel = channel;
    Mixer().Volume(channel, MixVolume(voice.gain));
    return true;
}

void SoundDevice::Keep(Playing& p, const engine::AudioVoice& voice) {
    if (!p.sound || !p.sound->chunk) return;
    const bool ours = p.stillOurs();
    // A loop that started part-way played to the clip's end once: from there it loops whole.
    if (!ours && voice.loop) {
        if (StartOnChannel(p, voice, 0, -1)) p.volume = p.level = MixVolume(voice.gain);
        return;
    }
    p.level = MixVolume(voice.gain);  // ShareLevels sets the channel's volume from it
}

void SoundDevice::StartModule(const engine::AudioVoice& voice, const Sound& sound) {
    Mixer().HaltMusic();
    moduleVoice_ = voice.id;
    moduleSound_ = &sound;
    moduleVolume_ = 0;
    KeepModule(voice);
}

// The module player cannot play a module at volume 0 silent: at 0 the module stops, and it
// starts again where the voice is once it is to be heard.
void SoundDevice::KeepModule(const engine::AudioVoice& voice) {
    const int volume = MixVolume(voice.gain);
    if (volume == moduleVolume_) return;
    if (volume == 0) {
        Mixer().HaltMusic();
    } else if (moduleVolume_ == 0) {
        if (Mixer().PlayMusic(moduleSound_->module, voice.loop ? -1 : 0) != 0) {
            std::fprintf(stderr, "audio: clip \"%s\" cannot be played (%s); it plays silence\n", voice.clip.name().c_str(),
                         Sdl().GetError());
        } else if (voice.position > 0.05) {
            Mixer().SetMusicPosition(voice.position);
        }
    }
    Mixer().VolumeMusic(volume);
    moduleVolume_ = volume;
}

}  // namespace app::audio

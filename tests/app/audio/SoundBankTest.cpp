#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/SdlLibrary.h"
#include "app/audio/MixerLibrary.h"
#include "app/audio/SoundBank.h"
#include "app/audio/SoundDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/io/Assets.h"

namespace {

using app::audio::Mixer;
using app::audio::SoundBank;
using app::audio::SoundDevice;
using engine::AudioClip;
using engine::AudioVoice;

// The real mixer on SDL's dummy driver, which plays to nowhere: the tests stay silent.
class SoundBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* v = std::getenv("SDL_AUDIODRIVER")) driver_ = v;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Reopen(nullptr);
    }
    void Reopen(std::unique_ptr<SoundBank> bank) {
        device_.reset();
        device_.emplace(std::move(bank));
        ASSERT_TRUE(device_->open()) << app::Sdl().GetError();
    }
    void TearDown() override {
        device_.reset();
        if (driver_) setenv("SDL_AUDIODRIVER", driver_->c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }
    SoundDevice& device() { return *device_; }

private:
    std::optional<std::string> driver_;
    std::optional<SoundDevice> device_;
};

nlohmann::json Mapping() {
    auto text = engine::Assets::ReadText("audio/sounds.json");
    EXPECT_TRUE(text) << "assets/audio/sounds.json";
    return nlohmann::json::parse(text.value_or("{}"));
}

// The headless run times its sounds by the clip table: it must hold the files' own lengths.
TEST_F(SoundBankTest, EveryClipOfTheTableLastsAsLongAsItsSound) {
    auto mapping = Mapping();
    auto bank = SoundBank::FromAssets();
    int files = 0;
    for (const auto& [name, length] : engine::AudioSystem::ReadClipTable()) {
        SCOPED_TRACE(name);
        const auto& sound = bank->Get(AudioClip(name, length));
        ASSERT_FALSE(sound.silent()) << (bank->FileOf(name) ? *bank->FileOf(name) + " is missing: run scripts/setup" : "");
        EXPECT_NEAR(sound.length, length, 0.01) << "give clips.json the sound's length";
        files += bank->FileOf(name) ? 1 : 0;
    }
    EXPECT_EQ(files, static_cast<int>(mapping["clips"].size())) << "every mapped clip is a clip of the table";
    for (const auto& [name, entry] : mapping["clips"].items()) {
        EXPECT_TRUE(entry.contains("licence") && entry.contains("by")) << name << " needs its author and licence";
        EXPECT_TRUE(mapping["sets"][entry["set"].get<std::string>()].contains("package")) << name;
    }
}

// A clip that no file fits sounds as a tone, made at the length its scene gives it.
TEST_F(SoundBankTest, AnUnmappedClipIsAToneOfItsOwnLength) {
    SoundBank bank(R"({ "sets": {}, "clips": {} })");
    for (double length : {0.0, 0.05, 0.3, 2.5}) {
        const auto& sound = bank.Get(AudioClip("door_open", static_cast<float>(length)));
        ASSERT_NE(sound.chunk, nullptr);
        EXPECT_NEAR(sound.length, length, 1.0 / 44100 + 1e-6);
    }
    EXPECT_NE(&bank.Get(AudioClip("door_open", 0.3f)), &bank.Get(AudioClip("door_open", 2.5f)));
}

// A sound file that is gone or unreadable costs its clip's sound and one line, nothing else.
TEST_F(SoundBankTest, AMissingOrDamagedFilePlaysSilenceAfterOneLine) {
    struct TempDir {
        std::filesystem::path path = std::filesystem::temp_directory_path() / ("soundbank-" + std::to_string(::getpid()));
        TempDir() { std::filesystem::create_directories(path); }
        ~TempDir() { std::filesystem::remove_all(path); }
    } temp;
    const auto& dir = temp.path;
    std::ofstream(dir / "broken.ogg") << "OggS but nothing of a stream";
    std::ofstream(dir / "broken.mod") << "not a module";
    nlohmann::json mapping = {{"sets", {{"here", {{"folder", dir.string()}}}}},
                              {"clips",
                               {{"gone", {{"set", "here"}, {"file", "gone.oga"}}},
                                {"broken", {{"set", "here"}, {"file", "broken.ogg"}}},
                                {"brokenTrack", {{"set", "here"}, {"file", "broken.mod"}}}}}};
    {
        SoundBank bank(mapping.dump());
        for (const char* name : {"gone", "broken", "brokenTrack"}) {
            testing::internal::CaptureStderr();
            EXPECT_TRUE(bank.Get(AudioClip(name, 1)).silent()) << name;
            EXPECT_TRUE(bank.Get(AudioClip(name, 1)).silent()) << name;
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            EXPECT_NE(said.find(std::string("clip \"") + name + "\""), std::string::npos) << said;
            EXPECT_NE(said.find("plays silence"), std::string::npos) << said;
        }
    }
    // The device plays on: the silent voice takes no channel, the others sound.
    Reopen(std::make_unique<SoundBank>(mapping.dump()));
    const AudioVoice voices[] = {{1, AudioClip("gone", 1), false, 0, 1}, {2, AudioClip("broken", 1), true, 0, 1},
                                 {3, AudioClip("beep", 0.5f), true, 0, 1}};
    testing::internal::CaptureStderr();
    device().Update(voices);
    device().Update(voices);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Mixer().Playing(-1), 1);
}

// The device follows the engine's list: a voice starts, takes its level, and stops when unlisted.
TEST_F(SoundBankTest, TheDevicePlaysWhatTheEngineListsAtItsLevel) {
    AudioVoice hint{1, AudioClip("hint", 0.776f), false, 0, 0.5f};
    AudioVoice track{2, AudioClip("music1_10", 84), true, 10, 1};
    AudioVoice tone{3, AudioClip("ocean", 4), true, 0, 0};
    device().Update(std::vector<AudioVoice>{hint, track, tone});
    EXPECT_EQ(Mixer().Playing(-1), 2);
    EXPECT_TRUE(Mixer().PlayingMusic()) << "a tracker module streams as the device's music";
    EXPECT_EQ(Mixer().VolumeMusic(-1), MIX_MAX_VOLUME);
    device().Hold(true);
    EXPECT_TRUE(Mixer().PausedMusic());
    device().Hold(false);
    EXPECT_FALSE(Mixer().PausedMusic());
    track.gain = 0;  // the music switched off in the settings: the module player is never quite silent
    device().Update(std::vector<AudioVoice>{hint, track, tone});
    EXPECT_FALSE(Mixer().PlayingMusic());
    track.gain = 0.5f;
    device().Update(std::vector<AudioVoice>{hint, track, tone});
    EXPECT_TRUE(Mixer().PlayingMusic());
    EXPECT_EQ(Mixer().VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    device().Update(std::vector<AudioVoice>{tone});
    EXPECT_EQ(Mixer().Playing(-1), 1);
    EXPECT_FALSE(Mixer().PlayingMusic());
    device().Update({});
    EXPECT_EQ(Mixer().Playing(-1), 0);
}

// A shower of one sound: the voices started together from the same point play as one, and
// the voices that overlap share the sound's level, so that together they are no louder than
// one would be; alone again, a voice has its own level back.
TEST_F(SoundBankTest, VoicesOfOneSoundShareItsLevel) {
    auto volumes = [] {
        std::vector<int> v;
        for (int c = 0; c < Mixer().AllocateChannels(-1); ++c)
            if (Mixer().Playing(c)) v.push_back(Mixer().Volume(c, -1));
        return v;
    };
    std::vector<AudioVoice> voices;
    for (uint64_t id = 1; id <= 12; ++id) voices.push_back(AudioVoice{id, AudioClip("coin_hint", 2), false, 0, 1});
    device().Update(voices);
    EXPECT_EQ(volumes(), std::vector<int>{MIX_MAX_VOLUME});
    voices.push_back(AudioVoice{13, AudioClip("coin_hint", 2), false, 0.1, 1});
    voices.push_back(AudioVoice{14, AudioClip("coin_land", 2), false, 0, 1});
    device().Update(voices);
    std::vector<int> shared = volumes();
    std::sort(shared.begin(), shared.end());
    EXPECT_EQ(shared, (std::vector<int>{MIX_MAX_VOLUME / 2, MIX_MAX_VOLUME / 2, MIX_MAX_VOLUME})) << "another sound keeps its own";
    device().Update(std::vector<AudioVoice>{voices[12]});
    EXPECT_EQ(volumes(), std::vector<int>{MIX_MAX_VOLUME});
}

}  // namespace

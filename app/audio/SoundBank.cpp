/*
 * Turns clip names into playable sounds and keeps them. The mapping is read once into file paths;
 * Get then loads a clip at its first use as a chunk, a tracker module or a generated tone. Each
 * failure ends in a logged line or a silent Sound, not an exception meant for the caller. The
 * mixer must be open while sounds are loaded, because tones and lengths depend on its format.
 */
#include "app/audio/SoundBank.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/SdlLibrary.h"
#include "app/audio/MixerLibrary.h"
#include "app/audio/Tone.h"
#include "engine/io/Assets.h"

namespace app::audio {
namespace {

bool IsModule(const std::string& file) {
    auto ext = std::filesystem::path(file).extension().string();
    return ext == ".mod" || ext == ".xm" || ext == ".s3m" || ext == ".it";
}

void Complain(const std::string& line) {
    std::fprintf(stderr, "audio: %s\n", line.c_str());
    std::fflush(stderr);
}

// Reads "sets" (name -> { "folder" }) and "clips" (name -> { "set", "file" }) into paths.
std::map<std::string, std::string, std::less<>> ReadMapping(std::string_view text) {
    std::map<std::string, std::string, std::less<>> files;
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // catches.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sets") || !doc.contains("clips")) {
        Complain("assets/audio/sounds.json is not an object of \"sets\" and \"clips\": every clip plays as a tone");
        return files;
    }
    for (auto& [clip, entry] : doc["clips"].items()) {
        const std::string set = entry.value("set", "");
        const std::string file = entry.value("file", "");
        auto s = doc["sets"].find(set);
        if (file.empty() || s == doc["sets"].end() || !s->contains("folder")) {
            // Only this clip is left out; the rest of the mapping still counts.
            Complain(fmt::format("assets/audio/sounds.json: clip \"{}\" needs a \"file\" of a known \"set\"; it plays as a tone", clip));
            continue;
        }
        files[clip] = (std::filesystem::path((*s)["folder"].get<std::string>()) / file).string();
    }
    return files;
}

double ChunkSeconds(const Mix_Chunk* chunk) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mixer().QuerySpec(&rate, &format, &channels) || rate <= 0) return 0;
    // Bytes per frame across all channels. In 16-bit stereo that is 4, so 352800 bytes are 88200
    // frames, or 2 seconds at 44100 Hz.
    const int frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    return static_cast<double>(chunk->alen) / frameBytes / rate;
}

}  // namespace

SoundBank::SoundBank(std::string_view mappingText) : files_(ReadMapping(mappingText)) {}

std::unique_ptr<SoundBank> SoundBank::FromAssets() {
    auto text = engine::Assets::ReadText("audio/sounds.json");
    if (!text) Complain("assets/audio/sounds.json cannot be read: every clip plays as a tone");
    return std::make_unique<SoundBank>(text ? *text : "{}");
}

// Must run before the mixer is closed; SoundDevice drops its bank first for that reason.
SoundBank::~SoundBank() {
    for (auto& [name, sound] : loaded_) {
        if (sound.chunk) Mixer().FreeChunk(sound.chunk);
        if (sound.module) Mixer().FreeMusic(sound.module);
    }
}

std::optional<std::string> SoundBank::FileOf(std::string_view clipName) const {
    auto it = files_.find(clipName);
    return it == files_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

// The reference stays valid as long as the bank, since map entries do not move when others are
// added; SoundDevice keeps pointers to them. An unmapped "coin" of lengths 0.5 and 1.2 gets two
// entries, a mapped one shares a single entry.
const Sound& SoundBank::Get(const engine::AudioClip& clip) {
    // A tone is made at the clip's length, and scenes give one name several lengths.
    const std::string key = files_.contains(clip.name()) ? clip.name() : fmt::format("{}@{}", clip.name(), clip.length());
    auto it = loaded_.find(key);
    // Silent results are kept too, so a broken file is tried and logged once.
    if (it == loaded_.end()) it = loaded_.emplace(key, Load(clip)).first;
    return it->second;
}

Sound SoundBank::Load(const engine::AudioClip& clip) {
    Sound sound;
    if (!Mixer().usable) return sound;
    auto file = FileOf(clip.name());
    if (!file) {
        int rate = 0, channels = 0;
        Uint16 format = 0;
        // The tone's samples are 16-bit integers in native byte order, so a device in another
        // format gets silence instead of noise.
        if (!Mixer().QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS) return sound;
        auto samples = MakeTone(clip.name(), clip.length(), rate, channels);
        const auto bytes = static_cast<Uint32>(samples.size() * sizeof(int16_t));
        // Taken from SDL's allocator because the mixer releases it with SDL's free.
        auto* buffer = static_cast<Uint8*>(Sdl().malloc(bytes));
        if (!buffer) return sound;
        std::memcpy(buffer, samples.data(), bytes);
        // Owned by the chunk: Mix_FreeChunk frees it.
        sound.chunk = Mixer().QuickLoad_RAW(buffer, bytes);
        // QuickLoad_RAW marks the buffer as the caller's; setting 1 hands it to the chunk. If no
        // chunk was made, the buffer is still ours to free.
        if (sound.chunk) sound.chunk->allocated = 1;
        else Sdl().free(buffer);
        sound.length = sound.chunk ? ChunkSeconds(sound.chunk) : 0;
        return sound;
    }
    if (IsModule(*file)) {
        sound.module = Mixer().LoadMUS(file->c_str());
        if (sound.module) sound.length = Mixer().MusicDuration(sound.module);
    } else {
        // The samples are converted to the device's format on loading, which is why ChunkSeconds
        // can measure them by the device's rate.
        sound.chunk = Mixer().LoadWAV(file->c_str());
        if (sound.chunk) sound.length = ChunkSeconds(sound.chunk);
    }
    if (sound.silent())
        Complain(fmt::format("clip \"{}\" cannot be played from {} ({}); it plays silence", clip.name(), *file,
                             std::filesystem::exists(*file) ? Sdl().GetError() : "no such file"));
    return sound;
}

}  // namespace app::audio

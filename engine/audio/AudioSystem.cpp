/*
 * Steps the sources that sound through each frame: BeginFrame moves them on and then drops the
 * silent ones, and EndFrame hands their voices to the output. Sources enter through Add when a
 * sound starts. One added after BeginFrame is first advanced a frame later, so a clip just started
 * is reported at position 0.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"

namespace engine {

ENGINE_REGISTER_SYSTEM(AudioSystem);

namespace {
constexpr const char* kClipTable = "audio/clips.json";
}  // namespace

std::map<std::string, float, std::less<>> AudioSystem::ReadClipTable() {
    std::map<std::string, float, std::less<>> table;
    auto text = Assets::ReadText(kClipTable);
    if (!text) return table;
    // With exceptions off, bad JSON comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::ErrorF("assets/{}: expected one JSON object mapping clip names to lengths in seconds", kClipTable);
        return table;
    }
    for (auto& [name, value] : doc.items()) {
        // The type test comes first because get<double>() throws on a string.
        if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0) {
            Log::ErrorF("assets/{}: clip \"{}\" needs a length in seconds (a number of at least 0)", kClipTable, name);
            continue;
        }
        table[name] = value.get<float>();
    }
    return table;
}

AudioSystem::AudioSystem() : EngineSystem(100) { AudioLog::Clear(); }

AudioSystem* AudioSystem::Current() {
    Engine* e = Engine::Current();
    return e ? e->System<AudioSystem>() : nullptr;
}

const std::map<std::string, float, std::less<>>& AudioSystem::ClipTable() {
    // An empty table is kept as well, so a missing file is not looked for again.
    if (!table_) table_ = ReadClipTable();
    return *table_;
}

void AudioSystem::Add(AudioSource* source) {
    auto same = [&](const Ref<AudioSource>& r) { return r.tryGet() == source; };
    if (std::find_if(sounding_.begin(), sounding_.end(), same) == sounding_.end()) sounding_.emplace_back(source);
}

void AudioSystem::BeginFrame() {
    const double delta = Engine::Get().time().unscaledDeltaTime;
    for (size_t i = 0; i < sounding_.size(); ++i)
        if (AudioSource* s = sounding_[i].tryGet()) s->Advance(delta);
    std::erase_if(sounding_, [](const Ref<AudioSource>& r) { return !r || !r->isSounding(); });
}

uint64_t AudioSystem::NextVoiceId() {
    AudioSystem* sys = Current();
    // Counts up before use, so ids start at 1 and 0 is left for no engine.
    return sys ? ++sys->lastVoice_ : 0;
}

std::vector<AudioVoice> AudioSystem::Voices() const {
    std::vector<AudioVoice> voices;
    for (const auto& r : sounding_)
        if (const AudioSource* s = r.tryGet()) s->AppendVoices(voices);
    return voices;
}

void AudioSystem::EndFrame() {
    // Called with an empty list too, which is how the output learns that the last voice ended. The
    // span is valid only during this call.
    if (output_) output_->Update(Voices());
}

}  // namespace engine

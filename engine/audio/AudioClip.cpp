/*
 * Looks up clips by name, adds clips at run time and reads clip fields from scenes. Registered
 * clips and the clip table both live in the running AudioSystem. Bad input to Register is logged
 * and ignored, while a bad scene field fails the load.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

std::optional<AudioClip> AudioClip::Find(std::string_view name) {
    AudioSystem* sys = AudioSystem::Current();
    if (!sys) {
        // Without a running engine there is no kept table, so it is read anew on each call, and
        // registered clips do not exist.
        auto table = AudioSystem::ReadClipTable();
        auto it = table.find(name);
        return it == table.end() ? std::nullopt : std::optional<AudioClip>(AudioClip(it->first, it->second));
    }
    // Registered clips are searched first, so one registered as "click" hides the table's "click".
    if (auto it = sys->registeredClips.find(name); it != sys->registeredClips.end()) return AudioClip(it->first, it->second);
    const auto& table = sys->ClipTable();
    if (auto it = table.find(name); it != table.end()) return AudioClip(it->first, it->second);
    return std::nullopt;
}

void AudioClip::Register(std::string name, float length) {
    AudioSystem* sys = AudioSystem::Current();
    if (!sys || name.empty() || !std::isfinite(length) || length < 0) {
        Log::ErrorF("AudioClip::Register(\"{}\", {}): needs a running engine, a name and a length of at least 0", name, length);
        return;
    }
    sys->registeredClips[std::move(name)] = length;
}

void FieldCodec<AudioClip>::Read(AudioClip& f, const SceneValue& v, LoadContext& ctx) {
    if (v.IsNull()) {
        f = AudioClip();
        return;
    }
    if (v.IsString()) {
        auto clip = AudioClip::Find(v.AsString());
        if (!clip) ctx.Fail("unknown audio clip \"" + v.AsString() + "\" (not in assets/audio/clips.json)");
        f = *clip;
        return;
    }
    if (!v.IsObject()) ctx.Fail("expected a clip name or { \"name\": ..., \"length\": seconds }, found " + v.KindName());
    auto name = v.Get("name");
    auto length = v.Get("length");
    // Unknown keys are reported before missing ones, so a misspelt "lenght" is named as such
    // instead of showing up as a missing length.
    for (const auto& key : v.Keys())
        if (key != "name" && key != "length") ctx.Fail("unknown key \"" + key + "\" of a clip (known: name, length)");
    if (!name || !name->IsString() || name->AsString().empty()) ctx.Fail("a clip needs a \"name\"");
    if (!length || !length->IsNumber() || !std::isfinite(length->AsNumber()) || length->AsNumber() < 0)
        ctx.Fail("a clip needs a \"length\" in seconds, at least 0");
    // An inline clip stands for itself: it is neither looked up in the table nor added to it, so
    // its length may differ from that of a table clip with the same name.
    f = AudioClip(name->AsString(), static_cast<float>(length->AsNumber()));
}

}  // namespace engine

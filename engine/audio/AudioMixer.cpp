/*
 * Reads mixers from JSON, shares them by name and turns their decibel parameters into a gain for
 * each group. A group finds its volume by name: "volumes" leads from the group to a parameter,
 * whose current value SetFloat changes. LoadShared goes through the running AudioSystem's cache
 * and registered texts before the asset file, and the field codecs at the end use it for names.
 * The mixer owns its groups, and the group pointers handed out share ownership of the whole mixer.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"

namespace engine {

// --- parameters ---

AudioMixer::Parameter* AudioMixer::Find(std::string_view parameter) {
    for (auto& p : parameters_)
        if (p.name == parameter) return &p;
    return nullptr;
}

const AudioMixer::Parameter* AudioMixer::Find(std::string_view parameter) const {
    for (const auto& p : parameters_)
        if (p.name == parameter) return &p;
    return nullptr;
}

// An unknown parameter or a value that is not finite answers false and leaves the mixer as it was.
bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    Parameter* p = Find(parameter);
    if (!p || !std::isfinite(decibels)) return false;
    p->value = decibels;
    return true;
}

// On false the caller's variable is left untouched, so it must have been set beforehand if it is
// read anyway.
bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    const Parameter* p = Find(parameter);
    if (!p) return false;
    decibels = p->value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    Parameter* p = Find(parameter);
    if (!p) return false;
    // Goes back to the default read from the document, not to 0 dB.
    p->value = p->defaultValue;
    return true;
}

std::vector<std::string> AudioMixer::exposedParameters() const {
    std::vector<std::string> out;
    for (const auto& p : parameters_) out.push_back(p.name);
    return out;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // Values of -80 dB and below are silent. The negated comparison also turns NaN into 0. Above
    // that, -20 dB gives 0.1, and anything over 0 dB is held at 1.
    if (!(decibels > -80.0f)) return 0;
    return std::min(1.0f, std::pow(10.0f, decibels / 20.0f));
}

// The first group acts as the master: its decibels are added to those of every other group, which
// multiplies the gains. With the first at -6 and this one at -14 the sum is -20 dB, a gain of 0.1.
// The first group itself is counted once, and a group without a volume parameter adds 0.
float AudioMixer::GroupDecibels(const AudioMixerGroup& group) const {
    auto volumeOf = [&](const std::string& name) {
        for (const auto& [g, parameter] : volumes_)
            if (g == name)
                if (const Parameter* p = Find(parameter)) return p->value;
        return 0.0f;
    };
    float dB = volumeOf(group.name());
    if (!groups_.empty() && groups_.front()->name() != group.name()) dB += volumeOf(groups_.front()->name());
    return dB;
}

// Worked out on each call, so a changed parameter shows at the next read. A group without a mixer
// plays at full level.
float AudioMixerGroup::level() const { return mixer_ ? AudioMixer::DecibelsToGain(mixer_->GroupDecibels(*this)) : 1.0f; }

// --- groups ---

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view groupName) {
    // The returned pointer shares ownership with the mixer but points at the group, so holding a
    // group keeps its mixer alive. This needs the mixer itself to be held by a shared_ptr, or
    // shared_from_this throws.
    for (auto& g : groups_)
        if (g->name() == groupName) return std::shared_ptr<AudioMixerGroup>(shared_from_this(), g.get());
    return nullptr;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view prefix) {
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    // An empty prefix matches every group, in the document's order, so the first result is then
    // the master.
    for (auto& g : groups_)
        if (g->name().compare(0, prefix.size(), prefix) == 0) out.emplace_back(shared_from_this(), g.get());
    return out;
}

// --- reading ---

std::shared_ptr<AudioMixer> AudioMixer::Read(const SceneValue& v, LoadContext& ctx, std::string fallbackName) {
    if (!v.IsObject()) ctx.Fail("expected a mixer object, found " + v.KindName());
    auto m = std::make_shared<AudioMixer>();
    m->name_ = std::move(fallbackName);
    std::string field = ctx.fieldName;
    // Each key's place is built from the saved field name, not from the last one, so paths do not
    // pile up: under "mixer" it reads "mixer.groups", then "mixer.volumes".
    auto at = [&](const std::string& key) { ctx.fieldName = field.empty() ? key : field + "." + key; };
    for (const auto& key : v.Keys()) {
        if (key == "comment") continue;
        SceneValue value = *v.Get(key);
        at(key);
        if (key == "name") {
            if (!value.IsString() || value.AsString().empty()) ctx.Fail("expected a name");
            m->name_ = value.AsString();
        } else if (key == "groups") {
            if (!value.IsArray()) ctx.Fail("expected an array of group names");
            for (size_t i = 0; i < value.Size(); ++i) {
                SceneValue g = value.At(i);
                if (!g.IsString() || g.AsString().empty()) ctx.Fail("a group is a name");
                for (const auto& known : m->groups_)
                    if (known->name() == g.AsString()) ctx.Fail("a second group \"" + g.AsString() + "\"");
                m->groups_.push_back(std::make_unique<AudioMixerGroup>(m.get(), g.AsString()));
            }
        } else if (key == "parameters") {
            if (!value.IsObject()) ctx.Fail("expected an object of parameter names and their defaults in dB");
            for (const auto& name : value.Keys()) {
                SceneValue d = *value.Get(name);
                if (!d.IsNumber() || !std::isfinite(d.AsNumber())) ctx.Fail("parameter \"" + name + "\" needs a default in dB");
                float dB = static_cast<float>(d.AsNumber());
                // The current value starts equal to the default.
                m->parameters_.push_back(Parameter{name, dB, dB});
            }
        } else if (key == "volumes") {
            if (!value.IsObject()) ctx.Fail("expected an object of group names and the parameters of their volumes");
            for (const auto& group : value.Keys()) {
                SceneValue p = *value.Get(group);
                if (!p.IsString()) ctx.Fail("the volume of group \"" + group + "\" is a parameter's name");
                // Names are stored unchecked here, because "volumes" may come before "groups" or
                // "parameters" in the document.
                m->volumes_.emplace_back(group, p.AsString());
            }
        } else {
            ctx.Fail("unknown key \"" + key + "\" of a mixer (known: name, groups, parameters, volumes)");
        }
    }
    ctx.fieldName = field;
    // Every mixer that is read has at least one group, which the master lookup and the group
    // codec's front() rely on. It comes before the check of the volumes, so a document without
    // groups may still give "Master" a volume.
    if (m->groups_.empty()) m->groups_.push_back(std::make_unique<AudioMixerGroup>(m.get(), "Master"));
    for (const auto& [group, parameter] : m->volumes_) {
        if (!m->FindGroup(group)) ctx.Fail("\"volumes\" names no group of the mixer: \"" + group + "\"");
        if (!m->Find(parameter)) ctx.Fail("\"volumes\" names no parameter of the mixer: \"" + parameter + "\"");
    }
    return m;
}

std::shared_ptr<AudioMixer> AudioMixer::LoadShared(std::string_view name) {
    if (name.empty()) throw SceneLoadError("a mixer needs a name");
    AudioSystem* sys = AudioSystem::Current();
    if (sys) {
        // Everyone who asks for a name during one engine run gets the same mixer, so a parameter
        // set through one holder is heard by all. Without an engine, each call builds a separate
        // mixer.
        if (auto it = sys->mixers.find(name); it != sys->mixers.end()) return it->second;
    }
    std::optional<std::string> text;
    if (sys) {
        if (auto it = sys->mixerTexts.find(name); it != sys->mixerTexts.end()) text = it->second;
    }
    std::string file = "audio/mixers/" + std::string(name) + ".json";
    if (!text) text = Assets::ReadText(file);
    if (!text) throw SceneLoadError("no audio mixer \"" + std::string(name) + "\" (assets/" + file + ")");
    LoadContext ctx;
    ctx.file = "audio mixer \"" + std::string(name) + "\"";
    // With exceptions turned off, a syntax error yields a discarded value, which is then reported
    // with the mixer's name.
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (doc.is_discarded()) ctx.Fail("not valid JSON");
    auto mixer = Read(SceneValue(&doc), ctx, std::string(name));
    // Stored after the whole document has been read, so one that fails leaves nothing in the cache
    // and is read again on the next request.
    if (sys) sys->mixers[std::string(name)] = mixer;
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::Load(std::string_view name) {
    try {
        return LoadShared(name);
    } catch (const SceneLoadError& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

void AudioMixer::RegisterText(std::string name, std::string jsonText) {
    AudioSystem* sys = AudioSystem::Current();
    if (!sys) {
        Log::ErrorF("AudioMixer::RegisterText(\"{}\"): no engine is running", name);
        return;
    }
    // The cached mixer is dropped so that the next load uses the new text; those who already hold
    // the old one keep it. The erase must come before the name is moved from. The text is not
    // parsed here, so its errors show at the next load.
    sys->mixers.erase(name);
    sys->mixerTexts[std::move(name)] = std::move(jsonText);
}

// --- fields ---

namespace {

// A name gives the shared mixer, while an object written in place gives a new one that is not
// cached. Load errors are raised again through the context, so that they name the field that
// asked.
std::shared_ptr<AudioMixer> ReadMixer(const SceneValue& v, LoadContext& ctx) {
    if (v.IsString()) {
        try {
            return AudioMixer::LoadShared(v.AsString());
        } catch (const SceneLoadError& e) {
            ctx.Fail(e.what());
        }
    }
    if (!v.IsObject()) ctx.Fail("expected a mixer's name or a mixer object, found " + v.KindName());
    return AudioMixer::Read(v, ctx);
}

}  // namespace

void FieldCodec<std::shared_ptr<AudioMixer>>::Read(std::shared_ptr<AudioMixer>& f, const SceneValue& v, LoadContext& ctx) {
    if (v.IsNull()) f = nullptr;
    else f = ReadMixer(v, ctx);
}

void FieldCodec<std::shared_ptr<AudioMixerGroup>>::Read(std::shared_ptr<AudioMixerGroup>& f, const SceneValue& v,
                                                        LoadContext& ctx) {
    if (v.IsNull()) {
        f = nullptr;
        return;
    }
    std::shared_ptr<AudioMixer> mixer;
    std::string group;
    if (v.IsString()) {
        std::string path = v.AsString();
        // The first slash splits the path: "Main/Music" is group "Music" of mixer "Main", and
        // "A/B/C" is group "B/C" of "A". Without a slash the whole string is the mixer's name and
        // the group stays empty.
        auto slash = path.find('/');
        try {
            mixer = AudioMixer::LoadShared(path.substr(0, slash));
        } catch (const SceneLoadError& e) {
            ctx.Fail(e.what());
        }
        if (slash != std::string::npos) group = path.substr(slash + 1);
    } else if (v.IsObject()) {
        for (const auto& key : v.Keys())
            if (key != "mixer" && key != "group") ctx.Fail("unknown key \"" + key + "\" of a mixer group (known: mixer, group)");
        auto m = v.Get("mixer");
        if (!m) ctx.Fail("a mixer group needs its \"mixer\"");
        mixer = ReadMixer(*m, ctx);
        if (auto g = v.Get("group")) {
            if (!g->IsString()) ctx.Fail("\"group\" is a group's name");
            group = g->AsString();
        }
    } else {
        ctx.Fail("expected \"Mixer/Group\" or { \"mixer\": ..., \"group\": ... }, found " + v.KindName());
    }
    // No group named, as in "Main" or "Main/", means the mixer's first group. A name must match
    // exactly, otherwise the load fails.
    f = group.empty() ? mixer->FindMatchingGroups("").front() : mixer->FindGroup(group);
    if (!f) ctx.Fail("mixer \"" + mixer->name() + "\" has no group \"" + group + "\"");
}

}  // namespace engine

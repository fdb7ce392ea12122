#pragma once
// A mixer asset: output groups and exposed parameters in decibels. Described in
// assets/audio/mixers/<name>.json, or inline in a scene field:
//
//   { "name": "Master", "groups": ["Master", "Music", "Sound"],
//     "parameters": { "musicvol": 0, "soundvol": 0 },
//     "volumes": { "Music": "musicvol", "Sound": "soundvol" } }
//
// "groups" defaults to ["Master"]; each parameter maps to its default in dB; "volumes" names
// the parameter that sets a group's volume (the first group is the one all others mix into,
// so its volume adds to theirs). A mixer of a file is one shared object for the whole engine
// run, so every scene sees the same values. Headless nothing is heard: the values are kept
// and read back, and give the level of what an output would hear.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer* mixer, std::string name) : mixer_(mixer), name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    AudioMixer* audioMixer() const { return mixer_; }
    // The linear gain (0..1) of what plays through this group, by the mixer's parameters now.
    float level() const;

private:
    AudioMixer* mixer_;
    std::string name_;
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    const std::string& name() const { return name_; }

    // False, changing nothing, when no exposed parameter has the name or the value is not finite.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;
    // Back to the parameter's default.
    bool ClearFloat(std::string_view parameter);
    std::vector<std::string> exposedParameters() const;
    // The decibels a group's volume parameter gives it, with the first group's for the others.
    float GroupDecibels(const AudioMixerGroup& group) const;
    // Decibels as a linear gain; -80 dB, the bottom of a volume fader, and below are silence.
    static float DecibelsToGain(float decibels);

    // A group by name; the handle keeps the mixer alive. Null when absent.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view groupName);
    // Groups whose name starts with `prefix` ("" gives all), in file order.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view prefix);

    // Reads a mixer document; fails through `ctx`.
    static std::shared_ptr<AudioMixer> Read(const SceneValue& v, LoadContext& ctx, std::string fallbackName = {});
    // The shared mixer of that name (a registered text, else assets/audio/mixers/<name>.json);
    // throws SceneLoadError when it is missing or malformed.
    static std::shared_ptr<AudioMixer> LoadShared(std::string_view name);
    // As LoadShared, but logs the error and answers null.
    static std::shared_ptr<AudioMixer> Load(std::string_view name);
    // Serves `jsonText` for `name` in place of the file, for this engine run.
    static void RegisterText(std::string name, std::string jsonText);

private:
    struct Parameter {
        std::string name;
        float defaultValue = 0;
        float value = 0;
    };
    Parameter* Find(std::string_view parameter);
    const Parameter* Find(std::string_view parameter) const;

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<Parameter> parameters_;
    // Group name, and the parameter that sets its volume.
    std::vector<std::pair<std::string, std::string>> volumes_;
};

// A mixer field: a shared mixer's name, an inline mixer object, or null.
template <>
struct FieldCodec<std::shared_ptr<AudioMixer>> {
    static void Read(std::shared_ptr<AudioMixer>& f, const SceneValue& v, LoadContext& ctx);
    static void Remap(std::shared_ptr<AudioMixer>&, const CloneMap&) {}
};

// A group field: "Mixer/Group" of a shared mixer ("Mixer" alone: its first group), or
// { "mixer": <name or inline mixer>, "group": "Music" }, or null.
template <>
struct FieldCodec<std::shared_ptr<AudioMixerGroup>> {
    static void Read(std::shared_ptr<AudioMixerGroup>& f, const SceneValue& v, LoadContext& ctx);
    static void Remap(std::shared_ptr<AudioMixerGroup>&, const CloneMap&) {}
};

}  // namespace engine

#pragma once
// A sound, as far as a game without sound output needs one: its name and its length. Clips
// come from the clip table assets/audio/clips.json ({ "click": 0.25, "music1_10": 95.5 }),
// or are written inline in a scene field as { "name": "click", "length": 0.25 }; a scene
// field naming a clip the table lacks is a load error.
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/FieldCodec.h"

namespace engine {

class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds

    // A clip with no name is no clip.
    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const AudioClip&) const = default;

    // The clip of the table (or registered in this engine run) by name; nullopt when unknown.
    static std::optional<AudioClip> Find(std::string_view name);
    // Adds or replaces a clip for this engine run, before the table.
    static void Register(std::string name, float length);

private:
    std::string name_;
    float length_ = 0;
};

// A clip field: a name from the clip table, { "name", "length" }, or null for none.
template <>
struct FieldCodec<AudioClip> {
    static void Read(AudioClip& f, const SceneValue& v, LoadContext& ctx);
    static void Remap(AudioClip&, const CloneMap&) {}
};

}  // namespace engine

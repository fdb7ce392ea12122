#pragma once
// The legacy clip player: a list of clips played one at a time by name, on game time, with
// their events and curves. Without a controller, states or blending.
//
//   { "type": "Animation", "clip": "swipe", "playAutomatically": true,
//     "clips": [ { "name": "swipe", "length": 1.5, "loop": true, "events": [ ... ] } ] }
//
// Enabling plays the default clip when `playAutomatically` is set and nothing plays yet;
// disabling holds the pose and the playing clip where they are.
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayhead.h"
#include "engine/animation/ClipPose.h"
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

class Animation : public Behaviour {
public:
    // The default clip; null when `clip` names none of the clips.
    const AnimationClip* clip() const { return GetClip(defaultClip_); }
    void setClip(std::string_view clipName) { defaultClip_ = std::string(clipName); }
    bool playAutomatically() const { return playAutomatically_; }
    void setPlayAutomatically(bool value) { playAutomatically_ = value; }

    const std::vector<AnimationClip>& clips() const { return clips_; }
    const AnimationClip* GetClip(std::string_view clipName) const;
    int GetClipCount() const { return static_cast<int>(clips_.size()); }
    // Adds a clip, or replaces the one of the same name.
    void AddClip(AnimationClip clip);

    // Plays the default clip, or the named one; a clip already playing goes on from where it
    // is. False (logged) when there is no such clip.
    bool Play();
    bool Play(std::string_view clipName);
    void Stop();
    bool isPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view clipName) const;

    void Awake() override;
    void OnEnable() override;

    // One update; the animator system calls it with the frame's game-time delta.
    void Tick(float deltaTime);

    static void Describe(TypeBuilder<Animation>& t);

private:
    int IndexOf(std::string_view clipName) const;

    std::vector<AnimationClip> clips_;
    std::string defaultClip_;
    bool playAutomatically_ = true;

    int playing_ = -1;
    int generation_ = 0;
    ClipPlayhead head_;
    ClipPose pose_;
};

}  // namespace engine

/*
 * Plays one clip at a time out of a list, sending its events and writing its curves to the game
 * object. playing_ indexes clips_, with -1 for nothing, and head_ points into that same vector, so
 * a change to the list has to reseat it. Play and OnEnable register with the AnimatorSystem, and
 * Tick then moves the head, sends events and applies the pose. Starting or stopping a clip raises
 * generation_, which tells a running Tick that an event handler changed the playback.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Animation);

void Animation::Describe(TypeBuilder<Animation>& t) {
    t.Field("clips", &Animation::clips_).Field("clip", &Animation::defaultClip_).Field("playAutomatically", &Animation::playAutomatically_);
    t.Call("Play", [](Animation& a, const MethodArg& arg) {
        if (arg.s.empty()) a.Play();
        else a.Play(arg.s);
    });
    t.Method("Stop", &Animation::Stop);
}

int Animation::IndexOf(std::string_view clipName) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == clipName) return static_cast<int>(i);
    return -1;
}

const AnimationClip* Animation::GetClip(std::string_view clipName) const {
    int i = IndexOf(clipName);
    return i < 0 ? nullptr : &clips_[static_cast<size_t>(i)];
}

void Animation::AddClip(AnimationClip clip) {
    // Replacing in place or appending leaves the existing indices as they were, so playing_ stays
    // valid; only addresses can change.
    int i = IndexOf(clip.name);
    if (i >= 0) {
        clips_[static_cast<size_t>(i)] = std::move(clip);
    } else {
        clips_.push_back(std::move(clip));
    }
    // The playing clip may have moved in memory.
    if (playing_ >= 0) head_.Reseat(&clips_[static_cast<size_t>(playing_)]);
}

bool Animation::Play() {
    if (defaultClip_.empty()) {
        Log::WarningF("Animation on '{}' has no default clip to play", name());
        return false;
    }
    return Play(defaultClip_);
}

bool Animation::Play(std::string_view clipName) {
    int i = IndexOf(clipName);
    if (i < 0) {
        Log::WarningF("Animation on '{}': no clip \"{}\"", name(), clipName);
        return false;
    }
    // Returning before generation_ changes lets a handler ask for the clip already playing without
    // cutting short the Tick that called it.
    if (i == playing_) return true;
    ++generation_;
    playing_ = i;
    head_.Start(&clips_[static_cast<size_t>(i)], 0);
    if (auto* sys = AnimatorSystem::Current(); sys && isActiveAndEnabled()) sys->Add(this);
    return true;
}

void Animation::Stop() {
    ++generation_;
    playing_ = -1;
}

bool Animation::IsPlaying(std::string_view clipName) const {
    return playing_ >= 0 && clips_[static_cast<size_t>(playing_)].name == clipName;
}

void Animation::Awake() {
    if (!defaultClip_.empty() && IndexOf(defaultClip_) < 0)
        Log::ErrorF("Animation on '{}': the default clip \"{}\" is not among its clips", name(), defaultClip_);
}

void Animation::OnEnable() {
    if (auto* sys = AnimatorSystem::Current()) sys->Add(this);
    // Testing clip() first spares Play's warning when the default is empty or names no clip.
    if (playAutomatically_ && playing_ < 0 && clip()) Play();
}

void Animation::Tick(float deltaTime) {
    if (playing_ < 0) return;
    // A handler may destroy this component, so the callback tests self before it reads a member,
    // and a false answer makes Tick return at once.
    Ref<Animation> self(this);
    const int generation = generation_;
    GameObject* go = gameObject();
    bool here = head_.Advance(deltaTime, [&](const AnimationEvent& e) {
        e.Send(*go);
        return self && self->isActiveAndEnabled() && self->generation_ == generation;
    });
    if (!here) return;
    const AnimationClip& c = clips_[static_cast<size_t>(playing_)];
    pose_.Clear();
    pose_.Sample(c, head_.time());
    if (!pose_.empty()) pose_.Apply(*go);
    // The end is noted last, after the pose is applied, so a clip that runs out leaves the object
    // on its final values.
    if (self && head_.finished() && generation_ == generation) playing_ = -1;
}

}  // namespace engine

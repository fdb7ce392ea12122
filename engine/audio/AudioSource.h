#pragma once
// A sound source. Headless there is no output: the source keeps the state a sound device
// would report, on the real clock (the time scale does not hold sounds), and records what it
// was asked to play in the AudioLog.
//
// `isPlaying` reports the source's own clip, started by Play: it turns false when a clip that
// does not loop reaches its end (its length over |pitch|), on Stop, on Pause, and when the
// source is disabled. PlayOneShot sounds play beside it and leave `isPlaying` alone;
// `oneShotsPlaying` counts them, and Stop, Pause and disabling act on them too. A muted
// source still plays. Playing a disabled source logs a warning and does nothing.
// `playOnAwake` plays the clip each time the source is enabled.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    const AudioClip& clip() const { return clip_; }
    // A different clip stops what the source plays.
    void setClip(AudioClip clip);

    // From the start of the clip; nothing without a clip.
    void Play();
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();

    bool isPlaying() const { return playing_ && !paused_; }
    int oneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }

    bool loop() const { return loop_; }
    void setLoop(bool value) { loop_ = value; }
    float volume() const { return volume_; }
    void setVolume(float value);  // held within 0..1
    float pitch() const { return pitch_; }
    void setPitch(float value);   // held within -3..3; its size is the playback rate
    bool mute() const { return mute_; }
    void setMute(bool value) { mute_ = value; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool value) { playOnAwake_ = value; }
    // Seconds into the clip; setting it moves the play position (within 0..length).
    float time() const { return static_cast<float>(time_); }
    void setTime(float seconds);
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return output_; }
    void setOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { output_ = std::move(group); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // For the audio system: moves every sound on by `seconds` of real time.
    void Advance(double seconds);
    bool isSounding() const { return !paused_ && (playing_ || !oneShots_.empty()); }
    // For the audio system: appends what the source sounds now (nothing while paused).
    void AppendVoices(std::vector<AudioVoice>& out) const;

    static void Describe(TypeBuilder<AudioSource>& t);

private:
    struct OneShot {
        AudioClip clip;
        double remaining;
        float volumeScale;
        uint64_t voice;
    };
    float Gain(float volume) const;
    bool CanPlay(const char* what);
    void Record(AudioLogEntry::Kind kind, const AudioClip& clip, float volume) const;
    void Listen();
    void Silence();

    // Scene fields.
    AudioClip clip_;
    bool playOnAwake_ = true;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    bool mute_ = false;
    std::shared_ptr<AudioMixerGroup> output_;

    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    uint64_t voice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine

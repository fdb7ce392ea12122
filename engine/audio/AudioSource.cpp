/*
 * Turns play, pause and stop calls into state that the audio system steps each frame. A call that
 * starts a sound draws a voice id, writes a log entry and lists the source with the system; after
 * that Advance moves the positions and AppendVoices reports what sounds. The system drops a source
 * that has stopped sounding, so code that makes a silent one sound again must call Listen.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource);

namespace {
// A position this close to the end counts as the end, so float drift cannot add a frame.
constexpr double kEps = 1e-6;
}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip_)
        .Field("playOnAwake", &AudioSource::playOnAwake_)
        .Field("loop", &AudioSource::loop_)
        .Field("volume", &AudioSource::volume_)
        .Field("pitch", &AudioSource::pitch_)
        .Field("mute", &AudioSource::mute_)
        .Field("outputAudioMixerGroup", &AudioSource::output_);
    t.Method("Play", &AudioSource::Play).Method("Stop", &AudioSource::Stop);
    t.Method("Pause", &AudioSource::Pause).Method("UnPause", &AudioSource::UnPause);
}

void AudioSource::Awake() {
    // Scene values arrive without the setters' limits.
    setVolume(volume_);
    setPitch(pitch_);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

// Goes past Stop, so disabling leaves no Stop entry in the log.
void AudioSource::OnDisable() { Silence(); }

void AudioSource::setClip(AudioClip clip) {
    if (clip == clip_) return;
    Silence();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float value) { volume_ = std::isfinite(value) ? Mathf::Clamp01(value) : 1.0f; }
void AudioSource::setPitch(float value) { pitch_ = std::isfinite(value) ? Mathf::Clamp(value, -3.0f, 3.0f) : 1.0f; }

void AudioSource::setTime(float seconds) {
    if (!std::isfinite(seconds)) return;
    time_ = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(clip_.length()));
}

bool AudioSource::CanPlay(const char* what) {
    if (isActiveAndEnabled()) return true;
    Log::WarningF("AudioSource on '{}': {} on a disabled audio source does nothing", name(), what);
    return false;
}

void AudioSource::Listen() {
    if (auto* sys = AudioSystem::Current()) sys->Add(this);
}

void AudioSource::Record(AudioLogEntry::Kind kind, const AudioClip& clip, float volume) const {
    AudioLogEntry e;
    e.kind = kind;
    e.clip = clip.name();
    e.source = gameObject() ? gameObject()->name() : std::string();
    if (Engine* engine = Engine::Current()) e.time = engine->time().realtime;
    e.volume = volume;
    e.loop = kind == AudioLogEntry::Kind::PlayOneShot ? false : loop_;
    e.mute = mute_;
    AudioLog::Record(std::move(e));
}

void AudioSource::Play() {
    if (!CanPlay("Play") || !clip_) return;
    playing_ = true;
    // One flag pauses the clip and the one-shots together, so Play also releases paused one-shots.
    paused_ = false;
    time_ = 0;
    voice_ = AudioSystem::NextVoiceId();
    Record(AudioLogEntry::Kind::Play, clip_, volume_);
    Listen();
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!CanPlay("PlayOneShot") || !clip) return;
    // There is no upper limit here: volume 0.5 with scale 3 is logged as 1.5, and Gain later cuts
    // it to 1.
    const float scale = std::max(0.0f, volumeScale);
    oneShots_.push_back(OneShot{clip, clip.length(), scale, AudioSystem::NextVoiceId()});
    Record(AudioLogEntry::Kind::PlayOneShot, clip, volume_ * scale);
    Listen();
}

void AudioSource::Stop() {
    if (!playing_ && oneShots_.empty()) return;
    Record(AudioLogEntry::Kind::Stop, clip_, volume_);
    Silence();
}

void AudioSource::Silence() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (paused_ || (!playing_ && oneShots_.empty())) return;
    paused_ = true;
    Record(AudioLogEntry::Kind::Pause, clip_, volume_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    Record(AudioLogEntry::Kind::UnPause, clip_, volume_);
    // A paused source does not count as sounding and leaves the system's list at the next
    // BeginFrame, so it has to be listed again.
    Listen();
}

void AudioSource::Advance(double seconds) {
    if (paused_) return;
    // Steps are in clip seconds and run forward whatever the sign: at pitch -2 a 3 s clip reaches
    // its end after 1.5 s, and at pitch 0 it stays where it is.
    const double step = seconds * std::fabs(pitch_);
    if (playing_) {
        const double length = clip_.length();
        time_ += step;
        if (time_ >= length - kEps) {
            // A looping clip of length 0 ends too, which keeps fmod from dividing by zero.
            if (loop_ && length > 0) {
                // Keeps the overshoot: with length 2, a time of 2.4 goes on at 0.4.
                time_ = std::fmod(time_, length);
                // Just short of the end fmod returns time_ unchanged, so that case wraps to 0
                // here.
                if (time_ >= length - kEps) time_ = 0;
            } else {
                playing_ = false;
                time_ = 0;
            }
        }
    }
    for (auto& s : oneShots_) s.remaining -= step;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.remaining <= kEps; });
}

// The group level is read on each call, so mixer changes reach sounds already playing.
float AudioSource::Gain(float volume) const {
    if (mute_) return 0;
    return std::clamp(volume, 0.0f, 1.0f) * (output_ ? output_->level() : 1.0f);
}

void AudioSource::AppendVoices(std::vector<AudioVoice>& out) const {
    if (paused_ || !isActiveAndEnabled()) return;
    if (playing_) out.push_back(AudioVoice{voice_, clip_, loop_, time_, Gain(volume_)});
    // A one-shot stores what is left of it, so a 3 s clip with 1.2 s left is at 1.8 s.
    for (const auto& s : oneShots_)
        out.push_back(AudioVoice{s.voice, s.clip, false, s.clip.length() - s.remaining, Gain(volume_ * s.volumeScale)});
}

}  // namespace engine

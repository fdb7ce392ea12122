/*
 * Plays one pretend ad at a time by scheduling two main-thread answers, the start with no delay
 * and the end after the ad's length. The playing flag goes up at the request and comes down with
 * the end, and both answers check a generation number so that a reset cancels them.
 */
#include "platform/AudioAdSdk.h"

#include <utility>

#include "platform/SdkAnswer.h"

namespace platform {
namespace {

struct AudioAdSdkState {
    bool fill = false;
    double length = AudioAdSdk::DefaultLengthSeconds;
    int requests = 0;
    bool playing = false;
    int generation = 0;  // a reset drops the answers of earlier ads
};

AudioAdSdkState& audioAdSdkState() {
    static AudioAdSdkState s;
    return s;
}

}  // namespace

void AudioAdSdk::PlayAd(std::function<void()> onStarted, std::function<void()> onCompleted) {
    AudioAdSdkState& s = audioAdSdkState();
    ++s.requests;
    // The request is already counted here. Without fill, or while another ad plays, neither
    // callback is ever called.
    if (!s.fill || s.playing) return;
    s.playing = true;
    int generation = s.generation;
    SdkAnswer::Deliver({AnswerMode::MainThreadLater, 0}, [generation, onStarted = std::move(onStarted)] {
        if (audioAdSdkState().generation == generation && onStarted) onStarted();
    });
    SdkAnswer::Deliver({AnswerMode::MainThreadLater, s.length}, [generation, onCompleted = std::move(onCompleted)] {
        if (audioAdSdkState().generation != generation) return;
        // Cleared before the callback, so onCompleted can ask for the next ad straight away.
        audioAdSdkState().playing = false;
        if (onCompleted) onCompleted();
    });
}

bool AudioAdSdk::IsPlaying() { return audioAdSdkState().playing; }
void AudioAdSdk::SetFill(bool fill) { audioAdSdkState().fill = fill; }
void AudioAdSdk::SetLengthSeconds(double seconds) { audioAdSdkState().length = seconds; }
int AudioAdSdk::Requests() { return audioAdSdkState().requests; }

void AudioAdSdk::ResetForTests() {
    // Carried over the reset: an ad begun in generation 0 finds 1 afterwards and stays silent.
    // Starting again from 0 would let its late end stop a newer ad.
    int generation = audioAdSdkState().generation + 1;
    audioAdSdkState() = AudioAdSdkState{};
    audioAdSdkState().generation = generation;
}

}  // namespace platform

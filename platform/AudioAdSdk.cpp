#include "platform/AudioAdSdk.h"

#include <utility>

#include "platform/SdkAnswer.h"

namespace platform {
namespace {

struct State {
    bool fill = false;
    double length = AudioAdSdk::DefaultLengthSeconds;
    int requests = 0;
    bool playing = false;
    int generation = 0;  // a reset drops the answers of earlier ads
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void AudioAdSdk::PlayAd(std::function<void()> onStarted, std::function<void()> onCompleted) {
    State& s = S();
    ++s.requests;
    if (!s.fill || s.playing) return;
    s.playing = true;
    int generation = s.generation;
    SdkAnswer::Deliver({AnswerMode::MainThreadLater, 0}, [generation, onStarted = std::move(onStarted)] {
        if (S().generation == generation && onStarted) onStarted();
    });
    SdkAnswer::Deliver({AnswerMode::MainThreadLater, s.length}, [generation, onCompleted = std::move(onCompleted)] {
        if (S().generation != generation) return;
        S().playing = false;
        if (onCompleted) onCompleted();
    });
}

bool AudioAdSdk::IsPlaying() { return S().playing; }
void AudioAdSdk::SetFill(bool fill) { S().fill = fill; }
void AudioAdSdk::SetLengthSeconds(double seconds) { S().length = seconds; }
int AudioAdSdk::Requests() { return S().requests; }

void AudioAdSdk::ResetForTests() {
    int generation = S().generation + 1;
    S() = State{};
    S().generation = generation;
}

}  // namespace platform

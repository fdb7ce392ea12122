#pragma once
// Stand-in for an audio-ad SDK: an ad asked for plays over the game's sound for its length
// when the SDK has one (no fill by default), reporting its start and its end on the main
// thread. Tests set the fill and the length and read the requests.
#include <functional>

namespace platform {

class AudioAdSdk {
public:
    static constexpr double DefaultLengthSeconds = 15;

    // Without fill nothing is reported.
    static void PlayAd(std::function<void()> onStarted, std::function<void()> onCompleted);
    static bool IsPlaying();

    // --- stand-in controls ---
    static void SetFill(bool fill);
    static void SetLengthSeconds(double seconds);
    static int Requests();
    static void ResetForTests();
};

}  // namespace platform

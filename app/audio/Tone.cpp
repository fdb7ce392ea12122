#include "app/audio/Tone.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace app::audio {
namespace {
constexpr double kToneSeconds = 0.12;
constexpr double kPeak = 0.3 * 32767;
// A major pentatonic scale from A4: any two of its notes sound well together.
constexpr double kNotes[] = {440.0, 493.88, 554.37, 659.26, 739.99, 880.0, 987.77, 1108.73};
}  // namespace

std::vector<int16_t> MakeTone(std::string_view clipName, double seconds, int rate, int channels) {
    const size_t frames = std::max<size_t>(1, static_cast<size_t>(std::llround(std::max(0.0, seconds) * rate)));
    std::vector<int16_t> samples(frames * static_cast<size_t>(channels), 0);
    const double note = kNotes[std::hash<std::string_view>{}(clipName) % std::size(kNotes)];
    const size_t toneFrames = std::min(frames, static_cast<size_t>(kToneSeconds * rate));
    for (size_t i = 0; i < toneFrames; ++i) {
        const double t = static_cast<double>(i) / rate;
        // A quick rise and a decay to nothing at the tone's end, so that it neither clicks in nor out.
        const double envelope = std::min(1.0, t / 0.005) * (1.0 - static_cast<double>(i) / toneFrames);
        const auto v = static_cast<int16_t>(kPeak * envelope * std::sin(2 * std::numbers::pi * note * t));
        for (int c = 0; c < channels; ++c) samples[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] = v;
    }
    return samples;
}

}  // namespace app::audio

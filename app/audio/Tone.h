#pragma once
// The sound of a clip that no recording fits: a short tone, its pitch chosen by the clip's
// name so that different clips sound apart, followed by silence to the clip's full length.
#include <cstdint>
#include <string_view>
#include <vector>

namespace app::audio {

// Interleaved signed 16-bit samples at `rate` frames a second on `channels` channels, lasting
// `seconds` (at least one frame).
std::vector<int16_t> MakeTone(std::string_view clipName, double seconds, int rate, int channels);

}  // namespace app::audio

#pragma once
// Checks of command-line values, so that a run that could never end or would read nonsense
// is refused at once with a clear message. CLI11's own Range lets NaN through.
#include <CLI/CLI.hpp>

namespace app {

// A finite number from `lo` to `hi`; the help shows the range.
CLI::Validator Within(double lo, double hi);
// A file that can be read: it exists and is no folder.
CLI::Validator ReadableFile();

// Where the back-end clients go: "loopback" (a loopback back end the program starts) or an
// http:// or https:// address with a host.
CLI::Validator BackendOption();

// A picture's or window's size as a share of the 1080 x 1920 screen. The float a value is kept
// in stands a little off its text (0.05 as 0.0500000007): the bounds hold for both.
inline constexpr double kMinScale = 0.05, kMaxScale = 4;
inline bool ScaleAllowed(float scale) {
    return scale >= static_cast<float>(kMinScale) && scale <= static_cast<float>(kMaxScale);
}

// The longest simulated time a run, a wait or a level may be given: an hour of play.
inline constexpr double kMaxRunSeconds = 3600;

}  // namespace app

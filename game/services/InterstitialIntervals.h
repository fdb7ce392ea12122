#pragma once
// The interval bands between two interstitials, as the remote key
// "interstitial_intervals_android" gives them: ascending reached-level thresholds and the
// seconds of each band (normally one entry more than the thresholds).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct InterstitialIntervals {
    std::vector<int> ChangingIntervalLevels;
    std::vector<int> InterstitialIntervalsInSecond;

    // None for an empty text or one that is not such a record.
    static std::optional<InterstitialIntervals> FromJson(std::string_view json);
    std::string ToJson() const;

    // The seconds of the band that `reachedLevel` falls in; none when that band has no entry
    // in the seconds list.
    std::optional<int> SecondsFor(int reachedLevel) const;
};

}  // namespace game

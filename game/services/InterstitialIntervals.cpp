/*
 * Parses the interval record from JSON, writes it back and finds the seconds for a reached level.
 */
#include "game/services/InterstitialIntervals.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace game {
namespace {

bool ReadInts(const nlohmann::json& j, const char* name, std::vector<int>& into) {
    auto it = j.find(name);
    // A missing or null list counts as empty, not as an error.
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_array()) return false;
    for (const auto& v : *it) {
        if (!v.is_number_integer()) return false;
        // Read as 64 bits first, so that 3000000000 is refused instead of being narrowed to a
        // wrong int.
        int64_t n = v.get<int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
        into.push_back(static_cast<int>(n));
    }
    return true;
}

}  // namespace

std::optional<InterstitialIntervals> InterstitialIntervals::FromJson(std::string_view json) {
    // With exceptions turned off, bad text gives a discarded value, tested next.
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    InterstitialIntervals r;
    if (!ReadInts(j, "ChangingIntervalLevels", r.ChangingIntervalLevels) ||
        !ReadInts(j, "InterstitialIntervalsInSecond", r.InterstitialIntervalsInSecond))
        return std::nullopt;
    return r;
}

std::string InterstitialIntervals::ToJson() const {
    nlohmann::ordered_json j;
    j["ChangingIntervalLevels"] = ChangingIntervalLevels;
    j["InterstitialIntervalsInSecond"] = InterstitialIntervalsInSecond;
    return j.dump();
}

// The first rule that applies: no thresholds; at or below the first; inside a band; above the
// last; otherwise the first band.
std::optional<int> InterstitialIntervals::SecondsFor(int r) const {
    // With levels {10, 20} and seconds {120, 90, 60}, level 10 gives 120, level 11 or 20 gives 90,
    // and level 21 gives 60.
    const auto& L = ChangingIntervalLevels;
    const auto& S = InterstitialIntervalsInSecond;
    auto at = [&S](size_t i) -> std::optional<int> { return i < S.size() ? std::optional(S[i]) : std::nullopt; };
    const size_t n = L.size();
    if (n == 0) return at(0);
    for (size_t i = 0; i + 1 < n; ++i) {
        if (r <= L[0]) return at(0);
        if (L[i] < r && r <= L[i + 1]) return at(i + 1);
    }
    // Takes the last entry, whatever its index: with seconds {120, 90}, level 21 gives 90.
    if (r > L[n - 1]) return S.empty() ? std::nullopt : std::optional(S.back());
    // A single threshold skips the loop, so a level at or below it ends here.
    return at(0);
}

}  // namespace game

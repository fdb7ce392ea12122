#pragma once
// The ranges the services keep the numbers of a request in, and the checked sums of the totals they
// keep: a number out of its range is refused with 400 naming the range, never wrapped.
#include <optional>
#include <string>

namespace loopback {

struct NumberRange {
  long long Lo, Hi;
  bool Holds(long long value) const { return value >= Lo && value <= Hi; }
  // "<name> must be from <Lo> to <Hi>"
  std::string Rule(const std::string& name) const;
};

// A score, and a total of scores: whole numbers that every JSON reader holds exactly.
inline constexpr NumberRange kScores{-9007199254740991LL, 9007199254740991LL};
inline constexpr NumberRange kRanks{1, 2147483647};        // a position in a ranking, from 1
inline constexpr NumberRange kListSizes{1, 1000};          // entries of one page or ranking
inline constexpr NumberRange kListCounts{0, 1000};         // entries asked for at random
inline constexpr NumberRange kPages{0, 1000000};           // a page's number, from 0
inline constexpr NumberRange kThresholds{0, 1000};         // neighbours on either side of a rank

// a + b, none when it leaves `range` (or 64 bits).
std::optional<long long> CheckedSum(long long a, long long b, NumberRange range);

}  // namespace loopback

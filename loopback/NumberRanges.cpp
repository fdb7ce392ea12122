#include "loopback/NumberRanges.h"

namespace loopback {

std::string NumberRange::Rule(const std::string& name) const {
  return name + " must be from " + std::to_string(Lo) + " to " + std::to_string(Hi);
}

std::optional<long long> CheckedSum(long long a, long long b, NumberRange range) {
  long long sum = 0;
  if (__builtin_add_overflow(a, b, &sum) || !range.Holds(sum)) return std::nullopt;
  return sum;
}

}  // namespace loopback

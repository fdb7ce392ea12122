#pragma once
// The wait before an ad load is tried again after `attempt` failed loads in a row: 2^attempt
// seconds, at least 2 s and at most 2^maxExponent s.
#include <algorithm>

namespace kit {

inline float RetryBackoffSeconds(int attempt, int maxExponent) { return static_cast<float>(1 << std::clamp(attempt, 1, maxExponent)); }

}  // namespace kit

#pragma once
// The one seedable source of every random draw in engine and game. Values are derived from
// the raw 64-bit output of the generator here, never through the standard distributions,
// whose results differ between library versions: a seed replays the same draws everywhere.
// Main thread only.
#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

#include "engine/math/Vector2.h"

namespace engine {

class Random {
public:
    static void InitState(uint64_t seed);
    static uint64_t seed();  // the seed of the current state (random at start-up)

    // [minInclusive, maxExclusive); answers minInclusive when maxExclusive <= minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // Between min and max, both included, in either order.
    static float Range(float min, float max);
    static float value();  // [0, 1], both included
    static Vector2 insideUnitCircle();

    static std::mt19937_64& Generator();

    // Fisher-Yates over Range: std::shuffle goes through a standard distribution.
    template <class RandomIt>
    static void Shuffle(RandomIt first, RandomIt last) {
        auto n = std::distance(first, last);
        for (decltype(n) i = n - 1; i > 0; --i) {
            auto j = static_cast<decltype(n)>(Below(static_cast<uint64_t>(i) + 1));
            if (j != i) std::iter_swap(first + i, first + j);
        }
    }
    template <class Container>
    static void Shuffle(Container& c) { Shuffle(std::begin(c), std::end(c)); }

    // Uniform in [0, bound); 0 when bound is 0.
    static uint64_t Below(uint64_t bound);
};

}  // namespace engine

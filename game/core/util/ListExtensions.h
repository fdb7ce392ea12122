#pragma once
// In-place shuffling of a list with the engine's shared generator, so a seeded run repeats.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/math/Random.h"

namespace game {

class ListExtensions {
public:
    // Fisher-Yates: for n from the count down to 2, swaps the item at n - 1 with one drawn
    // uniformly from 0 to n - 1. A list of 0 or 1 items draws nothing.
    template <class List>
    static void Shuffle(List& list) {
        auto first = std::begin(list);
        auto count = std::distance(first, std::end(list));
        for (auto n = count; n > 1; --n) {
            auto k = static_cast<decltype(n)>(engine::Random::Below(static_cast<uint64_t>(n)));
            std::iter_swap(first + k, first + (n - 1));
        }
    }
};

}  // namespace game

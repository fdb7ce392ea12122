#include "engine/math/Random.h"

#include <algorithm>

namespace engine {
namespace {

struct RandomState {
    uint64_t seed;
    std::mt19937_64 generator;
    RandomState() : seed(std::random_device{}() * 0x9E3779B97F4A7C15ULL ^ std::random_device{}()), generator(seed) {}
};

RandomState& randomState() {
    static RandomState s;
    return s;
}

// 24 random bits: every value is exact in a float.
float Unit24() {
    constexpr float maxValue = 16777215.0f;  // 2^24 - 1
    return static_cast<float>(Random::Generator()() >> 40) / maxValue;
}

}  // namespace

void Random::InitState(uint64_t seed) {
    auto& s = randomState();
    s.seed = seed;
    s.generator.seed(seed);
}

uint64_t Random::seed() { return randomState().seed; }

std::mt19937_64& Random::Generator() { return randomState().generator; }

// Rejects the draws of the incomplete last block, so every result is equally likely.
uint64_t Random::Below(uint64_t bound) {
    if (bound == 0) return 0;
    uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t r;
    do r = Generator()(); while (r >= limit);
    return r % bound;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Below(span)));
}

float Random::Range(float min, float max) {
    float r = min + (max - min) * Unit24();
    // Rounding may step a hair past the far end.
    return std::clamp(r, std::min(min, max), std::max(min, max));
}

float Random::value() { return Unit24(); }

Vector2 Random::insideUnitCircle() {
    for (;;) {
        float x = Unit24() * 2.0f - 1.0f;
        float y = Unit24() * 2.0f - 1.0f;
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

}  // namespace engine

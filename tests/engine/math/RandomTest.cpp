// Expected draws come from an independent MT19937-64 in python (checked against the
// standard's 10000th output, 9981545732273789042), with the same derivation as Random:
//   below(bound): draw r until r < 2^64 - 1 - (2^64 - 1) % bound; answer r % bound
//   Range(lo, hi) = lo + below(hi - lo); value() = (draw >> 40) / (2^24 - 1)
//   Shuffle: for i from n-1 down to 1: swap(v[i], v[below(i + 1)])
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <set>
#include <vector>

#include "engine/math/Random.h"

namespace engine {
namespace {

TEST(RandomTest, SeedReplaysKnownDraws) {
    Random::InitState(12345);
    EXPECT_EQ(Random::seed(), 12345u);
    std::vector<int> ints;
    for (int i = 0; i < 5; ++i) ints.push_back(Random::Range(0, 10));
    EXPECT_EQ(ints, (std::vector<int>{6, 1, 5, 4, 6}));
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), 1150777497);
    EXPECT_EQ(Random::value(), 480880.0f / 16777215.0f);
    EXPECT_EQ(Random::value(), 11558234.0f / 16777215.0f);

    Random::InitState(7);
    std::vector<int> order(8);
    std::iota(order.begin(), order.end(), 0);
    Random::Shuffle(order);
    EXPECT_EQ(order, (std::vector<int>{2, 3, 5, 6, 1, 0, 4, 7}));
}

TEST(RandomTest, IntRangeStaysInsideAndReachesEveryValue) {
    Random::InitState(1);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(-3, -2), -3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(RandomTest, FloatDrawsIncludeBothEnds) {
    Random::InitState(2);
    for (int i = 0; i < 5000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float r = Random::Range(0.1f, 0.3f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.3f);
        float reversed = Random::Range(5.0f, -5.0f);  // either order
        ASSERT_GE(reversed, -5.0f);
        ASSERT_LE(reversed, 5.0f);
        Vector2 p = Random::insideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
    }
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, ShuffleIsAPermutation) {
    Random::InitState(3);
    std::vector<int> v(50);
    std::iota(v.begin(), v.end(), 0);
    auto shuffled = v;
    Random::Shuffle(shuffled.begin(), shuffled.end());
    EXPECT_NE(shuffled, v);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, v);
    std::vector<int> empty;
    Random::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace engine

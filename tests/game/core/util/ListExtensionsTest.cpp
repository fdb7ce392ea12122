// Shuffling in place with the engine's shared generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "game/core/util/ListExtensions.h"

namespace game::testing {
namespace {

TEST(ListExtensions, ASeedRepeatsTheShuffleAndKeepsEveryItem) {
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
    engine::Random::InitState(99);
    ListExtensions::Shuffle(a);
    // Seeding again puts the shared generator back where it stood before the first shuffle;
    // without this the second would draw later values.
    engine::Random::InitState(99);
    ListExtensions::Shuffle(b);
    EXPECT_EQ(a, b);
    std::sort(b.begin(), b.end());
    EXPECT_EQ(b, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ListExtensions, ShortListsDrawNothing) {
    engine::Random::InitState(5);
    // This is a copy of the generator's state. A draw for a list with nothing to swap would shift
    // every later result of the same seed.
    auto before = engine::Random::Generator();
    std::vector<std::string> one{"only"}, none;
    ListExtensions::Shuffle(one);
    ListExtensions::Shuffle(none);
    EXPECT_EQ(one, std::vector<std::string>{"only"});
    EXPECT_TRUE(engine::Random::Generator() == before);
}

// Fisher-Yates gives each of the 3! orders equally often; an off-by-one in the draw does not.
TEST(ListExtensions, EveryOrderIsEquallyLikely) {
    // The fixed seed makes the counts repeatable. Each order is expected 1000 times, and 150 is
    // about five standard deviations.
    engine::Random::InitState(7);
    std::map<std::vector<char>, int> counts;
    const int runs = 6000;
    for (int i = 0; i < runs; ++i) {
        std::vector<char> v{'a', 'b', 'c'};
        ListExtensions::Shuffle(v);
        ++counts[v];
    }
    // A draw that leaves out an item's own place would reach just 2 of the 6 orders.
    ASSERT_EQ(counts.size(), 6u);
    for (auto& [order, n] : counts) EXPECT_NEAR(n, runs / 6, 150) << std::string(order.begin(), order.end());
}

}  // namespace
}  // namespace game::testing

// The record's sets and maps keep the order of addition, whatever their size.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "game/core/save/OrderedMap.h"
#include "game/core/save/OrderedSet.h"

namespace game {
namespace {

template <class C>
std::vector<typename C::const_iterator::value_type> Items(const C& c) {
    return {c.begin(), c.end()};
}

TEST(SaveOrderedSet, KeepsOrderAndMembershipAcrossItsIndexThreshold) {
    OrderedSet<int> set;
    std::vector<int> expected;
    for (int i = 40; i > 0; --i) {  // grows past the size at which the index starts
        EXPECT_TRUE(set.Add(i * 7 % 41));
        EXPECT_FALSE(set.Add(i * 7 % 41));
        expected.push_back(i * 7 % 41);
        ASSERT_EQ(Items(set), expected);
        for (int v : expected) ASSERT_TRUE(set.Contains(v)) << v;
        ASSERT_FALSE(set.Contains(0));
    }
    while (!expected.empty()) {  // and shrinks below it again
        int v = expected[expected.size() / 2];
        EXPECT_TRUE(set.Remove(v));
        EXPECT_FALSE(set.Remove(v));
        EXPECT_FALSE(set.Contains(v));
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(expected.size() / 2));
        ASSERT_EQ(Items(set), expected);
        for (int e : expected) ASSERT_TRUE(set.Contains(e)) << e;
    }
    EXPECT_TRUE(set.Add(3));
    EXPECT_TRUE(set.Contains(3));
}

// A few integers are kept inside the set, more on the heap: copies, moves, equality and
// removal give the same answers whichever way the elements are kept.
TEST(SaveOrderedSet, SmallAndLargeSetsCopyMoveAndCompareAlike) {
    for (int count : {0, 3, 4, 5, 17, 40}) {
        SCOPED_TRACE(count);
        OrderedSet<int> set, reserved;
        reserved.Reserve(static_cast<size_t>(count));
        std::vector<int> expected;
        for (int i = 0; i < count; ++i) {
            set.Add(i * 5 % 41);
            reserved.Add(i * 5 % 41);
            EXPECT_FALSE(reserved.Add(i * 5 % 41));
            expected.push_back(i * 5 % 41);
        }
        EXPECT_TRUE(reserved == set);
        OrderedSet<int> copy = set;
        OrderedSet<int> moved = std::move(copy);
        copy = moved;
        EXPECT_EQ(Items(moved), expected);
        EXPECT_EQ(Items(copy), expected);
        EXPECT_TRUE(copy == set);
        // Shrunk by removal from the heap, it equals a set that never left the inside.
        while (expected.size() > 2) {
            ASSERT_TRUE(copy.Remove(expected.front()));
            expected.erase(expected.begin());
        }
        OrderedSet<int> small;
        for (int v : expected) small.Add(v);
        EXPECT_TRUE(copy == small);
        EXPECT_EQ(Items(copy), expected);
        if (!expected.empty()) { EXPECT_TRUE(copy.Contains(expected.back())); }
        EXPECT_TRUE(copy.Add(1000));
        EXPECT_TRUE(copy.Contains(1000));
    }
}

TEST(SaveOrderedMap, ReplacingKeepsThePlaceAndRemovingKeepsLookups) {
    OrderedMap<int, std::string> map;
    for (int k : {5, 1, 9, 3}) map[k] = std::to_string(k);
    map.Set(1, "one");
    EXPECT_EQ(Items(map), (std::vector<std::pair<int, std::string>>{{5, "5"}, {1, "one"}, {9, "9"}, {3, "3"}}));
    EXPECT_TRUE(map.Remove(5));
    EXPECT_FALSE(map.Remove(5));
    EXPECT_EQ(*map.Find(9), "9");
    EXPECT_EQ(*map.Find(3), "3");
    EXPECT_EQ(map.Find(5), nullptr);
    map.Set(5, "back");
    EXPECT_EQ(Items(map), (std::vector<std::pair<int, std::string>>{{1, "one"}, {9, "9"}, {3, "3"}, {5, "back"}}));
}

// Past the index threshold and through several growths of the index, then removals, which
// move the places of the keys after them.
TEST(SaveOrderedMap, LargeMapsAndSetsFindEveryKeyThroughGrowthAndRemoval) {
    OrderedMap<int, int> map;
    OrderedSet<std::string> names;
    std::vector<int> keys;
    for (int i = 0; i < 600; ++i) {
        int key = i * 2654435 % 100003;  // spread, with neighbours far apart
        keys.push_back(key);
        map[key] = i;
        ASSERT_TRUE(names.Add("flag" + std::to_string(key)));
        ASSERT_FALSE(names.Add("flag" + std::to_string(key)));
    }
    for (size_t i = 0; i < keys.size(); i += 3) {
        ASSERT_TRUE(map.Remove(keys[i]));
        ASSERT_TRUE(names.Remove("flag" + std::to_string(keys[i])));
    }
    int seen = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        const int* value = map.Find(keys[i]);
        bool removed = i % 3 == 0;
        ASSERT_EQ(value == nullptr, removed) << keys[i];
        ASSERT_EQ(names.Contains("flag" + std::to_string(keys[i])), !removed) << keys[i];
        if (removed) continue;
        ASSERT_EQ(*value, static_cast<int>(i));
        ASSERT_EQ(std::next(map.begin(), seen)->first, keys[i]) << "in the order of addition";
        ++seen;
    }
    EXPECT_EQ(map.Count(), static_cast<size_t>(seen));
    EXPECT_FALSE(map.Contains(-1));
}

}  // namespace
}  // namespace game

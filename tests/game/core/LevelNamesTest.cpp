/*
 * Checks which scene names yield a main level number and which yield none.
 */
#include <gtest/gtest.h>

#include "game/core/LevelNames.h"

namespace {

TEST(LevelNamesTest, TheNumberIsTheLeadingDigitsAfterLevel) {
    struct Case {
        const char* name;
        std::optional<int> number;
    } cases[] = {
        {"Level12", 12},         {"Level4_nonInv", 4}, {"Level2_new", 2}, {"Level9_New", 9}, {"LevelTricky3", std::nullopt},
        {"Bonus1", std::nullopt}, {"Level", std::nullopt}, {"Levelx", std::nullopt}, {"", std::nullopt},
    };
    for (auto& c : cases) EXPECT_EQ(game::LevelNames::MainLevelNumber(c.name), c.number) << c.name;
    // "Levelx" falls back to 0, but "LevelTricky3" still has no value, so callers must tell 0 from
    // nullopt.
    EXPECT_EQ(game::LevelNames::MainLevelNumberOrZero("Levelx"), 0);
    EXPECT_EQ(game::LevelNames::MainLevelNumberOrZero("LevelTricky3"), std::nullopt);
}

}  // namespace

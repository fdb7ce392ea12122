#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/levels/Level233/Level233.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level233Test : public test::OneLevelTest<Level233> {
protected:
    Level233Test() : OneLevelTest("Level233") {}
    void Pour(const std::string& colour, double wait = 2) {
        DropOn(Obj("jars/s_" + colour), Obj("soupTrigger"));
        Seconds(wait);
    }
    void PourAll(const std::vector<std::string>& colours) {
        for (const auto& c : colours) Pour(c);
    }
};

struct Mixture {
    std::vector<std::string> colours;
    bool wins;
};

class Level233MixtureTest : public Level233Test, public testing::WithParamInterface<Mixture> {};

// Two red, two purple, one green and one blue win in any order; a yellow among the six loses.
TEST_P(Level233MixtureTest, Level233JudgesTheSixPortions) {
    auto* level = Start();
    PourAll(GetParam().colours);
    EXPECT_EQ(level->used().size(), 6u);
    EXPECT_TRUE(level->IsOver());
    if (GetParam().wins) {
        EXPECT_TRUE(WinScreenWithin(4));
    } else {
        EXPECT_TRUE(Until([&] { return Shown("revovoze/zizurTooAngry"); }, 3));
        EXPECT_TRUE(Shown("liora/lioraShocked"));
        EXPECT_TRUE(LoseScreenWithin(4));
    }
}

INSTANTIATE_TEST_SUITE_P(Mixtures, Level233MixtureTest,
                         testing::Values(Mixture{{"red", "red", "purple", "purple", "green", "blue"}, true},
                                         Mixture{{"blue", "purple", "red", "green", "purple", "red"}, true},
                                         Mixture{{"red", "red", "purple", "purple", "green", "yellow"}, false},
                                         Mixture{{"red", "red", "red", "purple", "green", "blue"}, false}),
                         [](const testing::TestParamInfo<Mixture>& info) {
                             std::string name = info.param.wins ? "Wins" : "Loses";
                             for (const auto& c : info.param.colours) name += "_" + c;
                             return name;
                         });

// A jar's pour takes 1.75 s from touching the pot until it stands at its place again.
TEST_F(Level233Test, Level233sPourTakesAJarAwayAndBack) {
    auto* level = Start();
    auto* jar = Obj("jars/s_red");
    const engine::Vector3 home = jar->transform()->position();
    Pour("red", 1.2);
    EXPECT_EQ(level->CountUsedSpices(Level233::SpiceColors::red), 1);
    EXPECT_GT((jar->transform()->position() - home).magnitude(), 20);
    Seconds(0.7);
    EXPECT_LT((jar->transform()->position() - home).magnitude(), 1);
    EXPECT_FALSE(level->IsOver());
    ExpectCleanLog();
}

// The pot takes six portions: a seventh jar, brought while the sixth still pours, is not
// counted, and the right six still win.
TEST_F(Level233Test, Level233sPotStopsAtSixPortions) {
    auto* level = Start();
    PourAll({"red", "red", "purple", "green", "blue"});
    Pour("purple", 0.3);
    Pour("red", 0.3);
    EXPECT_EQ(level->used().size(), 6u);
    EXPECT_EQ(level->CountUsedSpices(Level233::SpiceColors::red), 2);
    EXPECT_TRUE(WinScreenWithin(5));
}

// The solution pours what is missing after the player's red: one more red, two purple, one
// green, one blue; the player cannot pick up a jar meanwhile.
TEST_F(Level233Test, Level233sSolutionCompletesTheRecipe) {
    auto* level = Start();
    Pour("red");
    engine::Task<bool> help = level->GetHelp();
    Seconds(0.1);
    EXPECT_FALSE(Obj("jars/s_yellow")->GetComponent<engine::Image>()->raycastTarget);
    EXPECT_TRUE(Until([&] { return help.IsCompleted(); }, 20));
    EXPECT_TRUE(help.Result());
    EXPECT_EQ(level->CountUsedSpices(Level233::SpiceColors::purple), 2);
    EXPECT_EQ(level->CountUsedSpices(Level233::SpiceColors::yellow), 0);
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace

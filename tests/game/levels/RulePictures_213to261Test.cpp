// The pictures that tell the player which thing the rule of a level wants, for the levels from
// 213 on and the wizard series' puzzles: a slime, a jar or a potion named and judged by a colour
// shows that colour, and a falling item the character must dodge never looks like one it may
// catch.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/families/wizard/Falling_Objects_1.h"
#include "game/families/wizard/Falling_Objects_3.h"
#include "support/GameTest.h"
#include "support/RuleLooks.h"

namespace {

using test::kBlue;
using test::kGreen;
using test::kOrange;
using test::kPurple;
using test::kRed;
using test::kWhite;
using test::kYellow;
using test::Look;
using test::RulePictures;

const RulePictures kLevels213to261[] = {
    // Each mother takes only the baby of her own colour.
    {"Level215",
     {{"Canvas/roodMamaSlijm", kRed}, {"Canvas/blauwMamaSlijm", kBlue}, {"Canvas/Pile/roodBabySlijm", kRed},
      {"Canvas/Pile/blauwBabySlijm", kBlue}},
     {}},
    // The red slime lights the torch, yellow and blue make green, green opens the lock.
    {"Level216",
     {{"Canvas/bg/roodSlijm", kRed}, {"Canvas/bg/blauwSlijm", kBlue}, {"Canvas/bg/geelSlijm", kYellow},
      {"Canvas/roodSlijmSleuren", kRed}, {"Canvas/blauwSlijmSleuren", kBlue}, {"Canvas/geelSlijmSleuren", kYellow},
      {"Canvas/groenSlijmSleuren", kGreen}},
     {}},
    // The soup is judged by the colours of the portions: two red, one green, two purple, one blue.
    {"Level233",
     {{"Canvas/jars/s_red", kRed}, {"Canvas/jars/s_green", kGreen}, {"Canvas/jars/s_blue", kBlue},
      {"Canvas/jars/s_yellow", kYellow}, {"Canvas/jars/s_purple", kPurple}},
     {}},
    // A white gem takes the colour of the potion it passes, and the dream shows that colour.
    {"Borrick_3",
     {{"Canvas/yellowPotion", kYellow}, {"Canvas/greenPotion", kGreen}, {"Canvas/redPotion", kRed},
      {"Canvas/bluePotion", kBlue}, {"Canvas/orangePotion", kOrange}, {"Canvas/purplePotion", kPurple},
      {"Canvas/gemSpot0/WhiteGem", kWhite}, {"Canvas/gemSpot5/WhiteGem", kWhite}},
     {{"Canvas/yellowPotion", "Canvas/dreamBubble/yellowGem"}, {"Canvas/greenPotion", "Canvas/dreamBubble/greenGem"},
      {"Canvas/redPotion", "Canvas/dreamBubble/redGem"}, {"Canvas/bluePotion", "Canvas/dreamBubble/blueGem"},
      {"Canvas/orangePotion", "Canvas/dreamBubble/orangeGem"},
      {"Canvas/purplePotion", "Canvas/dreamBubble/purpleGem"}}},
};

class RulePictures213to261Test : public test::GameTest {
protected:
    static std::set<Look> LooksOf(const engine::GameObject& on, const std::vector<engine::Sprite>& sprites) {
        std::set<Look> looks;
        for (const engine::Sprite& s : sprites) looks.insert(test::LookOf(on, s));
        return looks;
    }
    // Runs the puzzle on `level` until its first wave falls, then checks that every item named
    // bad shows a bad look and the good one a good look, and that no look is both.
    void ExpectWaveWears(engine::GameObject& level, const std::set<Look>& bad, const std::set<Look>& good) {
        for (const Look& l : bad) EXPECT_FALSE(good.contains(l)) << l << " is drawn for bad and good items alike";
        engine::Transform* items = level.transform();
        ASSERT_TRUE(Until([&] { return items->Find("good") != nullptr; }, 10)) << "no wave fell";
        int seen = 0;
        for (int i = 0; i < items->childCount(); ++i) {
            engine::GameObject* item = items->GetChild(i)->gameObject();
            if (item->name() != "bad" && item->name() != "good") continue;
            ++seen;
            Look look = test::LookOf(*item, item->GetComponent<engine::Image>()->sprite);
            const std::set<Look>& want = item->name() == "bad" ? bad : good;
            EXPECT_TRUE(want.contains(look)) << "a " << item->name() << " item shows " << look << ", not "
                                             << test::Expected(want);
        }
        EXPECT_EQ(seen, 3) << "a wave is three items";
    }
    // Opens `scene` and checks its first wave against the bad and good pictures that `sides`
    // reads from its puzzle.
    template <class Puzzle, class Sides>
    void ExpectFallingPuzzle(const char* scene, Sides sides) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(Load(scene));
        engine::GameObject* level = test::FindInactive("Canvas/Level");
        ASSERT_NE(level, nullptr);
        auto* puzzle = level->GetComponent<Puzzle>();
        ASSERT_NE(puzzle, nullptr);
        auto [bad, good] = sides(*puzzle);
        ExpectWaveWears(*level, LooksOf(*level, bad), LooksOf(*level, good));
    }
};

TEST_F(RulePictures213to261Test, ThingsTheRuleJudgesShowWhatTheRuleSaysOfThem) {
    for (const RulePictures& level : kLevels213to261) {
        SCOPED_TRACE(level.scene);
        ASSERT_TRUE(Load(level.scene));
        test::ExpectRulePictures(level);
    }
}

TEST_F(RulePictures213to261Test, FallingItemsToDodgeNeverLookLikeTheOnesToCatch) {
    ExpectFallingPuzzle<game::Falling_Objects_1>("Falling_Objects_1", [](const game::Falling_Objects_1& p) {
        return std::pair{p.badSprites, p.goodSprites};
    });
    ExpectFallingPuzzle<game::Falling_Objects_3>("Falling_Objects_3", [](const game::Falling_Objects_3& p) {
        return std::pair{std::vector{p.badSprite1, p.badSprite2}, std::vector{p.goodSprite}};
    });
}

}  // namespace

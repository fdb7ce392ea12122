#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "game/families/wizard/Falling_Objects_1.h"
#include "game/families/wizard/WizardPlay.h"

using namespace game;

namespace {

// Waves drop 3, 6 and 9 s after the start; an item passes the character from 2.8 to 3.5 s
// after its drop and stops below it, so a wave's items have passed 1 s after the next drop.
class Falling_Objects_1Test : public test::WizardPlayTest {
protected:
    Falling_Objects_1* Start() {
        auto* level = OpenPuzzle<Falling_Objects_1>("Falling_Objects_1");
        guy = Obj("guy");
        startedAt = engine::Time::timeAsDouble();
        return level;
    }
    // The items of the latest wave named so, in the order they were dropped.
    std::vector<engine::GameObject*> Latest(const std::string& name) {
        std::vector<engine::GameObject*> found;
        engine::Transform* level = Obj("Level")->transform();
        for (int i = std::max(0, level->childCount() - 3); i < level->childCount(); ++i)
            if (level->GetChild(i)->gameObject()->name() == name) found.push_back(level->GetChild(i)->gameObject());
        return found;
    }
    // Slides the character sideways under the item.
    void MoveUnder(engine::GameObject* item) {
        engine::Vector2 to{test::ScreenPointOf(item).x, test::ScreenPointOf(guy).y};
        test::DragTo(guy, to);
    }
    float Y(engine::GameObject* item) { return item->GetComponent<engine::RectTransform>()->anchoredPosition().y; }
    // Runs until `t` seconds of game time after the start.
    void At(double t) { Seconds(t - (engine::Time::timeAsDouble() - startedAt)); }
    engine::GameObject* guy = nullptr;
    double startedAt = 0;
};

TEST_F(Falling_Objects_1Test, IsWonByStandingUnderTheGoodItemOfEveryWave) {
    auto* level = Start();
    for (int wave = 1; wave <= 3; ++wave) {
        At(3 * wave + 1);
        ASSERT_FALSE(level->IsEnding()) << wave;
        ASSERT_EQ(Latest("bad").size(), 2u) << wave;
        ASSERT_EQ(Latest("good").size(), 1u) << wave;
        MoveUnder(Latest("good")[0]);
    }
    At(13);  // the last wave stops 4.1 s after its drop
    EXPECT_FALSE(Latest("good")[0]->activeSelf());  // caught
    EXPECT_FALSE(level->IsEnding());
    ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 0.5));
    EXPECT_EQ(level->count, 9);
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// A bad item ends the puzzle: everything stops where it is and the level starts again.
TEST_F(Falling_Objects_1Test, TouchingABadItemLosesAndTheLevelStartsAgain) {
    auto* level = Start();
    At(4);
    engine::GameObject* bad = Latest("bad")[0];
    engine::GameObject* other = Latest("bad")[1];
    MoveUnder(bad);
    ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 4));
    EXPECT_TRUE(level->HasLost());
    EXPECT_FALSE(bad->activeSelf());
    float stoppedAt = Y(other);
    Frames(10);
    EXPECT_EQ(Y(other), stoppedAt);
    EXPECT_EQ(level->count, 0);
    EXPECT_TRUE(RestartsWithoutTheLoseScreen("Falling_Objects_1", 5));
}

TEST_F(Falling_Objects_1Test, IsWonByTheSkipWhileItemsFall) {
    Start();
    Seconds(3.5);
    Skip();
    EXPECT_TRUE(WinScreenWithin(2));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace

#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Image.h"
#include "game/levels/Level149/Level149.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level149Test : public test::OneLevelTest<Level149> {
protected:
    Level149Test() : OneLevelTest("Level149") {}
    engine::GameObject* Minion(int i) { return level_->minions.at(i)->gameObject(); }
    float Alpha(int i) { return Minion(i)->GetComponent<engine::Image>()->color().a; }
};

// One sweep of the horn through every minion, well before the first reaches Liora.
TEST_F(Level149Test, Level149IsWonBySweepingTheHornThroughEveryMinion) {
    auto* level = Start();
    std::vector<engine::Vector2> path{test::ScreenPointOf(Obj("zelvoHorn"))};
    for (int i : {4, 2, 0, 1, 3, 5}) path.push_back(test::ScreenPointOf(Minion(i)));
    engine::InputDriver().DragPath(path, 90);
    // Touched, they fade for a second: transparent is not yet gone.
    EXPECT_FALSE(level->over);
    EXPECT_EQ(engine::AudioLog::CountPlayed("minion_hit"), 1);  // not restarted while it plays
    ASSERT_TRUE(Until([&] { return level->over; }, 1.5));
    for (auto& m : level->minions) EXPECT_FALSE(m->gameObject()->activeSelf());
    EXPECT_FALSE(level->HasLost());
    EXPECT_EQ(engine::AudioLog::CountPlayed("yess"), 1);
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Left alone, the minions reach Liora within their walk; after the loss the horn fades nothing.
TEST_F(Level149Test, Level149IsLostWhenAMinionReachesLiora) {
    auto* level = Start();
    Seconds(8);
    EXPECT_FALSE(level->over);
    ASSERT_TRUE(Until([&] { return level->over; }, 9));
    EXPECT_TRUE(level->IsEnding());
    test::DragTo(Obj("zelvoHorn"), test::ScreenPointOf(Minion(4)));
    Seconds(1.2);
    EXPECT_FLOAT_EQ(Alpha(4), 1);
    EXPECT_TRUE(LoseScreenWithin(3));
}

}  // namespace

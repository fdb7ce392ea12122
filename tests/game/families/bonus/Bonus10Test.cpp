#include "engine/core/Transform.h"
#include "game/flow/hints/SkipLevelPanel.h"
#include "game/families/bonus/Bonus10.h"
#include "platform/AnalyticsRecorder.h"
#include "BonusPlay.h"

using namespace game;

namespace {

class Bonus10Test : public test::BonusPlayTest {
protected:
    Bonus10* Start() { return PlayFromEntry<Bonus10>(19); }
    // Onto the owner, at the place the worn thing shows; a thing once picked up lies under the level.
    void HandTo(const std::string& item, const char* owner, engine::Vector2 at) {
        engine::GameObject* thing = Shown("Level/" + item) ? Obj("Level/" + item) : Obj(item);
        test::DragTo(thing, test::ScreenPointOf(Obj(owner)) + at);
    }
    void Glasses() { HandTo("glasses", "dovir", {0, 140}); }
    void Hat() { HandTo("hat", "vesna", {0, 220}); }
    void Jacket() { HandTo("jacket", "kenzo", {0, 0}); }
    void Belly() { test::Tap(Obj("cindy/cindyBelly")); }
};

TEST_F(Bonus10Test, IsWonByHandingOutTheThingsAndTappingCindy) {
    auto* level = Start();
    ASSERT_NE(level, nullptr);
    Glasses();
    EXPECT_FALSE(Shown("Level/glasses"));
    EXPECT_TRUE(Shown("dovir/glassesDovir"));
    Hat();
    Jacket();
    EXPECT_FALSE(Shown("photo"));
    Belly();
    EXPECT_TRUE(Shown("plates"));
    Seconds(0.8);
    EXPECT_TRUE(Shown("flash"));
    Seconds(0.3);
    EXPECT_FALSE(Shown("flash"));
    EXPECT_TRUE(Shown("photo"));
    EXPECT_TRUE(WinScreenWithin(4));
    Frames(2);
    EXPECT_TRUE(HasFlag(bonus::PlayedFlag("Bonus10")));
    ExpectCleanLog();
}

// A thing dropped away from its owner slides back and can be handed again; the order of the
// four does not matter.
TEST_F(Bonus10Test, AThingDroppedAwaySlidesBackAndAnyOrderWins) {
    Start();
    engine::Vector3 start = Obj("hat")->transform()->position();
    HandTo("hat", "vesna", {0, -100});
    Seconds(1.1);
    EXPECT_LT((Obj("Level/hat")->transform()->position() - start).magnitude(), 0.5);
    Belly();
    Jacket();
    Seconds(2);
    EXPECT_FALSE(Shown("photo"));
    Hat();
    EXPECT_TRUE(Shown("vesna/hatVesna"));
    Glasses();
    EXPECT_TRUE(Shown("dovir/glassesDovir"));
    EXPECT_TRUE(Shown("plates"));
    EXPECT_TRUE(Shown("kenzo/jacketKenzo"));
    // The photo 1 s after the last of the four, the icon 1.5 s later, the screen 1.5 s after it.
    EXPECT_TRUE(WinScreenWithin(5));
}

// Opened from the map: the help skips it at once, with no offer and no charge, and play goes
// on after it as after a miss.
TEST_F(Bonus10Test, TheHelpButtonSkipsIt) {
    Start();
    DataManager::playerData().SetCoins(80);
    Help();
    EXPECT_FALSE(SkipLevelPanel::isOpened);
    EXPECT_TRUE(ScreenWithin("Level911", 2)) << ActiveScene();
    EXPECT_TRUE(HasFlag(bonus::SkippedFlag("Bonus10")));
    EXPECT_EQ(DataManager::playerData().Coins(), 80);
    EXPECT_EQ(platform::AnalyticsRecorder::Last("c_skip_level")->Text("skip_source"), "free");
    EXPECT_EQ(DataManager::playerData().LastReachedLevel(), 20);
}

}  // namespace

/*
 * Hides the people behind four leaves, one cover per leaf, and checks that the pirates react to
 * the fourth alone and that the win waits for their walk.
 */
#include "engine/audio/AudioLog.h"
#include "game/levels/Level252/Level252.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level252Test : public test::OneLevelTest<Level252> {
protected:
    Level252Test() : OneLevelTest("Level252") {}
};

TEST_F(Level252Test, Level252IsWonWhenTheLastPirateHasWalkedOff) {
    auto* level = Start();
    // Held from the start, because its own drop uses the leaf up and it returns later as the
    // fifth.
    engine::GameObject* extra = Obj("leaf0");
    for (int i = 0; i < 3; ++i) DropOn(Obj("leaf" + std::to_string(i)), Obj("hidingSpot"));
    // Covers count from 0, so three leaves show cover0 to cover2.
    EXPECT_TRUE(Shown("covers/cover2"));
    EXPECT_FALSE(Shown("covers/cover3"));
    Seconds(1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("pirate_angry"), 0);
    EXPECT_FLOAT_EQ(Obj("pirate1")->transform()->localPosition().x, -320);
    DropOn(Obj("leaf3"), Obj("hidingSpot"));
    EXPECT_EQ(level->count, 4);
    EXPECT_EQ(engine::AudioLog::CountPlayed("pirate_angry"), 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("pop"), 4);
    // A fifth leaf (a scene holding more than the spot's places) is ignored.
    extra->SetActive(true);
    DropOn(extra, Obj("hidingSpot"));
    EXPECT_EQ(level->count, 4);
    EXPECT_EQ(engine::AudioLog::CountPlayed("pirate_angry"), 1);
    // The pirates need time to leave: no win for 1.6 s, then one within 2 s more.
    EXPECT_FALSE(WinScreenWithin(1.6));
    EXPECT_TRUE(WinScreenWithin(2));
    ExpectCleanLog();
}

}  // namespace

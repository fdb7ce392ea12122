#include "engine/audio/AudioLog.h"
#include "game/levels/Level150/Level150.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level150Test : public test::OneLevelTest<Level150> {
protected:
    Level150Test() : OneLevelTest("Level150") {}
    // Thor into the bolt's way; answers when he caught it.
    bool ThorCatches() {
        test::DragTo(Obj("thor"), Obj("thorPos"));
        return Until([&] { return !Shown("bolt"); }, 3);
    }
    // Bulk into the first spell's way, once it flies; answers when he caught it.
    bool BulkCatches() {
        test::DragTo(Obj("bulk"), Obj("thorPos"));
        if (!Until([&] { return Shown("spell1"); }, 2)) return false;
        return Until([&] { return !Shown("spell1"); }, 3);
    }
};

TEST_F(Level150Test, Level150IsWonByCatchingBothAttacksAndWebbingLoki) {
    Start();
    // Before the first spell the spider cannot be pressed.
    test::Tap(Obj("spider"));
    Frames(2);
    EXPECT_FALSE(Shown("spider/web"));

    ASSERT_TRUE(ThorCatches());
    EXPECT_EQ(engine::AudioLog::CountPlayed("thor"), 1);
    ASSERT_TRUE(BulkCatches());
    EXPECT_EQ(engine::AudioLog::CountPlayed("hulk_roar"), 1);
    test::Tap(Obj("spider"));
    Frames(2);
    EXPECT_TRUE(Shown("spider/web"));
    Seconds(0.8);
    EXPECT_FALSE(Shown("spider/web"));
    EXPECT_TRUE(Shown("loki/lokiHead1"));
    // A second shot replays the web and the swap harmlessly.
    test::Tap(Obj("spider"));
    Seconds(0.8);
    EXPECT_TRUE(Shown("loki/lokiHead1"));
    EXPECT_TRUE(WinScreenWithin(3));
    EXPECT_FALSE(Shown("spell2"));
    ExpectCleanLog();
}

// Each attack not caught reaches Liora: the bolt, the first spell, and the second spell when
// Loki is not webbed in time. Bulk on the bolt's way does not catch it: only Thor does.
TEST_F(Level150Test, Level150IsLostByEachAttackNotCaught) {
    for (int caught = 0; caught < 3; ++caught) {
        SCOPED_TRACE(caught);
        auto* level = Start();
        if (caught == 0) test::DragTo(Obj("bulk"), Obj("thorPos"));
        if (caught >= 1) { ASSERT_TRUE(ThorCatches()); }
        if (caught >= 2) { ASSERT_TRUE(BulkCatches()); }
        ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 6));
        EXPECT_EQ(Shown("bolt"), caught == 0);
        EXPECT_EQ(Shown("spell2"), caught == 2);
        EXPECT_TRUE(LoseScreenWithin(3));
    }
}

}  // namespace

#include "engine/audio/AudioLog.h"
#include "game/levels/Level173/Level173.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level173Test : public test::OneLevelTest<Level173> {
protected:
    Level173Test() : OneLevelTest("Level173") {}
    void TapTarget(int t) { test::Tap(Obj("tree/target" + std::to_string(t))); }
    bool Green(int k) { return Shown("tree/green" + std::to_string(k)); }
};

// Targets 1, 2, 0 as the marks show; each mark moves on within 500 ms of its tap, not at once.
TEST_F(Level173Test, Level173IsWonByTappingInTheOrderOfTheMarks) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return Green(0); }, 1.5));
    for (int k = 0; k < 3; ++k) {
        TapTarget((k + 1) % 3);
        EXPECT_EQ(level->fireCnt(), k + 1);
        EXPECT_TRUE(Green(k)) << "the mark waits for the next poll";
        ASSERT_TRUE(Until([&] { return !Green(k); }, 0.6));
        if (k < 2) { EXPECT_TRUE(Green(k + 1)); }
    }
    ASSERT_TRUE(Until([&] { return Shown("tree/crack3"); }, 2));
    EXPECT_TRUE(Shown("dovir/dovirFace1"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// Any tap out of turn, a repeated one included, loses at once; later taps still count and move
// the marks, no win follows, and the mark sequence ends with the level.
TEST_F(Level173Test, Level173IsLostByATapOutOfTurn) {
    struct Case {
        std::vector<int> taps;
    } cases[] = {{{0}}, {{2}}, {{1, 1}}, {{1, 0}}, {{1, 2, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.taps.size() << " taps, last " << c.taps.back());
        auto* level = Start();
        Seconds(1.1);
        for (int t : c.taps) TapTarget(t);
        EXPECT_TRUE(level->HasLost());
        EXPECT_TRUE(level->IsOver());
        EXPECT_EQ(level->fireCnt(), static_cast<int>(c.taps.size()));
        const engine::Coroutine marks = level->marks();
        EXPECT_TRUE(marks.IsRunning());
        EXPECT_TRUE(LoseScreenWithin(3));
        EXPECT_FALSE(marks.IsRunning());
    }
}

// After a loss the marks still follow the count, and the tree does not break open.
TEST_F(Level173Test, Level173sMarksFollowTheCountAfterALoss) {
    auto* level = Start();
    Seconds(1.1);
    TapTarget(0);
    TapTarget(1);
    EXPECT_EQ(level->fireCnt(), 2);
    Seconds(0.6);
    EXPECT_TRUE(Green(2));
    EXPECT_FALSE(Shown("tree/crack3"));
}

}  // namespace

#include <vector>

#include "game/levels/Level226/Level226.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level226Test : public test::OneLevelTest<Level226> {
protected:
    Level226Test() : OneLevelTest("Level226") {}
    void Zap(int times) {
        for (int i = 0; i < times; ++i) test::Tap(test::ScreenPointOf(Obj("tv")) + engine::Vector2{0, -140});
    }
};

TEST_F(Level226Test, Level226IsWonByTheBatAndTheMouthInTheBubble) {
    auto* level = Start();
    test::Tap(Obj("dovir"));
    ASSERT_TRUE(Shown("speechBubble"));
    Zap(2);
    ASSERT_EQ(level->channel(), 1);
    DropOn(Obj("tv/channel1/bat"), Obj("speechBubble"));
    EXPECT_TRUE(Shown("speechBubble/batOnSpeech"));
    Zap(2);
    ASSERT_EQ(level->channel(), 3);
    DropOn(Obj("tv/channel3/mouth"), Obj("speechBubble"));
    EXPECT_TRUE(Shown("speechBubble/mouthOnSpeech"));
    EXPECT_FALSE(Shown("speechBubble/vampireOnSpeech"));
    Seconds(1.05);
    EXPECT_TRUE(Shown("speechBubble/vampireOnSpeech"));
    EXPECT_FALSE(Shown("speechBubble/batOnSpeech"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// The first tap switches the TV on at channel 0; each later one zaps on, round to 0 again.
TEST_F(Level226Test, Level226sTvZapsRoundItsChannels) {
    auto* level = Start();
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        Zap(1);
        seen.push_back(level->channel());
        EXPECT_TRUE(Shown("tv/channel" + std::to_string(level->channel())));
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_TRUE(level->tvOn());
}

// An item released outside the bubble goes back into its channel; the closed bubble takes nothing.
TEST_F(Level226Test, Level226sItemLetGoElsewhereReturnsToItsChannel) {
    Start();
    Zap(2);
    DropOn(Obj("tv/channel1/bat"), Obj("dovir"));  // the bubble is still closed
    Seconds(1.2);
    EXPECT_TRUE(Shown("tv/channel1/bat"));
    EXPECT_FALSE(Shown("dragLayer/bat"));
}

// With channel 1 already showing, one help call places the bat as well as the mouth.
TEST_F(Level226Test, Level226sHelpPlacesTheBatWhileChannelOneShows) {
    auto* level = Start();
    Zap(2);
    ASSERT_EQ(level->channel(), 1);
    EXPECT_TRUE(HelpAnswers(*level, 8));
    EXPECT_FALSE(Shown("tv/channel1/bat"));
    EXPECT_TRUE(Until([&] { return level->IsEnding(); }, 1.5));
    EXPECT_TRUE(WinScreenWithin(3));
}

// With the bat placed and channel 3 showing, the help still places the mouth.
TEST_F(Level226Test, Level226sHelpPlacesTheMouthWhileChannelThreeShows) {
    auto* level = Start();
    test::Tap(Obj("dovir"));
    Zap(2);
    DropOn(Obj("tv/channel1/bat"), Obj("speechBubble"));
    Zap(2);
    ASSERT_EQ(level->channel(), 3);
    EXPECT_TRUE(HelpAnswers(*level, 4));
    EXPECT_TRUE(Until([&] { return level->IsEnding(); }, 1.5));
}

}  // namespace

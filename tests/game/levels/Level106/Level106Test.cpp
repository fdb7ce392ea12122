#include "engine/audio/AudioLog.h"
#include "game/levels/Level106/Level106.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level106Test : public test::OneLevelTest<Level106> {
protected:
    Level106Test() : OneLevelTest("Level106") {}
    void Fill(std::initializer_list<const char*> scoops) {
        for (const char* scoop : scoops) {
            test::DragTo(Obj("cone"), test::ScreenPointOf(Obj(scoop)) + engine::Vector2{0, -300});
            test::DragTo(Obj("cone"), Obj(scoop));
            Seconds(0.7);
        }
    }
};

// The balloon shows brown, yellow, purple, one second each; its sound comes with the first
// three changes only.
TEST_F(Level106Test, Level106IsWonByFillingTheConeInTheBalloonsOrder) {
    auto* level = Start();
    Seconds(1.1);
    EXPECT_TRUE(Shown("Balloon/ball2"));
    Seconds(1);
    EXPECT_TRUE(Shown("Balloon/ball1"));
    Seconds(4);
    EXPECT_EQ(level->cnt(), 6);
    EXPECT_EQ(engine::AudioLog::CountPlayed("blip"), 3);

    Fill({"brown", "yellow", "purple"});
    EXPECT_TRUE(level->judged());
    EXPECT_TRUE(Shown("vura/vuraHead1"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Every other filling loses, the same colour three times too.
TEST_F(Level106Test, Level106IsLostByAnyOtherOrder) {
    using Order = std::vector<const char*>;
    for (const Order& order : {Order{"brown", "brown", "brown"}, Order{"yellow", "brown", "purple"}}) {
        auto* level = Start();
        for (const char* scoop : order) Fill({scoop});
        EXPECT_EQ(level->coneIndex(), 3);
        EXPECT_TRUE(LoseScreenWithin(3));
    }
}

}  // namespace

#include <string>

#include "engine/audio/AudioLog.h"
#include "game/levels/Level164/Level164.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// Nine catches in a row win.
constexpr int kCatchesToWin = 9;

class Level164Test : public test::OneLevelTest<Level164> {
protected:
    Level164Test() : OneLevelTest("Level164") {}
    engine::GameObject* Circle(int i) { return Obj("circle" + std::to_string(i)); }
    // Onto a neighbouring circle, slowly: the character enters it while still standing on its
    // own, and is snapped onto it.
    void Step(const char* who, int circle) {
        test::DragTo(Obj(who), Circle(circle), 20);
        Seconds(0.55);
    }
    bool Judged(int catches) { return Until([&] { return level_->index >= catches || level_->IsEnding(); }, 3); }
};

// Every move goes to the next circle along, so each catch follows a crossing from one circle to
// its neighbour; the two row ends are each caught by the one already standing there.
TEST_F(Level164Test, Level164IsWonByNineCatchesInARow) {
    auto* level = Start();
    Seconds(0.6);  // each stands snapped on a circle, which holds a drag for half a second
    EXPECT_EQ(level->lioraCurrentIndex, 5);
    EXPECT_EQ(level->dorvinCurrentIndex, 2);
    EXPECT_FALSE(Shown("circle6"));
    test::Tap(Obj("liora"));
    Step("dorvin", 1);
    EXPECT_EQ(level->dorvinCurrentIndex, 1);
    Step("dorvin", 0);
    EXPECT_EQ(level->dorvinCurrentIndex, 0);
    ASSERT_TRUE(Judged(1));
    ASSERT_FALSE(level->IsEnding());
    EXPECT_FALSE(Shown("circle0"));
    EXPECT_TRUE(Shown("circle6"));
    const char* catcher[] = {"dorvin", "dorvin", "dorvin", "dorvin", "dorvin", "liora", "liora", "liora", "liora"};
    for (int k = 1; k < kCatchesToWin; ++k) {
        SCOPED_TRACE(k);
        if (k != 5) Step(catcher[k], k);
        ASSERT_TRUE(Judged(k + 1));
        ASSERT_FALSE(level->HasLost());
    }
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(Shown("liora/faceHappy"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// A second tap starts no second rally; with nobody on circle 0 the first ball loses.
TEST_F(Level164Test, Level164IsLostByABallLandingOnAnEmptyCircle) {
    auto* level = Start();
    test::Tap(Obj("liora"));
    Seconds(0.5);
    test::Tap(Obj("liora"));
    Seconds(1.7);
    EXPECT_FALSE(level->IsEnding());
    Seconds(0.2);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_EQ(level->index, 0);
    EXPECT_TRUE(LoseScreenWithin(3));
}

TEST_F(Level164Test, Level164ReadsTheCircleIndexAfterItsWord) {
    struct Case {
        const char* name;
        int index;
    };
    for (Case c : {Case{"circle0", 0}, Case{"circle9", 9}, Case{"circle12", 12}, Case{"circle", -1}, Case{"circleX", -1},
                   Case{"ring3", -1}, Case{"circle3b", -1}})
        EXPECT_EQ(Level164::CircleIndexOf(c.name), c.index) << c.name;
}

}  // namespace

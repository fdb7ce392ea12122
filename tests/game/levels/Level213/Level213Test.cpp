#include "engine/audio/AudioLog.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/SwipeableItem.h"
#include "game/levels/Level213/Level213.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level213Test : public test::OneLevelTest<Level213> {
protected:
    Level213Test() : OneLevelTest("Level213") {}
    bool On(const char* path) { return Obj(path)->GetComponent<SwipeableItem>()->enabled(); }
    // Raises the arm by a swipe on `part`, fires, and waits for a rock to crush the slime.
    void ShootTheCeiling(const char* part) {
        test::Swipe(Obj(part), {0, 200});
        EXPECT_FALSE(On("vesna/vesnaArm"));
        EXPECT_FALSE(On("vesna/vesnaBody"));
        Seconds(0.6);
        ASSERT_TRUE(level_->armRaised());
        test::Tap(Obj("vesna/vesnaArm/gun"));
        ASSERT_TRUE(level_->shot());
        ASSERT_TRUE(Until([&] { return level_->crushed(); }, 3));
        Seconds(0.6);
    }
};

TEST_F(Level213Test, Level213IsWonByShootingTheCeilingAndStretchingTheSlime) {
    auto* level = Start();
    // The gun takes no tap before the arm is up.
    test::Tap(Obj("vesna/vesnaArm/gun"));
    EXPECT_FALSE(level->shot());
    ShootTheCeiling("vesna/vesnaBody");
    EXPECT_TRUE(Shown("doorgesnedenPlafond"));
    EXPECT_TRUE(Obj("draggerSlijm")->GetComponent<DraggableItem>()->enabled());
    EXPECT_FALSE(Obj("groeneSlijmTrekker")->GetComponent<TriggerEmitter>()->enabled());

    // To the right of the flat slime's anchor the width is negative: no walk.
    test::DragBy(Obj("draggerSlijm"), {150, 0});
    Seconds(0.5);
    EXPECT_FALSE(level->IsOver());
    EXPECT_LT(Obj("verpletterdSlijmRect")->rectTransform()->sizeDelta().x, 0);
    DropOn(Obj("draggerSlijm"), Obj("liora"));
    ASSERT_TRUE(Until([&] { return level->IsOver(); }, 1));
    EXPECT_FALSE(level->IsEnding());  // the walk comes first
    EXPECT_TRUE(WinScreenWithin(6));
    EXPECT_EQ(engine::AudioLog::CountPlayed("ezilme"), 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("rocks_falling"), 1);
    ExpectCleanLog();
}

// The arm's own swipe raises it too; the walk then hops everyone to the target's x.
TEST_F(Level213Test, Level213sArmSwipeRaisesTheGunAndTheFriendsWalkOver) {
    auto* level = Start();
    ShootTheCeiling("vesna/vesnaArm");
    DropOn(Obj("draggerSlijm"), Obj("liora"));
    ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 5));
    const float x = Obj("winWalkTarget")->transform()->position().x;
    for (const char* who : {"vesna", "liora", "kenzo"}) EXPECT_NEAR(Obj(who)->transform()->position().x, x, 1) << who;
}

// The help raises, fires and pulls by itself, answers true only when the level is ending, and
// a second request answers at once.
TEST_F(Level213Test, Level213sHelpPlaysTheWholeSolution) {
    auto* level = Start();
    engine::Task<bool> help = level->GetHelp();
    ASSERT_TRUE(Until([&] { return help.IsCompleted(); }, 10));
    EXPECT_TRUE(help.Result());
    EXPECT_TRUE(level->IsOver());
    engine::Task<bool> again = level->GetHelp();
    Frames(1);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_TRUE(WinScreenWithin(6));
}

// A pull that falls short of the reference width is not reported as a solution.
TEST_F(Level213Test, Level213sHelpAnswersFalseWhenThePullFallsShort) {
    auto* level = Start();
    Obj("rekkenReferentie")->rectTransform()->setSizeDelta({5000, 20});
    engine::Task<bool> help = level->GetHelp();
    ASSERT_TRUE(Until([&] { return help.IsCompleted(); }, 10));
    EXPECT_FALSE(help.Result());
    EXPECT_FALSE(level->IsOver());
}

}  // namespace

#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/levels/Level237/Level237.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level237Test : public test::OneLevelTest<Level237> {
protected:
    Level237Test() : OneLevelTest("Level237") {}
    // The stream is hidden between pours, so it is reached through the teapot.
    float Stream() {
        return Obj("teapot")->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>()->fillAmount();
    }
    bool Falling(const char* set) { return !Obj(set)->GetComponent<engine::Rigidbody2D>()->isKinematic(); }
    void ServeTea() {
        DropOn(Obj("teapot"), Obj("cup1"));
        Seconds(2.2);
        EXPECT_TRUE(Shown("cup1/cup1Tea"));
        EXPECT_FLOAT_EQ(Stream(), 1);  // stays full for the second cup
        DropOn(Obj("teapot"), Obj("cup2"));
        Seconds(2.2);
        EXPECT_FLOAT_EQ(Stream(), 0);
        DropOn(Obj("tray"), Obj("coffeTable"));
        Seconds(0.6);
        ASSERT_TRUE(level_->teaServed());
    }
    void PullOff(const char* set) { test::DragBy(Obj(set), {0, 300}, 10); }
};

TEST_F(Level237Test, Level237IsWonByTeaThenTheSetsOff) {
    auto* level = Start();
    ServeTea();
    PullOff("vr1");
    Frames(2);
    EXPECT_TRUE(level->setOff(1));
    EXPECT_TRUE(Falling("vr1"));
    EXPECT_FALSE(level->IsOver());
    PullOff("vr2");
    Frames(2);
    EXPECT_TRUE(level->IsOver());
    EXPECT_TRUE(WinScreenWithin(4.5));
    ExpectCleanLog();
}

// A set pulled off before the tea is served counts for nothing and goes back onto the head.
TEST_F(Level237Test, Level237sSetsCountOnlyAfterTheTea) {
    auto* level = Start();
    auto* set = Obj("vr1");
    const engine::Vector3 onHead = set->transform()->position();
    PullOff("vr1");
    Seconds(0.7);
    EXPECT_FALSE(level->setOff(1));
    EXPECT_FALSE(Falling("vr1"));
    EXPECT_LT((set->transform()->position() - onHead).magnitude(), 1);
}

// A counted set stays in the hand while it is held and falls only when let go.
TEST_F(Level237Test, Level237sHeldSetFallsOnlyWhenReleased) {
    auto* level = Start();
    ServeTea();
    auto* set = Obj("vr2");
    auto pointer = test::Press(set);
    test::MoveTo(pointer, test::ScreenPointOf(set) + engine::Vector2{0, 300});
    Frames(12);
    EXPECT_TRUE(level->setOff(2));
    EXPECT_FALSE(Falling("vr2"));
    test::Release(pointer);
    Frames(2);
    EXPECT_TRUE(Falling("vr2"));
}

// A second help returns at once; the first serves the tea, takes both sets off and wins.
TEST_F(Level237Test, Level237sSecondHelpReturnsAtOnce) {
    auto* level = Start();
    engine::Task<bool> help = level->GetHelp();
    Frames(2);
    EXPECT_TRUE(HelpAnswers(*level, 0.05));
    EXPECT_TRUE(Until([&] { return help.IsCompleted(); }, 20));
    Frames(2);
    EXPECT_TRUE(level->IsOver());
    EXPECT_TRUE(WinScreenWithin(4.5));
}

}  // namespace

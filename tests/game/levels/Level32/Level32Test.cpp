#include "engine/physics/BoxCollider2D.h"
#include "game/levels/Level32/Level32.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level32Test : public test::LevelPlayTest {
protected:
    Level32* Start() {
        level_ = Open<Level32>("Level32");
        EXPECT_TRUE(Until([&] { return Shown("arrowRight"); }, 5));
        return level_;
    }
    float SceneX() { return Obj("scene")->rectTransform()->anchoredPosition().x; }
    engine::GameObject* GrayCopy() { return level_->grayD->gameObject(); }
    bool Help(double seconds = 8) { return HelpAnswers(*level_, seconds); }
    Level32* level_ = nullptr;
};

TEST_F(Level32Test, Level32IsWonByDippingTheGrayItemOnTheRightScreen) {
    auto* level = Start();
    test::Tap(Obj("arrowRight"));
    EXPECT_TRUE(level->isOnRight);
    EXPECT_FALSE(Shown("arrowRight"));
    ASSERT_TRUE(Until([&] { return Shown("arrowLeft"); }, 6));
    EXPECT_FLOAT_EQ(SceneX(), -1000);
    EXPECT_FALSE(level->firstRight);

    test::Tap(Obj("scene/gray"));
    EXPECT_FALSE(Shown("scene/gray"));
    ASSERT_TRUE(GrayCopy()->activeInHierarchy());
    test::DragBy(GrayCopy(), {0, 500});
    EXPECT_FALSE(level->IsRed());  // dropped away from the pot
    Seconds(0.5);
    test::DragTo(GrayCopy(), Obj("scene/trig"));
    EXPECT_TRUE(level->IsRed());
    EXPECT_FALSE(level->grayD->enabled());
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// The second visit to the right screen plays no bubble: the left arrow comes back with the
// pan. Going left hides the bubble even while it is typed.
TEST_F(Level32Test, Level32sSecondBubbleComesOnlyAtTheFirstArrival) {
    auto* level = Start();
    test::Tap(Obj("arrowRight"));
    Seconds(1.05);
    ASSERT_TRUE(level->text2->isPlaying());
    ASSERT_TRUE(Until([&] { return Shown("arrowLeft"); }, 6));
    test::Tap(Obj("arrowLeft"));
    EXPECT_FALSE(Shown("text2"));
    ASSERT_TRUE(Until([&] { return Shown("arrowRight"); }, 3));
    EXPECT_FLOAT_EQ(SceneX(), 0);
    test::Tap(Obj("arrowRight"));
    Seconds(1.05);
    EXPECT_FALSE(Shown("text2"));
    EXPECT_TRUE(Shown("arrowLeft"));
}

TEST_F(Level32Test, Level32IgnoresADropOnAnythingButExactlyTrig) {
    auto* level = Start();
    level->gray->onPress.Invoke();
    for (const char* name : {"trigger", "Trig", "trig2", "PaintPot"}) {
        auto* other = engine::GameObject::Create(name)->AddComponent<engine::BoxCollider2D>();
        level->grayD->OnTriggerEnter2d.Invoke(other);
        EXPECT_FALSE(level->IsRed()) << name;
    }
    EXPECT_TRUE(level->grayD->enabled());
    EXPECT_FALSE(level->IsEnding());
}

// Yellow, green, gray, then the red: four steps, the first after the move right; a fifth
// answers false. The red step leaves the copy's trigger on; a later dip asks for a second win,
// which changes nothing.
TEST_F(Level32Test, Level32sHelpTakesFourCallsAndAFifthAnswersFalse) {
    auto* level = Start();
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->isOnRight);
    EXPECT_FLOAT_EQ(SceneX(), -1000);
    EXPECT_FALSE(Shown("scene/yellow"));
    EXPECT_TRUE(Shown("scene/green"));
    EXPECT_TRUE(Help());
    EXPECT_FALSE(Shown("scene/green"));
    EXPECT_TRUE(Shown("scene/gray"));
    EXPECT_TRUE(Help());
    EXPECT_FALSE(Shown("scene/gray"));
    EXPECT_FALSE(level->IsEnding());
    EXPECT_TRUE(Help());
    EXPECT_TRUE(level->IsRed());
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(Help());
    EXPECT_TRUE(level->grayD->enabled());
    level->grayD->OnTriggerEnter2d.Invoke(Obj("scene/trig")->GetComponent<engine::Collider2D>());
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace

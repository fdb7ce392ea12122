#include "engine/physics/BoxCollider2D.h"
#include "game/levels/Level23/Level23.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level23Test : public test::LevelPlayTest {
protected:
    Level23* Start() { return level_ = Open<Level23>("Level23"); }
    engine::Vector2 Anchored(const std::string& path) { return Obj(path)->rectTransform()->anchoredPosition(); }
    // Holds the cloud and keeps it over Liora, frame by frame, until `done` answers true.
    void ShadeLioraUntil(const std::function<bool()>& done, double seconds) {
        engine::PointerHandle finger = test::Press(Obj("cloud"));
        float cloudY = test::ScreenPointOf(Obj("cloud")).y;
        int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames && !done(); ++i)
            test::MoveTo(finger, engine::Vector2(test::ScreenPointOf(Obj("liora")).x, cloudY));
        // Pulling the shade away once the walk has ended changes nothing.
        test::MoveTo(finger, engine::Vector2(1000, cloudY));
        test::Release(finger);
    }
    Level23* level_ = nullptr;
};

TEST_F(Level23Test, Level23IsWonByKeepingTheShadowOnLioraAllTheWay) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return level->isWalking(); }, 6));
    ShadeLioraUntil([&] { return level->IsEnding(); }, 20);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_EQ(Anchored("liora"), Anchored("lioraTarget"));
    Seconds(0.5);
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(5));
    ExpectCleanLog();
}

// Dragging the shade off her loses, in the intro (she never starts) as during the walk (she stops).
TEST_F(Level23Test, Level23IsLostWhenTheShadowLeavesLiora) {
    for (bool duringIntro : {true, false}) {
        SCOPED_TRACE(duringIntro ? "during the intro" : "during the walk");
        auto* level = Start();
        if (!duringIntro) {
            ASSERT_TRUE(Until([&] { return level->isWalking(); }, 6));
            Seconds(1);
        }
        test::DragBy(Obj("cloud"), {500, 0});
        Frames(3);
        EXPECT_TRUE(level->IsOver());
        engine::Vector2 stoppedAt = Anchored("liora");
        ASSERT_TRUE(Until([&] { return !level->textMain->isPlaying(); }, 2));
        Frames(2);
        EXPECT_EQ(Anchored("liora"), stoppedAt);
        EXPECT_EQ(level->isWalking(), !duringIntro);
        if (duringIntro) {
            EXPECT_EQ(stoppedAt, engine::Vector2(-300, -330));
        }
        EXPECT_TRUE(LoseScreenWithin(6));
    }
}

// Help during the intro wins at once with Liora at the goal under the shade; the walk never
// starts and a second call has nothing to play.
TEST_F(Level23Test, Level23sHelpPutsLioraAtTheGoalUnderTheShadowAndAnswersOnce) {
    auto* level = Start();
    Frames(2);
    engine::Task<bool> first = level->GetHelp();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.Result());
    Frames(1);
    EXPECT_EQ(Anchored("liora"), Anchored("lioraTarget"));
    EXPECT_EQ(Anchored("shadow"), Anchored("lioraTarget"));
    engine::Task<bool> second = level->GetHelp();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    ASSERT_TRUE(Until([&] { return !level->textMain->isPlaying(); }, 2));  // the intro's end
    Frames(2);
    EXPECT_FALSE(level->isWalking());
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(WinScreenWithin(4));
}

TEST_F(Level23Test, Level23IgnoresAColliderOtherThanTheShadowLeavingLiora) {
    auto* level = Start();
    auto* sun = Obj("Sun")->AddComponent<engine::BoxCollider2D>();
    Obj("liora")->GetComponent<TriggerEmitter>()->OnTriggerExit2d.Invoke(sun);
    EXPECT_FALSE(level->IsOver());
    ASSERT_TRUE(Until([&] { return level->isWalking(); }, 6));
}

}  // namespace

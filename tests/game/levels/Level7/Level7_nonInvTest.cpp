#include "game/levels/Level7/Level7_nonInv.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/LevelPlay.h"
#include "support/SourceDir.h"

using namespace game;

namespace {

class Level7_nonInvTest : public test::LevelPlayTest {
protected:
    Level7_nonInv* Start() {
        level_ = Open<Level7_nonInv>("Level7_nonInv");
        return level_;
    }
    // The stone rides under the drag layer while held, so it is reached through the level.
    engine::GameObject* Stone() { return level_->stoneDraggable->gameObject(); }
    engine::Task<bool> HelpTask() { return level_->GetHelp(); }
    void BreakTheRock() {
        test::DragTo(Obj("hammer"), Obj("rockTrig"));
        ASSERT_TRUE(level_->hammerUsed());
        Seconds(1.1);  // the stone's jump
    }
    Level7_nonInv* level_ = nullptr;
};

TEST_F(Level7_nonInvTest, Level7_nonInvIsWonByBreakingTheRockAndLoadingTheSling) {
    auto* level = Start();
    const engine::Vector3 hammerAt = Obj("hammer")->transform()->position();
    test::DragTo(Obj("hammer"), engine::Vector2(540, 1400));  // not the rock: it slides back
    EXPECT_FALSE(level->hammerUsed());
    EXPECT_EQ(Obj("hammer")->transform()->parent(), Find("Canvas")->transform());  // back from the drag layer
    Seconds(1.1);
    EXPECT_EQ(Obj("hammer")->transform()->position(), hammerAt);

    BreakTheRock();
    EXPECT_TRUE(Shown("rock2"));
    EXPECT_FALSE(Shown("rock1"));
    const engine::Vector2 landed = Obj("stoneTarget")->rectTransform()->anchoredPosition();
    EXPECT_EQ(Stone()->rectTransform()->anchoredPosition(), landed);

    // Let go anywhere else, the stone slides back to where it landed, not to the rock.
    test::DragTo(Stone(), engine::Vector2(540, 1400));
    EXPECT_FALSE(level->stoneUsed());
    EXPECT_EQ(Stone()->transform()->parent(), Find("Canvas")->transform());
    Seconds(1.1);
    EXPECT_EQ(Stone()->rectTransform()->anchoredPosition(), landed);

    test::DragTo(Stone(), Obj("slingOnHand/slinger"));
    EXPECT_TRUE(level->stoneUsed());
    EXPECT_FALSE(Stone()->activeInHierarchy());
    Seconds(0.6);  // the empty sling shrinks away, the loaded one fires at once
    EXPECT_TRUE(level->slingUsed());
    EXPECT_FALSE(Shown("slingOnHand/slinger"));
    EXPECT_FALSE(Shown("slingWithRockOnHand/stonedSlinger"));
    EXPECT_TRUE(Shown("liora2"));
    ASSERT_TRUE(Until([&] { return Shown("lock2"); }, 4));
    EXPECT_FALSE(Shown("stone2"));
    EXPECT_TRUE(Until([&] { return Shown("door2"); }, 3));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(WinScreenWithin(6));
    ExpectCleanLog();
}

TEST_F(Level7_nonInvTest, Level7_nonInvIsWonByTheSkip) {
    auto* level = Start();
    Skip();
    EXPECT_EQ(DataManager::playerData().Coins(), 0);
    EXPECT_TRUE(Until([&] { return level->hammerUsed(); }, 5));
    EXPECT_TRUE(WinScreenWithin(20));
    EXPECT_FALSE(SkipForcedTheWin());
}

// After the player's hammer the help only moves the stone; the shot follows on its own, and the
// help answers true once the win is asked for, so the skip does not take it for a no-step.
TEST_F(Level7_nonInvTest, Level7_nonInvsHelpPlaysOnlyWhatIsLeftAndAnswersAtTheWin) {
    auto* level = Start();
    BreakTheRock();
    engine::Task<bool> help = HelpTask();
    ASSERT_TRUE(Until([&] { return level->stoneUsed(); }, 2));
    EXPECT_FALSE(help.IsCompleted());
    ASSERT_TRUE(Until([&] { return help.IsCompleted(); }, 8));
    EXPECT_TRUE(help.Result());
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(Shown("door2"));
}

TEST_F(Level7_nonInvTest, Level7_nonInvsHelpAfterThePlayerLoadedTheSlingPlaysNothing) {
    auto* level = Start();
    BreakTheRock();
    test::DragTo(Stone(), Obj("slingOnHand/slinger"));
    Seconds(0.6);
    ASSERT_TRUE(level->slingUsed());
    engine::Task<bool> help = HelpTask();
    ASSERT_TRUE(help.IsCompleted());
    EXPECT_FALSE(help.Result());
    EXPECT_TRUE(WinScreenWithin(8));
}

// The hand's offset is scaled by the multiplier, itself scaled at creation by the pivots'
// distance over handDefaultDistance (pivot2 stands 100 above pivot in the scene).
TEST_F(Level7_nonInvTest, Level7_nonInvsSlingsFollowLiorasLeftHand) {
    std::ifstream file(test::SourceDir() / "assets/scenes/Level7_nonInv.json");
    const std::string scene((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string setting = "\"handDefaultDistance\": 100";
    ASSERT_NE(scene.find(setting), std::string::npos);
    for (float distance : {100.f, 50.f}) {
        SCOPED_TRACE(distance);
        std::string text = scene;
        text.replace(text.find(setting), setting.size(), "\"handDefaultDistance\": " + std::to_string(distance));
        ASSERT_TRUE(LoadText("Level7_nonInv", text));
        const float scale = 100 / distance;
        EXPECT_FLOAT_EQ(Get<Level7_nonInv>("Canvas/Level")->lioraLeftHandRefMultiplier, scale);
        engine::Transform* hand = Find("Canvas/liora/Rig/LeftHand")->transform();
        for (engine::Vector3 at : {engine::Vector3(90, -10, 0), engine::Vector3(40, 60, 0)}) {
            hand->setLocalPosition(at);
            Frames(1);
            const engine::Vector3 expected = Find("Canvas/liora/pivot")->transform()->position() + at * scale;
            EXPECT_EQ(Find("Canvas/slingOnHand")->transform()->position(), expected);
            EXPECT_EQ(Find("Canvas/slingWithRockOnHand")->transform()->position(), expected);
        }
    }
}

// Two items held at once by two fingers each go back under their own parent.
TEST_F(Level7_nonInvTest, Level7_nonInvsItemsHeldTogetherEachGoBackWhereTheyCameFrom) {
    auto* level = Start();
    BreakTheRock();
    Seconds(1);  // the hammer's slide back
    engine::Transform* canvas = Find("Canvas")->transform();
    engine::Transform* hammer = Obj("hammer")->transform();
    const int hammerIdx = hammer->GetSiblingIndex();
    const int stoneIdx = Stone()->transform()->GetSiblingIndex();
    engine::PointerHandle first = test::Press(Obj("hammer"));
    engine::PointerHandle second = test::Press(Stone());
    EXPECT_EQ(Stone()->transform()->parent(), Obj("DragLayer")->transform());
    test::Release(first);
    test::Release(second);
    EXPECT_FALSE(level->stoneUsed());
    EXPECT_EQ(hammer->parent(), canvas);
    EXPECT_EQ(Stone()->transform()->parent(), canvas);
    // Back in the same drawing order (exact indices shift while both are out).
    EXPECT_EQ(Stone()->transform()->GetSiblingIndex() < hammer->GetSiblingIndex(), stoneIdx < hammerIdx);
}

}  // namespace

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/flow/level/CorrectAndWrongIcon.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/Level1/Level1.h"
#include "game/levels/Level1/Level1_new.h"
#include "support/GameTest.h"
#include "support/InputScript.h"

using namespace game;

namespace {

// The tutorial finger's wait before its swipe.
constexpr double kFingerWait = 0.8333333;

// The two forms of level 1 from their scene files, played as a player would.
class Level1Test : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The real end screens when the game has them; empty stand-ins until then.
        for (const char* screen : {"NextLevelWin", "NextLevelLose"})
            if (!engine::SceneManager::Exists(screen)) RegisterEmptyScenes({screen});
    }
    template <class L>
    L* Open(const std::string& scene) {
        SceneTransitionManager::setCurrentLevelName(scene);
        DataManager::setCurrentLevel(DataManager::GetLevelOrderIndexOf(scene));
        EXPECT_TRUE(Load(scene));
        return Get<L>("Canvas/Level");
    }
    engine::GameObject* Obj(const std::string& name) { return Find("Canvas/" + name); }
    engine::Vector2 Anchored(const std::string& name) { return Obj(name)->rectTransform()->anchoredPosition(); }
    // The help button, then the offer's skip button once it has slid in.
    void Skip() {
        test::Tap(Find("CanvasUI/BottomButtons/HelpButton"));
        Seconds(0.6);
        test::Tap(Find("CanvasUI/SkipLevelPanel/Card/SkipButton"));
    }
    // Liora dragged onto her spot and let go there.
    void DropOnSpot() {
        auto finger = test::Press(Obj("liora"));
        test::MoveTo(finger, Obj("lioraTrig"));
        Frames(3);
        test::Release(finger);
        Frames(2);
    }
    bool WinScreenWithin(double seconds) {
        return Until([&] { return ActiveScene() == "NextLevelWin"; }, seconds);
    }
    static std::string BodyState() {
        LioraAnim* rig = LioraAnim::instance();
        return rig && rig->anim ? rig->anim->GetCurrentAnimatorStateInfo(0).name : "";
    }
};

TEST_F(Level1Test, Level1IsWonByDraggingTheRockOntoTheTankAndThenLioraBesideTheMan) {
    auto* level = Open<Level1>("Level1");
    int index = DataManager::currentLevel();
    engine::Vector2 lioraStart = Anchored("liora");
    // Liora cannot be moved before the rock has done its work.
    test::DragTo(Obj("liora"), Obj("lioraTrig"));
    EXPECT_EQ(Anchored("liora"), lioraStart);
    EXPECT_TRUE(Until([&] { return level->isTextMainOver(); }, 10));
    EXPECT_NE(engine::GameObject::Find("Canvas/fingerRock"), nullptr);  // tutorials are on

    test::DragTo(Obj("rock"), Obj("rockTrig"));
    EXPECT_TRUE(level->isStoneThrown());
    EXPECT_EQ(engine::GameObject::Find("Canvas/rock"), nullptr);
    Seconds(2.2);
    EXPECT_NEAR(Obj("flood")->GetComponent<engine::Image>()->color().a, 1, 1e-3);
    EXPECT_NE(engine::GameObject::Find("Canvas/fingerLiora"), nullptr);

    test::DragTo(Obj("liora"), Obj("lioraTrig"));
    EXPECT_TRUE(level->isLioraDragged());
    EXPECT_EQ(engine::GameObject::Find("Canvas/fingerLiora"), nullptr);
    Seconds(5);
    EXPECT_EQ(Anchored("guy"), Anchored("guy2"));
    EXPECT_EQ(BodyState(), "walk");
    EXPECT_TRUE(WinScreenWithin(8));
    EXPECT_TRUE(DataManager::playerData().completedLevels.Contains(index));
    EXPECT_EQ(DataManager::playerData().LastReachedLevel(), index + 1);
    ExpectCleanLog();
}

// Dragged across her spot and let go by the door, Liora has not been put beside the man: only
// a drop on her spot counts.
TEST_F(Level1Test, Level1TakesLioraOnlyWhenSheIsLetGoOnHerSpot) {
    auto* level = Open<Level1>("Level1");
    ASSERT_TRUE(Until([&] { return level->isTextMainOver(); }, 10));
    test::DragTo(Obj("rock"), Obj("rockTrig"));
    Seconds(2.2);
    const engine::Vector2 guyAt = Anchored("guy");
    test::DragTo(Obj("liora"), Obj("door"));
    Seconds(2.5);
    EXPECT_FALSE(level->isLioraDragged());
    EXPECT_EQ(Anchored("guy"), guyAt) << "the man stays";
    DropOnSpot();
    EXPECT_TRUE(level->isLioraDragged());
    EXPECT_TRUE(WinScreenWithin(12));
}

TEST_F(Level1Test, Level1IsWonByTheSkipPlayingItsSteps) {
    auto* level = Open<Level1>("Level1");
    Skip();  // during the opening: the first step waits for it
    EXPECT_EQ(DataManager::playerData().Coins(), 0);
    EXPECT_TRUE(Until([&] { return level->isStoneThrown(); }, 10));
    EXPECT_TRUE(Until([&] { return level->isLioraDragged(); }, 6));
    EXPECT_TRUE(WinScreenWithin(12));
    bool forced = false;
    for (auto& e : logs().Entries()) forced |= e.message.find("did not end the level") != std::string::npos;
    EXPECT_FALSE(forced);
}

TEST_F(Level1Test, Level1sThirdHelpCallAnswersFalseAndPlaysNothing) {
    auto* level = Open<Level1>("Level1");
    engine::Task<bool> first = level->GetHelp();
    EXPECT_TRUE(Until([&] { return first.IsCompleted(); }, 12));
    EXPECT_TRUE(first.Result());
    engine::Task<bool> second = level->GetHelp();
    EXPECT_TRUE(Until([&] { return second.IsCompleted(); }, 3));
    EXPECT_TRUE(second.Result());
    engine::Vector2 lioraAt = Anchored("liora");
    engine::Task<bool> third = level->GetHelp();
    Frames(2);
    ASSERT_TRUE(third.IsCompleted());
    EXPECT_FALSE(third.Result());
    EXPECT_EQ(Anchored("liora"), lioraAt);
}

TEST_F(Level1Test, Level1NewIsWonByDraggingTheWizardOntoLiora) {
    auto* level = Open<Level1_new>("Level1_new");
    Frames(2);
    EXPECT_EQ(BodyState(), "worried_at_door");
    test::DragTo(Obj("borrick"), Obj("liora"));
    EXPECT_TRUE(level->borrickDraggedFlag());
    EXPECT_TRUE(level->IsEnding());
    Seconds(0.5);
    auto* wizard = Obj("borrick")->GetComponent<engine::Animator>();
    EXPECT_EQ(wizard->GetCurrentAnimatorStateInfo(0).name, "Borrick_kick");
    EXPECT_EQ(BodyState(), "kicked_away");
    EXPECT_TRUE(Obj("door")->GetComponent<engine::Animator>()->enabled());
    EXPECT_TRUE(level->GetComponentsInChildren<CorrectAndWrongIcon>(true).empty());
    Seconds(0.6);  // the icon comes 1 s after the kick began
    EXPECT_EQ(level->GetComponentsInChildren<CorrectAndWrongIcon>(true).size(), 1u);
    // Dragged within 5 s: the tutorial finger never shows.
    Seconds(4.5);
    EXPECT_EQ(engine::GameObject::Find("Canvas/tutorialFinger"), nullptr);
    EXPECT_TRUE(WinScreenWithin(3));
}

TEST_F(Level1Test, Level1NewShowsItsTutorialFingerAfterFiveIdleSecondsAndIsWonByTheSkip) {
    auto* level = Open<Level1_new>("Level1_new");
    Seconds(4.8);
    EXPECT_EQ(engine::GameObject::Find("Canvas/tutorialFinger"), nullptr);
    Seconds(0.3);
    ASSERT_NE(engine::GameObject::Find("Canvas/tutorialFinger"), nullptr);
    Skip();
    EXPECT_EQ(DataManager::playerData().Coins(), 0);
    EXPECT_TRUE(Until([&] { return level->borrickDraggedFlag(); }, 2));
    // The offer held the level's time, so the finger's wait before its swipe may still run:
    // it goes once that wait is over.
    EXPECT_TRUE(Until([] { return engine::GameObject::Find("Canvas/tutorialFinger") == nullptr; },
                      kFingerWait));
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace

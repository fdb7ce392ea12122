/*
 * Plays the level from a fresh scene to the win screen, by hand and by the skip, and checks that
 * the win unlocks the cat and saves it. The route spans two screens reached by sliding the
 * background: the key is taken on the second, from under the man, and opens the lock on the first.
 * WinByPlay and WinBySkip carry the route so that the unlock tests can share it, while the help
 * tests await the level's own help calls, one for the key and one for the rescue. Each run goes
 * through Start, which sets level_ for the other helpers.
 */
#include <string>

#include "engine/audio/AudioLog.h"
#include "game/core/save/PlayerDataLoader.h"
#include "game/levels/Level15/Level15.h"
#include "game/meta/Home.h"
#include "game/meta/PetUnlocks.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

using Pet = PlayerData::PetType;

// Level 15 plays in the cat's scene "Level16".
class Level15Test : public test::LevelPlayTest {
protected:
    // The boot scene supplies the AudioManager and so loads before the level. The log is cleared
    // between the two, so that counts such as one lock_open cover this run alone, also when a test
    // starts the level twice.
    Level15* Start() {
        EXPECT_TRUE(LoadText("Boot", R"({ "scene": "Boot", "objects": [
            { "name": "Audio", "components": [ { "type": "AudioManager" } ] } ] })"));
        engine::AudioLog::Clear();
        level_ = Open<Level15>("Level16");
        return level_;
    }
    float BgX() { return Obj("bg")->rectTransform()->anchoredPosition().x; }
    engine::GameObject* KeyItem() { return level_->keyDraggable->gameObject(); }
    bool Help(double seconds = 20) {
        engine::Task<bool> task = level_->GetHelp();
        // A call that never finishes fails the test here and also returns false, so a caller that
        // expects false cannot mistake a hang for an answer.
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }, seconds));
        return task.IsCompleted() && task.Result();
    }
    // From a fresh scene to the win screen as a player would.
    void WinByPlay() {
        Start();
        ASSERT_TRUE(Until([&] { return level_->isOpeningOver(); }, 10));
        test::Tap(Obj("arrowRight"));
        Seconds(1.1);
        EXPECT_FLOAT_EQ(BgX(), 0);
        EXPECT_TRUE(Shown("arrowLeft"));
        EXPECT_TRUE(Shown("text2"));

        test::Tap(Obj("bg/key"));  // the man stands on it: the press is his
        EXPECT_FALSE(level_->isKeyTaken());
        test::DragBy(Obj("bg/guy"), {0, 450});
        test::DragBy(Obj("bg/guy"), {-100, 0});
        EXPECT_EQ(engine::AudioLog::CountPlayed("blip"), 1);
        test::Tap(Obj("bg/key"));
        EXPECT_TRUE(level_->isKeyTaken());
        EXPECT_TRUE(KeyItem()->activeInHierarchy());

        test::DragTo(KeyItem(), engine::Vector2(300, 1400));  // anywhere but the lock: nothing
        EXPECT_FALSE(level_->isKeyUsed());
        Seconds(1.1);  // back in its slot
        test::Tap(Obj("arrowLeft"));
        Seconds(1.1);
        EXPECT_FLOAT_EQ(BgX(), level_->bgX);
        EXPECT_TRUE(Shown("arrowRight"));

        test::DragTo(KeyItem(), Obj("bg/trig"));
        EXPECT_TRUE(level_->isKeyUsed());
        EXPECT_TRUE(level_->IsOver());
        EXPECT_FALSE(KeyItem()->activeInHierarchy());
        EXPECT_TRUE(Shown("bg/door2"));
        EXPECT_TRUE(Shown("bg/door3"));
        EXPECT_FALSE(Shown("arrowRight") || Shown("arrowLeft"));
        EXPECT_TRUE(Until([&] { return Shown("liora2"); }, 6));
        EXPECT_FALSE(Shown("cat"));
        EXPECT_TRUE(WinScreenWithin(6));
        EXPECT_EQ(engine::AudioLog::CountPlayed("lock_open"), 1);
    }
    void WinBySkip() {
        Start();
        Skip();
        EXPECT_TRUE(WinScreenWithin(40));
        EXPECT_FALSE(SkipForcedTheWin());
    }
    // Looks at the live data and at a copy loaded from the save, since an unlock that was never
    // saved would pass the first check alone.
    static void ExpectCatUnlockedAndSaved() {
        EXPECT_TRUE(PetUnlocks::IsUnlocked(Pet::cat));
        const PlayerData saved = PlayerDataLoader::Load();
        const auto* cat = saved.unlockedPets.Find(Pet::cat);
        EXPECT_TRUE(cat && cat->Contains(0));
    }
    Level15* level_ = nullptr;
};

TEST_F(Level15Test, Level15IsWonByTakingTheKeyFromUnderTheManAndOpeningTheLockAndUnlocksTheCat) {
    ASSERT_FALSE(PetUnlocks::IsUnlocked(Pet::cat));
    WinByPlay();
    ExpectCatUnlockedAndSaved();
    EXPECT_TRUE(Home::openPetsTutorial);
    ExpectCleanLog();
}

TEST_F(Level15Test, Level15IsWonByTheSkipAndUnlocksTheCat) {
    WinBySkip();
    ExpectCatUnlockedAndSaved();
}

TEST_F(Level15Test, Level15LeavesTheCatOfAPlayerWhoOwnsItAsItWas) {
    for (bool bySkip : {false, true}) {
        SCOPED_TRACE(bySkip ? "by the skip" : "by play");
        PlayerData& pd = DataManager::playerData();
        // The owned set and the selection differ from a fresh unlock: were the level to write {0}
        // over {0, 3}, or select 0 instead of 3, the checks below would show it.
        pd.unlockedPets[Pet::cat] = OrderedSet<int32_t>{0, 3};
        pd.selectedPets[Pet::cat] = 3;
        DataManager::SavePlayerData();
        // The flag outlives a run, so it is cleared for each round.
        Home::openPetsTutorial = false;

        if (bySkip) WinBySkip();
        else WinByPlay();

        const PlayerData& now = DataManager::playerData();
        EXPECT_TRUE(*now.unlockedPets.Find(Pet::cat) == (OrderedSet<int32_t>{0, 3}));
        EXPECT_EQ(*now.selectedPets.Find(Pet::cat), 3);
        EXPECT_FALSE(Home::openPetsTutorial);
        const PlayerData saved = PlayerDataLoader::Load();
        const auto* cat = saved.unlockedPets.Find(Pet::cat);
        ASSERT_NE(cat, nullptr);
        EXPECT_TRUE(*cat == (OrderedSet<int32_t>{0, 3}));
    }
}

TEST_F(Level15Test, Level15sTwoHelpCallsWinFromAFreshStart) {
    Start();
    EXPECT_TRUE(Help());  // to the second screen, the man off the key, the key taken
    EXPECT_FLOAT_EQ(BgX(), 0);
    EXPECT_FLOAT_EQ(Obj("bg/guy")->rectTransform()->anchoredPosition().y, 0);
    EXPECT_TRUE(level_->isKeyTaken());
    EXPECT_FALSE(Shown("bg/key"));
    EXPECT_TRUE(KeyItem()->activeInHierarchy());
    EXPECT_TRUE(Help());  // back, and the rescue
    EXPECT_FLOAT_EQ(BgX(), level_->bgX);
    EXPECT_TRUE(Shown("liora2"));
    EXPECT_FALSE(Shown("arrowRight"));
    // With the level over there is nothing left to play, and the call must answer false within a
    // second.
    EXPECT_FALSE(Help(1));
    EXPECT_TRUE(WinScreenWithin(4));
}

TEST_F(Level15Test, Level15sHelpUnlocksTheCatAtOnceEvenWhenItAnswersFalse) {
    Start();
    engine::Task<bool> first = level_->GetHelp();
    // No frame has run since the call, so the unlock happens inside GetHelp itself, before its
    // first wait.
    EXPECT_TRUE(PetUnlocks::IsUnlocked(Pet::cat));
    ASSERT_TRUE(Until([&] { return first.IsCompleted(); }, 10));
    EXPECT_TRUE(Help());
    ASSERT_TRUE(level_->IsOver());

    // Emptying the set makes the late call prove itself: only a new unlock can put 0 back, though
    // the call answers false at once.
    DataManager::playerData().unlockedPets[Pet::cat].Clear();
    engine::Task<bool> late = level_->GetHelp();
    ASSERT_TRUE(late.IsCompleted());
    EXPECT_FALSE(late.Result());
    ExpectCatUnlockedAndSaved();
}

// The help tells the screen by the arrows shown; during a slide both are hidden, so it waits
// for the slide to end instead of playing the rescue off to the side.
TEST_F(Level15Test, Level15sHelpDuringASlideWaitsForItToEnd) {
    Start();
    EXPECT_TRUE(Help());  // the key, on the second screen
    test::Tap(Obj("arrowLeft"));
    Seconds(1.1);
    ASSERT_FLOAT_EQ(BgX(), level_->bgX);
    test::Tap(Obj("arrowRight"));
    // Guards the premise: had the slide already ended, the help below would have no wait to show.
    ASSERT_TRUE(level_->isSliding());
    EXPECT_TRUE(Help());  // back to the first screen for the rescue
    EXPECT_FLOAT_EQ(BgX(), level_->bgX);
    EXPECT_TRUE(Shown("liora2"));
    EXPECT_FALSE(Shown("arrowRight") || Shown("arrowLeft"));
}

}  // namespace

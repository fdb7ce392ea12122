#include "game/levels/Level231/Level231.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level231Test : public test::OneLevelTest<Level231> {
protected:
    Level231Test() : OneLevelTest("Level231") {}
    void OpenShelves() {
        test::Tap(Obj("tvShelfBox/tvShelf"));
        test::Tap(Obj("cleanerShelf"));
        Seconds(1.6);
    }
    void PlayMusic() {
        DropOn(Obj("tvItems/cd"), Obj("gramophone"));
        ASSERT_TRUE(level_->musicPlaying());
    }
    // The spray's or the cloth's whole turn: to the screen, its shake, and back.
    void Bring(const char* item) {
        DropOn(Obj(std::string("cleanerItems/") + item), Obj("tvTrigger"));
        Seconds(2.7);
    }
};

TEST_F(Level231Test, Level231IsWonByCleaningTheScreenThenPlayingMusic) {
    auto* level = Start();
    OpenShelves();
    Bring("spray");
    EXPECT_TRUE(level->waterSplashed());
    EXPECT_TRUE(Shown("tvTrigger/tvWater"));
    Bring("cloth");
    EXPECT_TRUE(level->tvCleaned());
    EXPECT_FALSE(Shown("tvTrigger/tvDirt"));
    // Cleaning alone does not win.
    EXPECT_FALSE(WinScreenWithin(1.5));
    PlayMusic();
    EXPECT_FALSE(Shown("tvItems/cd"));
    EXPECT_TRUE(Shown("figure/faceHappy"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

TEST_F(Level231Test, Level231IsWonByMusicThenCleaning) {
    Start();
    OpenShelves();
    PlayMusic();
    // The notes rise while the music plays; music alone does not win.
    Seconds(1);
    EXPECT_TRUE(Shown("notes/note0"));
    EXPECT_FALSE(WinScreenWithin(1));
    Bring("spray");
    Bring("cloth");
    EXPECT_TRUE(WinScreenWithin(3));
}

// The cloth on a dry screen does nothing; it must come again after the spray.
TEST_F(Level231Test, Level231sClothBeforeTheSprayDoesNothing) {
    auto* level = Start();
    OpenShelves();
    Bring("cloth");
    EXPECT_FALSE(level->tvCleaned());
    EXPECT_TRUE(Shown("tvTrigger/tvDirt"));
    Bring("spray");
    Bring("cloth");
    EXPECT_TRUE(level->tvCleaned());
}

// Let go away from its goal, an item goes back under its shelf at its old place there.
TEST_F(Level231Test, Level231sItemReleasedAwayReturnsToItsPlaceAmongItsSiblings) {
    Start();
    OpenShelves();
    auto* spray = Obj("cleanerItems/spray");
    const int index = spray->transform()->GetSiblingIndex();
    auto pointer = test::Press(spray);
    test::MoveTo(pointer, test::ScreenPointOf(spray) + engine::Vector2{0, 500});
    Frames(5);
    EXPECT_EQ(spray->transform()->parent()->gameObject()->name(), "dragParent");
    test::Release(pointer);
    Frames(2);
    EXPECT_EQ(spray->transform()->parent()->gameObject()->name(), "cleanerItems");
    EXPECT_EQ(spray->transform()->GetSiblingIndex(), index);
}

// With the music already on, the solution goes straight to the cleaning and wins.
TEST_F(Level231Test, Level231sSolutionAfterTheMusicOnlyCleans) {
    auto* level = Start();
    test::Tap(Obj("tvShelfBox/tvShelf"));
    Seconds(1.6);
    PlayMusic();
    EXPECT_TRUE(HelpAnswers(*level, 12));
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace

#include "engine/time/Time.h"
#include "game/levels/Level116/Level116.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level116Test : public test::OneLevelTest<Level116> {
protected:
    Level116Test() : OneLevelTest("Level116") {}
    engine::GameObject* Button(int k) { return Obj("button" + std::to_string(k)); }
    // Waits for the next note and presses its button while it shows.
    void AnswerNextNote() {
        const int next = level_->currentNoteIndex() + 1;
        ASSERT_TRUE(Until([&] { return level_->noteShowing() && level_->currentNoteIndex() == next; }, 3));
        Seconds(0.2);
        test::Tap(Button(level_->noteOrder.at(next)));
    }
    static bool MusicMuted() { return AudioManager::instance()->musicSource->mute(); }
};

TEST_F(Level116Test, Level116IsWonByPressingEveryNoteAsItShows) {
    AudioManager::SetMusicOn(true);
    auto* level = Start();
    EXPECT_TRUE(MusicMuted());
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    for (int i = 0; i < 12; ++i) AnswerNextNote();
    test::Tap(Button(level->noteOrder.back()));  // the same note pressed again is harmless
    ASSERT_TRUE(Until([&] { return level->IsEnding(); }, 3));
    EXPECT_NEAR(engine::Time::realtimeSinceStartupAsDouble() - start, 24, 0.5);
    EXPECT_FALSE(level->lost());
    EXPECT_TRUE(Shown("doneIcon"));
    EXPECT_TRUE(WinScreenWithin(3));
    EXPECT_FALSE(MusicMuted()) << "the level unmutes what it muted";
}

// A wrong button, a press between notes (before the first one too) and a missed note each lose.
TEST_F(Level116Test, Level116IsLostByAWrongEarlyOrMissingPress) {
    enum class Fault { WrongButton, BeforeTheFirstNote, BetweenNotes, Missed };
    for (Fault fault : {Fault::WrongButton, Fault::BeforeTheFirstNote, Fault::BetweenNotes, Fault::Missed}) {
        SCOPED_TRACE(static_cast<int>(fault));
        auto* level = Start();
        if (fault == Fault::BeforeTheFirstNote) test::Tap(Button(0));
        if (fault != Fault::BeforeTheFirstNote) AnswerNextNote();
        if (fault == Fault::WrongButton) {
            ASSERT_TRUE(Until([&] { return level->noteShowing() && level->currentNoteIndex() == 1; }, 3));
            test::Tap(Button(0));  // note 1 wants button 1
        }
        if (fault == Fault::BetweenNotes) {
            ASSERT_TRUE(Until([&] { return !level->noteShowing(); }, 3));
            test::Tap(Button(1));
        }
        EXPECT_TRUE(Until([&] { return level->lost(); }, 4));
        EXPECT_TRUE(LoseScreenWithin(4));
    }
}

// Paused, no note shows or hides; the sequence goes on once the game runs again.
TEST_F(Level116Test, Level116HoldsItsNotesWhileThePauseLasts) {
    auto* level = Start();
    AnswerNextNote();
    engine::Time::setTimeScale(0);
    Seconds(3);
    EXPECT_TRUE(level->noteShowing());
    EXPECT_EQ(level->currentNoteIndex(), 0);
    engine::Time::setTimeScale(1);
    EXPECT_TRUE(Until([&] { return level->currentNoteIndex() == 1; }, 3));
    EXPECT_FALSE(level->lost());
}

// With the music setting off the level neither mutes nor unmutes.
TEST_F(Level116Test, Level116LeavesTheMusicAloneWhenItIsOff) {
    StartAudio();
    AudioManager::SetMusicOn(false);
    AudioManager::instance()->MuteMusic(false);
    Start();
    EXPECT_FALSE(MusicMuted());
    AudioManager::instance()->MuteMusic(true);  // someone else's mute
    EXPECT_TRUE(Load("NextLevelLose"));
    EXPECT_TRUE(MusicMuted());
}

// Asked before the first note shows, the help waits for it instead of reading a note before the
// first, and the sequence wins.
TEST_F(Level116Test, Level116HelpBeforeTheFirstNoteWins) {
    auto* level = Start();
    Skip();
    EXPECT_EQ(level->currentNoteIndex(), -1);
    EXPECT_TRUE(WinScreenWithin(30));
    EXPECT_FALSE(SkipForcedTheWin());
    ExpectCleanLog();
}

}  // namespace

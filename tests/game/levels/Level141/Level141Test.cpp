/*
 * Plays Level141 through simulated drags, one test for the whole winning route and one for how a
 * single piece behaves. Both start the level afresh, drag the horn over hidden pieces to reveal
 * them, and then drag the pieces themselves. Results are read from the level's done flags, the
 * pieces' positions and alpha, and the log of played sounds.
 */
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/levels/Level141/Level141.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level141Test : public test::OneLevelTest<Level141> {
protected:
    Level141Test() : OneLevelTest("Level141") {}
    float Alpha(const char* piece) { return Obj(piece)->GetComponent<engine::Image>()->color().a; }
    bool HornSounds() { return Obj("horn")->GetComponent<engine::AudioSource>()->isPlaying(); }
};

// The horn, sounding only while dragged, reveals the pieces; the three movable ones dropped on
// their places join into the heart, and the faces change 1.7 s after the third.
TEST_F(Level141Test, Level141IsWonByRevealingThePiecesAndPuttingThemInPlace) {
    auto* level = Start();
    // The log is emptied so that the exact counts below cover only this test's drags.
    engine::AudioLog::Clear();
    auto finger = test::Press(Obj("horn"));
    EXPECT_TRUE(HornSounds());
    for (const char* piece : {"h1", "h2", "h3", "h4"}) {
        // One unbroken press visits all four pieces, with 12 frames spent over each before moving
        // on.
        test::MoveTo(finger, Obj(piece));
        Frames(12);
    }
    test::Release(finger);
    EXPECT_FALSE(HornSounds());
    EXPECT_EQ(engine::AudioLog::CountPlayed("disappear_blip"), 4);
    Seconds(0.6);
    for (const char* piece : {"h1", "h2", "h3", "h4"}) EXPECT_GT(Alpha(piece), 0.9f) << piece;
    DropOn(Obj("horn"), Obj("h1"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("disappear_blip"), 4) << "a shown piece is left alone";
    DropOn(Obj("horn"), Obj("dorvin"));
    // A place accepts only its own piece, so h2 on h1Pos must leave h2Done false.
    DropOn(Obj("h2"), Obj("h1Pos"));
    EXPECT_FALSE(level->h2Done);
    DropOn(Obj("h2"), Obj("h2Pos"));
    DropOn(Obj("h1"), Obj("h1Pos"));
    EXPECT_TRUE(level->h1Done && level->h2Done);
    EXPECT_FALSE(level->over);
    DropOn(Obj("h3"), Obj("h3Pos"));
    Frames(1);
    EXPECT_TRUE(level->over);
    // The two waits bracket the 1.7 s change: still hidden at about 1.3 s, shown by about 1.9 s.
    Seconds(1.3);
    EXPECT_FALSE(Shown("lioraFace1"));
    Seconds(0.6);
    EXPECT_TRUE(Shown("lioraFace1") && Shown("dorvinFace1"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// A hidden piece takes no drag; a revealed one dropped off its place stays there, still draggable.
TEST_F(Level141Test, APieceMovesOnlyOnceRevealedAndStaysWhereDropped) {
    Start();
    const engine::Vector3 start = Obj("h1")->transform()->position();
    test::DragBy(Obj("h1"), {150, 0});
    EXPECT_NEAR(Obj("h1")->transform()->position().x, start.x, 0.01);
    DropOn(Obj("horn"), Obj("h1"));
    DropOn(Obj("horn"), Obj("dorvin"));
    Seconds(0.6);
    DropOn(Obj("h1"), Obj("liora"));
    const engine::Vector3 dropped = Obj("h1")->transform()->position();
    // A piece that sprang back would give a sum near 0.
    EXPECT_GT(std::abs(dropped.x - start.x) + std::abs(dropped.y - start.y), 100);
    Seconds(1);
    EXPECT_NEAR(Obj("h1")->transform()->position().x, dropped.x, 0.01);
    DropOn(Obj("h1"), Obj("h1Pos"));
    EXPECT_NEAR(Obj("h1")->transform()->position().x, Obj("h1Pos")->transform()->position().x, 0.01);
}

}  // namespace

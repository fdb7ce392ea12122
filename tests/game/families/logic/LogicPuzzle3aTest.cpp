/*
 * Plays logic puzzle 7, where two tiles are turned and a third is stretched to a mark. Turn()
 * sweeps a simulated finger along an arc and StretchToMark() drags the third tile's end; both then
 * run frames so the puzzle can notice the new state. The three placed flags can be set in a
 * different order, and the boxes go from gray to lime when the last one is set. The closing step
 * counts from that moment.
 */
#include <cmath>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "game/families/logic/LogicPuzzle3a.h"
#include "LogicPlay.h"

using namespace game;

namespace {

class LogicPuzzle3aTest : public test::LogicPlayTest {
protected:
    LogicPuzzle3a* Start() { return OpenPuzzle<LogicPuzzle3a>(7); }
    // The finger turns the tile about its centre by `degrees` (counter-clockwise positive).
    void Turn(const char* tile, float degrees) {
        engine::Vector2 centre = test::ScreenPointOf(Obj(tile));
        std::vector<engine::Vector2> arc;
        // The arc starts 120 to the right of the centre, at angle 0, and i = 24 lands exactly on
        // `degrees`. For -80 each step is about -3.33 degrees.
        for (int i = 0; i <= 24; ++i) {
            float a = degrees * static_cast<float>(i) / 24 * engine::Mathf::Deg2Rad;
            arc.push_back(centre + engine::Vector2{std::cos(a), std::sin(a)} * 120);
        }
        engine::InputDriver().DragPath(arc, 24);
        Frames(1);
    }
    float Angle(const char* tile) { return Obj(tile)->transform()->localEulerAngles().z; }
    std::string BoxSprite(const char* box) { return Get<engine::Image>(std::string("Canvas/") + box)->sprite.name; }
    void StretchToMark() {
        test::DragTo(Obj("tile3Btn"), Obj("tile"));
        Frames(2);
    }
};

TEST_F(LogicPuzzle3aTest, IsSolvedByTurningTwoTilesAndStretchingTheThird) {
    WithAudio();
    auto* puzzle = Start();
    Turn("tile1", -80);
    EXPECT_TRUE(puzzle->placed1());
    // Placing snaps the tile to an exact angle rather than leaving it where the finger stopped.
    // Euler angles read from 0 to 360 here, so a quarter turn clockwise shows as 270, not -90.
    EXPECT_NEAR(Angle("tile1"), 270, 0.01);
    Turn("tile2", 75);
    EXPECT_TRUE(puzzle->placed2());
    EXPECT_NEAR(Angle("tile2"), 90, 0.01);
    EXPECT_EQ(BoxSprite("box1"), "gray");
    StretchToMark();
    EXPECT_TRUE(puzzle->placed3());
    EXPECT_EQ(engine::AudioLog::CountPlayed("tile_stretch"), 1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("tile_place"), 2);
    // The stretched tile reaches from its anchor to the end, which sits on the mark.
    EXPECT_NEAR(Obj("tile3Btn")->transform()->position().x, Obj("tile")->transform()->position().x, 0.5);
    auto* tile3 = Obj("tile3")->rectTransform();
    auto* end = Obj("tile3Btn")->rectTransform();
    // The width must equal the distance between the two anchored positions, a comparison that
    // holds while both objects are laid out against the same anchor point.
    EXPECT_NEAR(tile3->sizeDelta().x, (end->anchoredPosition() - tile3->anchoredPosition()).magnitude(), 0.5);
    EXPECT_EQ(BoxSprite("box1"), "lime");
    EXPECT_EQ(BoxSprite("box2"), "lime");
    // The two waits bracket the closing delay: no mark at 0.9 s, a mark by 1.1 s.
    Seconds(0.9);
    EXPECT_FALSE(CorrectMarkShown());
    Seconds(0.2);
    EXPECT_TRUE(CorrectMarkShown());
    EXPECT_TRUE(WinScreenWithin(1.1));
    ExpectCleanLog();
}

TEST_F(LogicPuzzle3aTest, TheTurnedTilesSitOnlyInsideTheirRanges) {
    struct Case {
        const char* tile;
        float angle;
        bool placed;
        float shown;
    };
    // The lower limits are exclusive: tile1 fails at 270 and tile2 at 70. The first tile also
    // fails at 290, so its range is open at both ends, and 270 is refused as an input although it
    // is the angle a placed tile ends on. The second accepts 71 and 200 alike and turns to 90 from
    // both.
    for (const Case& c : {Case{"tile1", 270, false, 270}, Case{"tile1", 290, false, 290}, Case{"tile1", 280, true, 270},
                          Case{"tile2", 70, false, 70}, Case{"tile2", 71, true, 90}, Case{"tile2", 200, true, 90}}) {
        SCOPED_TRACE(std::string(c.tile) + " at " + std::to_string(c.angle));
        // A fresh scene for each case keeps a tile placed by one case from counting in the next.
        auto* puzzle = Start();
        // Setting the angle directly hits the limits exactly, which a finger's arc could miss by
        // rounding.
        Get<RotateableItem>(std::string("Canvas/") + c.tile)->setAngle(c.angle);
        Frames(1);
        EXPECT_EQ(std::string(c.tile) == "tile1" ? puzzle->placed1() : puzzle->placed2(), c.placed);
        EXPECT_NEAR(Angle(c.tile), c.shown, 0.01);
    }
}

TEST_F(LogicPuzzle3aTest, InAnyOrderTheBoxesTurnGreenOnlyWithTheLastTile) {
    auto* puzzle = Start();
    StretchToMark();
    EXPECT_TRUE(puzzle->placed3());
    // The placed end no longer follows the finger.
    engine::Vector3 at = Obj("tile3Btn")->transform()->position();
    test::DragBy(Obj("tile3Btn"), {-300, 0});
    EXPECT_NEAR(Obj("tile3Btn")->transform()->position().x, at.x, 0.5);
    Turn("tile2", 80);
    EXPECT_EQ(BoxSprite("box2"), "gray");
    // Two seconds outlast the closing delay of about one, so a missing mark means the closing step
    // has not begun.
    Seconds(2);
    EXPECT_FALSE(CorrectMarkShown());
    Turn("tile1", -85);
    EXPECT_EQ(BoxSprite("box2"), "lime");
    EXPECT_TRUE(WinScreenWithin(2.2));
}

}  // namespace

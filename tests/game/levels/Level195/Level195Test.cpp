#include "engine/audio/AudioLog.h"
#include "game/levels/Level195/Level195.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level195Test : public test::OneLevelTest<Level195> {
protected:
    Level195Test() : OneLevelTest("Level195") {}
    static constexpr const char* kModem = "Scroll/Viewport/Content/modem";
};

// The scrollbars carry the modem (under the scroll content) past the marker (on the screen):
// the comparison is made on the screen, so scrolling can win. The move sound plays once.
TEST_F(Level195Test, Level195IsWonByScrollingTheModemLeftOfTheMarkerThenTappingVesna) {
    auto* level = Start();
    EXPECT_FALSE(level->ModemLeftOfMarker());
    test::DragBy(Obj("verticalsb/Sliding/handle"), {0, -200});
    test::DragBy(Obj("verticalsb/Sliding/handle"), {0, -100});
    EXPECT_EQ(engine::AudioLog::CountPlayed("move"), 1);
    test::DragBy(Obj("horizontalsb/Sliding/handle"), {400, 0});
    ASSERT_TRUE(level->ModemLeftOfMarker()) << "modem at " << Obj(kModem)->transform()->position().x;
    test::Tap(Obj("vesna"));
    EXPECT_TRUE(Shown("vesna/phone/screenConnected"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// A tap before the modem is past the marker fails.
TEST_F(Level195Test, Level195IsLostByTappingVesnaWithTheModemFarAway) {
    Start();
    test::Tap(Obj("vesna"));
    EXPECT_TRUE(Shown("vesna/phone/screenFailed"));
    EXPECT_TRUE(LoseScreenWithin(3));
}

// Exactly at the marker is not left of it.
TEST_F(Level195Test, Level195AModemAtTheMarkerIsALoss) {
    auto* level = Start();
    auto* modem = Obj(kModem)->transform();
    auto p = modem->position();
    p.x = Obj("threshold")->transform()->position().x;
    modem->setPosition(p);
    EXPECT_FALSE(level->ModemLeftOfMarker());
    test::Tap(Obj("vesna"));
    EXPECT_TRUE(LoseScreenWithin(3));
}

}  // namespace

#include <string>

#include "engine/audio/AudioLog.h"
#include "game/levels/Level147/Level147.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level147Test : public test::OneLevelTest<Level147> {
protected:
    Level147Test() : OneLevelTest("Level147") {}
    void PressCode(const std::string& code) {
        for (char digit : code) test::Tap(Obj(std::string("panel/button") + digit));
    }
};

// The fourth press decides, one second later: 1, 3, 2, 4 frees the prisoners, anything else
// loses. Each button hides itself, so a second press of one reaches nothing.
TEST_F(Level147Test, Level147sCodeDecidesAfterTheFourthPress) {
    struct Case {
        const char* code;
        bool wins;
    };
    for (const Case& c : {Case{"1324", true}, Case{"1234", false}}) {
        SCOPED_TRACE(c.code);
        auto* level = Start();
        PressCode(std::string(c.code).substr(0, 1));
        EXPECT_FALSE(Shown("panel/button" + std::string(1, c.code[0])));
        PressCode(std::string(c.code).substr(1));
        EXPECT_EQ(level->order, c.code);
        EXPECT_EQ(engine::AudioLog::CountPlayed("button_press"), 4);
        Seconds(0.9);
        EXPECT_FALSE(Shown("guys"));
        EXPECT_FALSE(level->HasLost());
        Seconds(0.3);
        EXPECT_EQ(Shown("guys"), c.wins);
        EXPECT_EQ(Shown("vesna/vesnaFace1"), c.wins);
        EXPECT_EQ(Shown("cell/prisoner0"), !c.wins);
        EXPECT_EQ(engine::AudioLog::CountPlayed("jail_door"), c.wins ? 1 : 0);
        EXPECT_TRUE(c.wins ? WinScreenWithin(3) : LoseScreenWithin(3));
        engine::AudioLog::Clear();
    }
    ExpectCleanLog();
}

// The skip after two wrong presses ignores them: it presses the whole code itself and wins.
TEST_F(Level147Test, Level147sHelpIgnoresEarlierPresses) {
    Start();
    PressCode("21");
    Skip();
    EXPECT_TRUE(WinScreenWithin(8));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace

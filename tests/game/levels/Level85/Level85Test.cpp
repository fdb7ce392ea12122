#include "engine/audio/AudioLog.h"
#include "game/levels/Level85/Level85.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level85Test : public test::OneLevelTest<Level85> {
protected:
    Level85Test() : OneLevelTest("Level85") {}
    void Press(int dial, int times = 1) {
        for (int i = 0; i < times; ++i) test::Tap(Obj("Dials/dial" + std::to_string(dial)));
    }
    std::string Showing(int dial) {
        std::string shown;
        for (int k = 0; k < 3; ++k)
            if (Shown("Dials/dial" + std::to_string(dial) + "/pic" + std::to_string(k))) shown += std::to_string(k);
        return shown;
    }
};

// The dials start at 0, 1, 0, 0, 0; the combination is 1, 0, 1, 2, 1. Dial 1 wraps from its
// last picture to its first.
TEST_F(Level85Test, Level85IsWonBySettingTheCombination) {
    auto* level = Start();
    Press(0);
    Press(1, 2);
    EXPECT_EQ(Showing(1), "0");
    Press(2);
    Press(3, 2);
    EXPECT_FALSE(level->Check());
    EXPECT_FALSE(Shown("portal"));
    Press(4);  // completes it
    EXPECT_TRUE(level->Check());
    EXPECT_TRUE(Shown("portal"));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_EQ(engine::AudioLog::CountPlayed("button_press"), 7);  // the winning press sounds too

    Press(0);  // the dials are inert now
    EXPECT_EQ(Showing(0), "1");
    EXPECT_EQ(engine::AudioLog::CountPlayed("button_press"), 7);
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// A dial with no picture shown moves to its second; one with a single picture stays on it.
TEST_F(Level85Test, Level85sPressOnADialWithNoPictureShownShowsTheSecond) {
    auto* level = Start();
    engine::Transform* dial = level->btns[2]->transform();
    dial->GetChild(0)->gameObject()->SetActive(false);
    level->ButtonPress(dial);
    EXPECT_EQ(Showing(2), "1");

    dial->GetChild(2)->SetParent(nullptr);
    dial->GetChild(1)->SetParent(nullptr);
    dial->GetChild(0)->gameObject()->SetActive(false);
    level->ButtonPress(dial);
    EXPECT_TRUE(dial->GetChild(0)->gameObject()->activeSelf());
}

}  // namespace

#include "game/levels/Level118/Level118.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// Where Liora must stand for the shot at her to cross each speaker on its way.
constexpr float kBehindSpeaker[] = {-445, -185, 408};

class Level118Test : public test::OneLevelTest<Level118> {
protected:
    Level118Test() : OneLevelTest("Level118") {}
    void MoveLioraTo(float x) {
        engine::GameObject* liora = Obj("liora");
        const engine::Vector2 at = test::ScreenPointOf(liora);
        test::DragTo(at, {at.x + (x - liora->transform()->localPosition().x), at.y});
    }
};

// Before each shot Liora steps behind the next speaker: three speakers gone win.
TEST_F(Level118Test, Level118IsWonByLettingThreeSpeakersTakeTheShots) {
    auto* level = Start();
    for (int i = 0; i < 3; ++i) {
        MoveLioraTo(kBehindSpeaker[i]);
        ASSERT_TRUE(Until([&] { return level->cnt() == i + 1; }, 3.5)) << "speaker " << i;
        EXPECT_FALSE(Shown("Speaker" + std::to_string(i) + "/speaker"));
    }
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Standing still, the first shot hits her.
TEST_F(Level118Test, Level118IsLostWhenAShotReachesLiora) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return level->HasLost(); }, 5));
    EXPECT_EQ(level->cnt(), 0);
    EXPECT_TRUE(LoseScreenWithin(3));
}

}  // namespace

#include "game/levels/Level119/Level119.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level119Test : public test::OneLevelTest<Level119> {
protected:
    Level119Test() : OneLevelTest("Level119") {}
    engine::GameObject* Speaker(int i) { return Obj("Speaker" + std::to_string(i) + "/speaker"); }
};

// Two speakers shield Dorvin; then Liora, free at last, is dropped on Loki. The third speaker,
// hit too, changes nothing.
TEST_F(Level119Test, Level119IsWonByShieldingDorvinThenSendingLioraAtLoki) {
    auto* level = Start();
    const engine::Vector3 lioraHome = Obj("liora")->transform()->position();
    test::DragTo(Obj("liora"), Obj("loki"));
    EXPECT_EQ(Obj("liora")->transform()->position(), lioraHome) << "Liora is held until two speakers are gone";
    for (int i = 0; i < 2; ++i) {
        test::DragTo(Speaker(i), Obj("speakerPos"));
        ASSERT_TRUE(Until([&] { return level->cnt() == i + 1; }, 3.5)) << "speaker " << i;
    }
    test::DragTo(Speaker(2), Obj("speakerPos"));
    ASSERT_TRUE(Until([&] { return level->cnt() == 3; }, 3.5));
    test::DragTo(Obj("liora"), Obj("dorvin"));  // anything but Loki does nothing
    EXPECT_FALSE(level->IsEnding());
    test::DragTo(Obj("liora"), Obj("loki"));
    EXPECT_TRUE(Shown("lokiBeaten"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Unshielded, the first shot knocks Dorvin down.
TEST_F(Level119Test, Level119IsLostWhenAShotReachesDorvin) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return level->HasLost(); }, 5));
    EXPECT_TRUE(Shown("dorvinDown"));
    EXPECT_TRUE(LoseScreenWithin(3));
}

}  // namespace

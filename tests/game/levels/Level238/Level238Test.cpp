#include "engine/tween/Tweens.h"
#include "game/levels/Level238/Level238.h"
#include "support/LevelPlay.h"

using namespace game;
using Socket = Level238::Socket;

namespace {

class Level238Test : public test::OneLevelTest<Level238> {
protected:
    Level238Test() : OneLevelTest("Level238") {}
    engine::Vector3 At(const char* head) { return Obj(head)->transform()->position(); }
    void OpenBubbles() {
        test::Tap(Obj("lioraHead"));
        test::Tap(Obj("zizurHead"));
        Seconds(0.6);
    }
    // A head held onto another: the swap starts on contact and takes 1 s.
    void SwapBy(const char* held, const char* other) {
        DropOn(Obj(held), Obj(other));
        Seconds(1.1);
    }
    Socket Of(const char* head) { return level_->SocketOf(Obj(head)->GetComponent<DraggableItem>()); }
};

TEST_F(Level238Test, Level238IsWonBySwappingTheWomensHeads) {
    auto* level = Start();
    const engine::Vector3 lioras = At("lioraHead"), zizurs = At("zizurHead");
    SwapBy("lioraHead", "zizurHead");
    EXPECT_LT((At("lioraHead") - zizurs).magnitude(), 1);
    EXPECT_LT((At("zizurHead") - lioras).magnitude(), 1);
    EXPECT_TRUE(level->IsOver());
    EXPECT_TRUE(Shown("liora/lioraHappyface"));
    EXPECT_TRUE(Shown("zizur/zizurHappyFace"));
    EXPECT_TRUE(Shown("dorvin/dorvinHappy"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Liora's head in Zizur's place makes Zizur happy; a Dorvin head taking that place makes her
// sad again. The win needs both women's heads each in the other's place.
TEST_F(Level238Test, Level238sFacesFollowEverySwap) {
    auto* level = Start();
    OpenBubbles();
    SwapBy("zizurHead", "dorvinHeadR");
    EXPECT_EQ(Of("dorvinHeadR"), Socket::zizurSpeech);
    SwapBy("lioraHead", "dorvinHeadR");
    EXPECT_EQ(Of("lioraHead"), Socket::zizurSpeech);
    EXPECT_TRUE(Shown("zizur/zizurHappyFace"));
    EXPECT_TRUE(Shown("liora/lioraSadFace"));
    EXPECT_FALSE(level->IsOver());
    SwapBy("lioraHead", "dorvinHeadL");
    EXPECT_EQ(Of("dorvinHeadL"), Socket::zizurSpeech);
    EXPECT_TRUE(Shown("zizur/zizurSadFace"));
    EXPECT_FALSE(level->IsOver());
}

// The two Dorvin heads in their own places do not swap; the dropped one glides back.
TEST_F(Level238Test, Level238sDorvinHeadsInTheirPlacesDoNotSwap) {
    Start();
    OpenBubbles();
    const engine::Vector3 home = At("dorvinHeadL");
    SwapBy("dorvinHeadL", "dorvinHeadR");
    EXPECT_EQ(Of("dorvinHeadL"), Socket::dorvinSpeech);
    EXPECT_LT((At("dorvinHeadL") - home).magnitude(), 1);
}

// The held head goes straight to its new place: its glide-back, raised when the swap takes its
// drag, is gone before the swap moves it, so only the swap's move is left on it.
TEST_F(Level238Test, Level238sSwappedHeadGoesStraightToItsNewPlace) {
    Start();
    OpenBubbles();
    const engine::Vector3 target = At("dorvinHeadR");
    DropOn(Obj("lioraHead"), Obj("dorvinHeadR"));
    EXPECT_EQ(engine::Tweens::Complete(Obj("lioraHead")->transform()), 1);
    Frames(1);
    EXPECT_LT((At("lioraHead") - target).magnitude(), 1);
}

// The solution presses only the bubble not yet shown, then swaps the two heads.
TEST_F(Level238Test, Level238sSolutionLeavesAnOpenBubble) {
    auto* level = Start();
    test::Tap(Obj("lioraHead"));
    Seconds(0.6);
    engine::Task<bool> help = level->GetHelp();
    Frames(1);
    EXPECT_FLOAT_EQ(Obj("lioraSpeechBubble")->transform()->localScale().x, 1);
    EXPECT_TRUE(Shown("dorvinHeadL"));
    EXPECT_TRUE(Until([&] { return help.IsCompleted(); }, 6));
    EXPECT_TRUE(level->IsOver());
    EXPECT_TRUE(WinScreenWithin(3));
}

}  // namespace

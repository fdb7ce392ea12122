// The spin wheel played with the pointer, and its ring of lamps.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/meta/minigames/SpinLight.h"
#include "game/meta/minigames/SpinLights.h"
#include "game/meta/minigames/WheelPanel.h"
#include "game/services/DebugOptions.h"
#include "support/AdStandIns.h"
#include "game/meta/minigames/MiniGameTestSupport.h"

namespace {

using game::MiniGamesRewards;
using game::WheelPanel;

class SpinWheelTest : public test::MiniGameTest {
protected:
    // The debug switch is static and would otherwise stay on for later tests, letting their spins
    // go ahead without an ad.
    void TearDown() override {
        game::DebugOptions::passRewaardedForMiniGames = false;
        MiniGameTest::TearDown();
    }
    WheelPanel* wheel() { return Get<WheelPanel>("Screen"); }
    // The sector under the pointer: the wheel's clockwise turn in whole sectors.
    int SectorUnderPointer() {
        float z = Find("Canvas/Wheel")->transform()->localEulerAngles().z;
        // The z angle grows anticlockwise, so it is subtracted from a full turn. With z = 315 this
        // gives 405, which wraps to 45 and so to sector 1; with z = 0 it gives 720, which wraps to
        // 0.
        float clockwise = std::fmod(360.0f - std::fmod(z, 360.0f) + 360.0f, 360.0f);
        // Rounding forgives a small error at rest, and the modulo closes the circle: 359.8 degrees
        // rounds to 8, which is sector 0 again.
        return static_cast<int>(std::lround(clockwise / 45.0f)) % 8;
    }
    bool PanelShown() { return Get<MiniGamesRewards>("Screen")->showing(); }
};

TEST_F(SpinWheelTest, ABoughtSpinStopsOnTheDrawnSectorAndPaysItOnce) {
    ASSERT_TRUE(Open("MGG_WheelScreen"));
    int coins = Coins(), gems = Gems();
    TapObject("Canvas/SpinButton");
    EXPECT_EQ(test::AdStandIns::RewardedShown(), 1);
    ASSERT_TRUE(Until([&] { return PanelShown(); }, 5));
    Seconds(0.6);
    // The prize is worked out from where the wheel has stopped and not from what was drawn, so the
    // payout is held against what the player sees.
    MiniGamesRewards::Rewards prize = wheel()->rewards[SectorUnderPointer()].reward;
    // Adding 3600 keeps the angle positive for fmod without changing the remainder, as it is a
    // multiple of 45.
    EXPECT_NEAR(std::fmod(Find("Canvas/Wheel")->transform()->localEulerAngles().z + 3600, 45.0f), 0, 0.5f);
    EXPECT_EQ(CoinsLanded(), coins + MiniGamesRewards::CoinsOf(prize));
    EXPECT_EQ(Gems(), gems + MiniGamesRewards::GemsOf(prize));
    // The panel closes (another ad is ready) and the wheel waits for the next spin.
    ASSERT_TRUE(Until([&] { return !PanelShown(); }, 5));
    EXPECT_TRUE(Get<engine::Button>("Canvas/SpinButton")->interactable);
    Seconds(1);
    // Checked again a second after the panel has closed, to catch a prize paid twice.
    EXPECT_EQ(CoinsLanded(), coins + MiniGamesRewards::CoinsOf(prize));
    TapObject("Canvas/SkipButton");
    EXPECT_TRUE(LeftForNextLevel());
}

TEST_F(SpinWheelTest, SectorsRestAtTheirAngleAfterTheRequestedTurns) {
    ASSERT_TRUE(Open("MGG_WheelScreen"));
    game::DebugOptions::passRewaardedForMiniGames = true;
    // The two ends of the range. Sector 0 comes first and leaves the wheel at angle 0, which is
    // also what the second round takes as its start; in the other order the sum would begin from a
    // wrong angle.
    for (int idx : {0, 7}) {
        float turned = 0, last = 0;
        wheel()->Spin(idx);
        auto* t = Find("Canvas/Wheel")->transform();
        // Sum the clockwise travel frame by frame until the wheel rests.
        for (int f = 0; f < 60 * 4; ++f) {
            Frames(1);
            float z = t->localEulerAngles().z;
            // Takes the shorter way round, so crossing zero does not count as a jump: from 10 to
            // 350 gives 200 - 180 = 20 degrees clockwise. It holds as long as the wheel turns less
            // than half a circle in a frame.
            float d = std::fmod(last - z + 540.0f, 360.0f) - 180.0f;
            turned += d;
            last = z;
        }
        // Four full turns plus the sector's own angle: 1440 degrees for sector 0 and 1755 for
        // sector 7. The resting angle alone could not tell whether the full turns took place.
        EXPECT_NEAR(turned, 4 * 360 + idx * 45, 2) << idx;
        EXPECT_EQ(SectorUnderPointer(), idx);
        // The scene is not reopened between rounds, so the panel from this spin has to be gone
        // before the next one starts.
        ASSERT_TRUE(Until([&] { return !PanelShown(); }, 5));
    }
}

TEST_F(SpinWheelTest, WithoutAnAdTheWheelStaysAndSkipWakesAfterTwoSeconds) {
    test::AdStandIns::SetFill(test::AdStandIns::Format::Rewarded, false);
    ASSERT_TRUE(Open("MGG_WheelScreen"));
    int coins = Coins();
    TapObject("Canvas/SpinButton");
    Seconds(1);
    EXPECT_EQ(SectorUnderPointer(), 0);
    EXPECT_FALSE(PanelShown());
    TapObject("Canvas/SkipButton");  // still asleep
    Frames(3);
    EXPECT_EQ(ActiveScene(), "MGG_WheelScreen");
    // Together with the second above, this passes the 2 s after which the skip button responds.
    Seconds(1.2);
    TapObject("Canvas/SkipButton");
    EXPECT_TRUE(LeftForNextLevel());
    EXPECT_EQ(CoinsLanded(), coins);
}

TEST_F(SpinWheelTest, AnUnwatchedAdLeavesTheWheelAsItWas) {
    // The ad still opens and counts as shown, but it ends without granting the reward, so the spin
    // must not follow.
    test::AdStandIns::SetRewardEarned(false);
    ASSERT_TRUE(Open("MGG_WheelScreen"));
    TapObject("Canvas/SpinButton");
    Seconds(4);
    EXPECT_EQ(test::AdStandIns::RewardedShown(), 1);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Get<engine::Button>("Canvas/SpinButton")->interactable);
}

TEST_F(SpinWheelTest, ADebugSpinWithNoAdLeftLeavesAfterThePrize) {
    // With the switch on, the spin needs no ad, which is why it works although none can be filled.
    // The missing ad then matters to the prize panel, which leaves for the next level instead of
    // closing.
    game::DebugOptions::passRewaardedForMiniGames = true;
    test::AdStandIns::SetFill(test::AdStandIns::Format::Rewarded, false);
    ASSERT_TRUE(Open("MGG_WheelScreen"));
    TapObject("Canvas/SpinButton");
    EXPECT_EQ(test::AdStandIns::RewardedShown(), 0);
    EXPECT_TRUE(LeftForNextLevel(8));
}

// Builds its lamps by hand instead of loading a mini-game scene, so it needs nothing from the ad
// and balance set-up.
class SpinLightsTest : public test::GameTest {
protected:
    // Links both ways: a lamp knows its ring through lightManager, and the ring knows the lamp by
    // its place in lights. The order of the pushes is the order in which the chase picks them up.
    game::SpinLights* MakeRing(int lamps) {
        auto* ring = engine::GameObject::Create("Ring")->AddComponent<game::SpinLights>();
        for (int i = 0; i < lamps; ++i) {
            auto* go = engine::GameObject::Create("Lamp");
            auto* light = go->AddComponent<game::SpinLight>();
            light->lightManager = ring;
            light->lightImage = go->AddComponent<engine::Image>();
            ring->lights.push_back(light);
        }
        return ring;
    }
    static bool Lit(game::SpinLights* ring, int i) { return ring->lights[i]->lightImage->enabled(); }
};

TEST_F(SpinLightsTest, SpinningLampsJoinTheChaseOneAfterAnother) {
    auto* ring = MakeRing(8);
    ring->spinTime = 2;
    ring->spininigOnTime = 0.1f;
    ring->ChangeLightsMode(game::SpinLights::LightMode::Spinning);
    double start = engine::Time::fixedTime();
    double joined[8] = {};
    // The 3 s limit ends the loop if the chase stalls. A lamp that never joined then keeps its 0
    // and fails the check below.
    while (ring->index < 8 && engine::Time::fixedTime() - start < 3) {
        Frames(1);
        for (int k = 0; k < 8; ++k)
            if (!joined[k] && ring->lights[k]->lightMode == game::SpinLights::LightMode::Spinning)
                joined[k] = engine::Time::fixedTime() - start;
    }
    // The 2 s of spinTime are shared among 8 lamps, so one joins every 0.25 s: the first at 0.25 s
    // and the last at 2 s.
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(joined[k], (k + 1) * 0.25, 0.021) << k;
}

TEST_F(SpinLightsTest, StableLampsBlinkTogetherAndSlotMachineLampsStayDark) {
    auto* ring = MakeRing(4);
    // With 0.2 s on and 0.3 s off, the check after two frames falls in the lit part. The one 0.25
    // s later falls in the dark part, which lasts until 0.5 s.
    ring->stableOnTime = 0.2f;
    ring->stableOffTime = 0.3f;
    ring->ChangeLightsMode(game::SpinLights::LightMode::Stable);
    Frames(2);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Lit(ring, i));
    Seconds(0.25);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Lit(ring, i));
    // Random afterwards keeps each lamp where it is in its phase.
    ring->ChangeLightsMode(game::SpinLights::LightMode::Random);
    EXPECT_FALSE(Lit(ring, 0));
    // Set on the lamp and not through the ring, so the other three stay in Random.
    ring->lights[1]->lightMode = game::SpinLights::LightMode::SlotMachine;
    Seconds(2);
    EXPECT_FALSE(Lit(ring, 1));
}

}  // namespace

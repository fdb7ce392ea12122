/*
 * Tests a level where the world slides left past a ship that swipes switch between open and furled
 * sails. One test steers by watching the kraken's height each frame, others switch the kraken off
 * or move the world to check the distance needed to win, and the last two check what counts as a
 * losing touch. Time is stepped in frames or seconds, so the expected positions follow from the
 * sailing speed.
 */
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"
#include "game/levels/Level40/Level40.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level40Test : public test::LevelPlayTest {
protected:
    Level40* Start() {
        level_ = Open<Level40>("Level40");
        Frames(1);
        return level_;
    }
    float ItemsX() { return Obj("items")->rectTransform()->anchoredPosition().x; }
    // Relative to the items parent, so the parent's x has to be added before comparing with the
    // ship.
    engine::Vector2 Kraken() { return Obj("items/kraken")->rectTransform()->anchoredPosition(); }
    bool Sailing() { return Shown("ship/sailOpen"); }
    // The same upward swipe furls open sails and opens furled ones, so callers must know the
    // current state. The extra frame lets the level react.
    void SwipeShip() {
        test::Swipe(Obj("ship"), {0, 250});
        Frames(1);
    }
    Level40* level_ = nullptr;
};

// A player's way past the kraken: sail up to it, wait with furled sails until it dives, then
// sail on without stopping.
TEST_F(Level40Test, Level40IsWonBySailingPastTheKrakenWhileItIsDown) {
    auto* level = Start();
    const float shipX = Obj("ship")->rectTransform()->anchoredPosition().x;
    bool committed = false;
    float lastY = Kraken().y;
    // Gives up after 2400 frames, 40 s at 60 a second, so a level that never ends fails instead of
    // hanging.
    for (int frame = 0; frame < 60 * 40 && !level->over; ++frame) {
        // Distance from ship to kraken. With the items at -700, the kraken at 500 and the ship at
        // -350, it is 150, which is under 200 and makes the player stop.
        const float gap = ItemsX() + Kraken().x - shipX;
        // Needs the height from the frame before, so lastY is updated only after this line. A
        // kraken that is low but rising does not count.
        const bool diving = Kraken().y < lastY && Kraken().y < -280;
        lastY = Kraken().y;
        if (!committed && gap < 200) {
            // If the kraken is already diving when the ship gets near, both swipes happen in this
            // frame and the sails end up open again.
            if (Sailing()) SwipeShip();
            if (diving) {
                SwipeShip();
                committed = true;
            }
        }
        Frames(1);
    }
    ASSERT_TRUE(level->over);
    EXPECT_FALSE(level->HasLost());
    EXPECT_TRUE(committed);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// 100 units a second for 19 s of open sails passes -1900; furled sails stand still and stop the
// sea.
TEST_F(Level40Test, Level40NeedsNineteenSecondsOfOpenSails) {
    auto* level = Start();
    Obj("items/kraken")->SetActive(false);
    Seconds(5);
    SwipeShip();
    EXPECT_FALSE(Sailing());
    EXPECT_FALSE(level->sea->enabled());
    const float x = ItemsX();
    Seconds(3);
    EXPECT_FLOAT_EQ(ItemsX(), x);
    SwipeShip();
    EXPECT_TRUE(level->sea->enabled());
    // Turns the distance covered into seconds of sailing. At x -500 it is 5, so the next wait is
    // 13.85 s and stops 0.15 s short of the win; the 0.3 s after it crosses the line.
    const float openSoFar = -ItemsX() / 100;
    Seconds(19 - openSoFar - 0.15);
    EXPECT_FALSE(level->over);
    Seconds(0.3);
    EXPECT_TRUE(level->over);
    EXPECT_TRUE(WinScreenWithin(4));
}

TEST_F(Level40Test, Level40WinsAtOnceWhenTheWorldIsAlreadyPastTheEnd) {
    auto* level = Start();
    SwipeShip();
    Obj("items")->rectTransform()->setAnchoredPosition({-1950, 0});
    Frames(1);
    EXPECT_TRUE(level->over);
    EXPECT_FALSE(level->HasLost());
}

// Sailing on into the kraken loses; the kraken's tweens stop where they are, and the help
// then answers false.
TEST_F(Level40Test, Level40IsLostAtTheKrakenWhichFreezes) {
    auto* level = Start();
    ASSERT_TRUE(Until([&] { return level->over; }, 30));
    EXPECT_TRUE(level->IsEnding());
    EXPECT_FALSE(engine::Tweens::IsTweening("asd"));
    const engine::Vector2 frozen = Kraken();
    Frames(10);
    EXPECT_EQ(Kraken(), frozen);
    engine::Task<bool> help = level->GetHelp();
    // Read without stepping a frame, so the refusal has to be ready as soon as the call returns.
    EXPECT_FALSE(help.Result());
    EXPECT_TRUE(LoseScreenWithin(4));
}

TEST_F(Level40Test, Level40LosesToAnythingNamedWithKrakenOnly) {
    auto* level = Start();
    auto* rock = engine::GameObject::Create("Rock")->AddComponent<engine::BoxCollider2D>();
    level->ship->OnTriggerEnter2d.Invoke(rock);
    EXPECT_FALSE(level->over);
    // The word sits in the middle of the name, so a test for an equal name or a prefix would miss
    // it.
    auto* tentacle = engine::GameObject::Create("big_kraken_arm")->AddComponent<engine::BoxCollider2D>();
    level->ship->OnTriggerEnter2d.Invoke(tentacle);
    EXPECT_TRUE(level->over);
    EXPECT_TRUE(LoseScreenWithin(4));
}

}  // namespace

/*
 * Plays the obstacle level in its scene, once to a win by a simulated player, once to a loss with
 * no input, and then checks single presses and the help. Start must come first in a test, since it
 * stores the level that the helpers and checks read. The simulated player looks each obstacle up
 * by name on every call and taps it or the hero according to where they stand in world
 * coordinates.
 */
#include "game/families/action/ObstacleScript.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/families/action/ActionPlay.h"

using namespace game;

namespace {

class ObstacleScriptTest : public test::ActionPlayTest {
protected:
    ObstacleScript* Start() {
        level_ = Play<ObstacleScript>("Obstacle1");
        return level_;
    }
    engine::GameObject* Hero() { return Obj("dovir"); }
    float HeroY() { return Hero()->transform()->position().y; }
    float HeroRight() { return Hero()->transform()->position().x + Hero()->rectTransform()->sizeDelta().x / 2; }
    // The size is unscaled, so the half width is multiplied by the world scale: an obstacle 200
    // wide at scale 0.4 has its left edge 40 left of its centre.
    static float Left(engine::GameObject* o) {
        return o->transform()->position().x - o->rectTransform()->sizeDelta().x * o->transform()->lossyScale().x / 2;
    }
    // Judged by the centre: an obstacle counts as on screen once its centre is left of x = 1000.
    static bool OnScreen(engine::GameObject* o) { return o->transform()->position().x < 1000; }
    // Gives null once the obstacle is gone, which is why callers look it up again instead of
    // keeping a pointer over the run.
    static engine::GameObject* Alive(const char* name) { return engine::GameObject::Find(std::string("Canvas/") + name); }
    // Lifts the top obstacle out of the way, flattens the long one and jumps each low one, as a
    // player watching them come would.
    void PlayOneFrame(bool& birdSent, bool& poleFlat) {
        // The flags belong to the caller and outlast this call, so the bird and the pole are
        // tapped once each; another tap on the bird would start its flight anew.
        if (engine::GameObject* bird = Alive("enemyBird1"); bird && !birdSent && OnScreen(bird)) {
            test::Tap(bird);
            birdSent = true;
        }
        if (engine::GameObject* pole = Alive("enemyPole1"); pole && !poleFlat && OnScreen(pole)) {
            test::Tap(pole);
            poleFlat = true;
        }
        for (const char* rock : {"enemyRock1", "enemyRock2"}) {
            engine::GameObject* o = Alive(rock);
            if (!o) continue;
            float gap = Left(o) - HeroRight();
            // A jump needs a rock less than 140 ahead and the hero on the ground, within the
            // tolerance. With the hero's right edge at 300, a rock's left edge at 420 gives a gap
            // of 120 and a jump; at 290 the gap is -10 and the rock is left alone.
            if (gap > 0 && gap < 140 && HeroY() <= level_->dovirGroundY() + ObstacleScript::GroundYTolerance) {
                test::Tap(Hero());
                return;
            }
        }
        Frames(1);
    }
    int Explosions() {
        int n = 0;
        // Looks at direct children of the canvas only; each comparison adds 1 or 0.
        for (engine::Transform* child : Find("Canvas")->transform()->children()) n += child->gameObject()->name() == "explosion(Clone)";
        return n;
    }
    ObstacleScript* level_ = nullptr;
};

TEST_F(ObstacleScriptTest, ObstaclesAreWonByJumpingUntilTheLastReachesTheEnemy) {
    Start();
    bool birdSent = false, poleFlat = false;
    float highest = HeroY();
    int explosions = 0;
    ASSERT_TRUE(Until([&] {
        // The condition itself plays the level, so every check of it is also a move of the player.
        PlayOneFrame(birdSent, poleFlat);
        // Peaks are kept during the run, because the hero may be down again and an explosion gone
        // by the time the level is over.
        highest = std::max(highest, HeroY());
        explosions = std::max(explosions, Explosions());
        return level_->IsOver();
    }, 15));
    EXPECT_FALSE(level_->HasCrashed());
    EXPECT_GT(highest - level_->dovirGroundY(), 300);  // jumps under gravity, not teleports
    EXPECT_FALSE(Alive("enemyRock2"));                 // the last one ended at the enemy
    EXPECT_TRUE(Alive("enemyBird1"));                   // flew off, never reached him
    EXPECT_GE(explosions, 1);
    EXPECT_EQ(level_->obstaclesLong[0], nullptr);       // flattened, it passed over and blew up
    ExpectWinRaisesTheRun(3);
    ExpectCleanLog();
}

TEST_F(ObstacleScriptTest, ObstaclesAreLostByRunningIntoOneAndEverythingFreezes) {
    Start();
    ASSERT_TRUE(Until([&] { return level_->IsOver(); }, 3));  // the first rock, never jumped
    const double lostAt = engine::Time::timeAsDouble();
    EXPECT_FALSE(engine::Tweens::IsTweening(level_));
    // Read right after the loss, so any sliding in the next 0.3 s would show as a changed x.
    float rockX = Obj("enemyRock1")->transform()->position().x;
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Obj("enemyRock1")->transform()->position().x, rockX);
    auto* body = Hero()->GetComponent<engine::Rigidbody2D>();
    test::Tap(Hero());  // no jump after the end
    Frames(2);
    // A jump sets an upward speed above 1000, so a value near zero or below it shows that the tap
    // was ignored.
    EXPECT_LE(body->velocity().y, 0.01f);
    ExpectRestartAfterLoss(level_, lostAt, "Canvas");
}

TEST_F(ObstacleScriptTest, OneJumpAtATimeAndEachObstaclesPressActsAsItsKindSays) {
    Start();
    auto* body = Hero()->GetComponent<engine::Rigidbody2D>();
    engine::GameObject* rock = Obj("enemyRock1");
    ASSERT_TRUE(Until([&] { return Left(rock) - HeroRight() < 140; }, 3));
    test::Tap(Hero());
    EXPECT_GT(body->velocity().y, 1000);
    Seconds(0.2);
    // In the air gravity only lowers the upward speed, so after the second tap a lower value than
    // this one rules out a new jump.
    float before = body->velocity().y;
    test::Tap(Hero());  // in the air: no second jump
    EXPECT_LT(body->velocity().y, before);

    // One from above stops sliding and flies up; a second press starts the flight anew.
    engine::GameObject* bird = Obj("enemyBird1");
    ASSERT_TRUE(Until([&] { return OnScreen(bird); }, 2));
    test::Tap(bird);
    // Taken after the tap: from here on x must stand still while y rises.
    float x = bird->transform()->position().x;
    float y = bird->transform()->position().y;
    Seconds(0.2);
    EXPECT_FLOAT_EQ(bird->transform()->position().x, x);
    EXPECT_GT(bird->transform()->position().y, y);
    test::Tap(bird);
    EXPECT_TRUE(engine::Tweens::IsTweening(bird->transform()));

    // A long obstacle flattens on its first release and stays so.
    engine::GameObject* pole = Obj("enemyPole1");
    ASSERT_TRUE(Until([&] { return OnScreen(pole); }, 3));
    test::Tap(pole);
    EXPECT_EQ(pole->transform()->localScale(), (engine::Vector3{0.4f, 0.25f, 0}));
    test::Tap(pole);
    // The same scale after a second tap shows that the press sets it and does not multiply it,
    // which would make the pole flatter each time.
    EXPECT_EQ(pole->transform()->localScale(), (engine::Vector3{0.4f, 0.25f, 0}));
    EXPECT_FALSE(level_->IsOver());
}

TEST_F(ObstacleScriptTest, HelpWinsAtOnceAndAnswersFalse) {
    Start();
    engine::Task<bool> help = level_->GetHelp();
    ASSERT_TRUE(help.IsCompleted());
    EXPECT_FALSE(help.Result());
    // 3 is this level's number in the action order, the same one that the win by playing is
    // checked with.
    ExpectWinRaisesTheRun(3);
}

}  // namespace

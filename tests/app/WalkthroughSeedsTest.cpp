// A level with a walkthrough draws its chances from a seed of its own, the same in every run,
// and the run's own draws go on after it where they stopped.
#include <vector>

#include "app/Walkthrough.h"
#include "engine/math/Random.h"
#include "support/LevelPlay.h"

namespace {

// Level69 has a walkthrough; the plain scenes have none.
class WalkthroughSeedsTest : public test::LevelPlayTest {
protected:
    void SetUp() override {
        LevelPlayTest::SetUp();
        RegisterEmptyScenes({"SeedsPlain", "SeedsOverlay"});
    }
    static std::vector<int> Draws(int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(engine::Random::Range(0, 1 << 30));
        return out;
    }
    struct Road {
        std::vector<int> before, level, after;
    };
    // A run of `seed`: two draws on a plain scene, three in the level (with an overlay added
    // beside it first, or not), two on a plain scene after it.
    Road Play(uint64_t seed, bool overlay) {
        Road road;
        engine::Random::InitState(seed);
        EXPECT_TRUE(Load("SeedsPlain"));
        road.before = Draws(2);
        EXPECT_TRUE(Load("Level69"));
        if (overlay) {
            EXPECT_TRUE(engine::SceneManager::LoadSceneNow("SeedsOverlay", engine::LoadSceneMode::Additive));
        }
        Frames(1);
        road.level = Draws(3);
        EXPECT_TRUE(Load("SeedsPlain"));
        road.after = Draws(2);
        return road;
    }
};

TEST_F(WalkthroughSeedsTest, TheLevelDrawsTheSameInEveryRunAndTheRunsDrawsGoOnAfterIt) {
    engine::Random::InitState(7);
    ASSERT_TRUE(Load("SeedsPlain"));
    const std::vector<int> runOnly = Draws(4);

    app::WalkthroughSeeds seeds;
    const Road seven = Play(7, false);
    const Road five = Play(5, false);
    EXPECT_EQ(seven.level, five.level) << "the level's chances follow the run's seed";
    EXPECT_NE(seven.before, five.before);
    EXPECT_EQ(seven.before, std::vector<int>(runOnly.begin(), runOnly.begin() + 2));
    EXPECT_EQ(seven.after, std::vector<int>(runOnly.begin() + 2, runOnly.end())) << "the level's draws shifted the run's";
    EXPECT_EQ(Play(7, true).level, seven.level) << "a scene added beside the level reset its draws";
}

}  // namespace

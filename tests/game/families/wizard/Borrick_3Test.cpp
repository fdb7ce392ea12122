#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputDriver.h"
#include "engine/tween/TransformTweens.h"
#include "game/families/wizard/BorrickPlay.h"
#include "game/families/wizard/Borrick_3.h"

using namespace game;

namespace {

// The potions from left to right, as the scene stands them.
const char* const Potions[] = {"yellowPotion", "bluePotion", "redPotion", "greenPotion", "orangePotion", "purplePotion"};

class Borrick_3Test : public test::BorrickPlayTest {
protected:
    Borrick_3* Start() { return level_ = OpenStory<Borrick_3>("Borrick_3"); }
    engine::GameObject* Gem(int i) { return level_->whiteGems[static_cast<size_t>(i)]->gameObject(); }
    static engine::Vector2 At(const engine::GameObject* go) { return test::ScreenPointOf(go); }
    // Up under the potion, into it, and on to `to` (or dropped above the potion), in one drag.
    void DragThroughPotion(int gem, int potion, const engine::GameObject* to = nullptr) {
        engine::Vector2 p = At(Obj(Potions[potion]));
        std::vector<engine::Vector2> path{At(Gem(gem)), {p.x, p.y - 250}, p};
        path.push_back(to ? At(to) : engine::Vector2{p.x, p.y + 150});
        engine::InputDriver().DragPath(path, 30);
        Frames(2);
    }
    bool Snoring() { return Get<engine::AudioSource>("Canvas/Snoring")->isPlaying(); }
    Borrick_3* level_ = nullptr;
};

TEST_F(Borrick_3Test, IsWonByDyeingEveryWhiteGemInAPotionAndDraggingItIntoTheDream) {
    auto* level = Start();
    ASSERT_TRUE(Snoring());
    // Each gem through another potion than the one above it: the colours come in any order.
    for (int i = 0; i < 6; ++i) {
        DragThroughPotion(i, 5 - i, Obj("dreamBubble"));
        EXPECT_FALSE(Shown(Potions[5 - i])) << i;
        EXPECT_FALSE(Gem(i)->activeSelf()) << i;
        EXPECT_EQ(level->potions.size(), static_cast<size_t>(5 - i));
    }
    for (const char* c : {"yellowGem", "greenGem", "redGem", "blueGem", "orangeGem", "purpleGem"})
        EXPECT_TRUE(Shown(std::string("dreamBubble/") + c)) << c;
    EXPECT_EQ(engine::AudioLog::CountPlayed("pop"), 6);
    EXPECT_TRUE(Shown("borrickFace/happyFace"));
    EXPECT_FALSE(Shown("sleepingSign") || Snoring());
    EXPECT_FALSE(level->IsEnded()) << "a second after the sixth colour";
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Only a gem the player is dragging takes a colour; a coloured gem is not dyed again.
TEST_F(Borrick_3Test, AGemPushedOntoAPotionIsNotDyedAndADyedGemKeepsItsColour) {
    auto* level = Start();
    engine::DOMove(Gem(0)->transform(), Obj("yellowPotion")->transform()->position(), 0.3f);
    Seconds(0.6);
    EXPECT_EQ(Gem(0)->name(), "WhiteGem");
    EXPECT_TRUE(Shown("yellowPotion"));
    DragThroughPotion(1, 1);
    EXPECT_EQ(Gem(1)->name(), "blue");
    Seconds(0.6);  // it slides home, dyed
    DragThroughPotion(1, 2);
    EXPECT_EQ(Gem(1)->name(), "blue");
    EXPECT_TRUE(Shown("redPotion"));
    EXPECT_EQ(level->potions.size(), 5u);
    EXPECT_FALSE(level->IsEnding());
}

// The water wakes him angry; he throws the glass away and sleeps on. No colour counts.
TEST_F(Borrick_3Test, TheGlassOfWaterWakesHimAngryForAMomentAndIsThrownAway) {
    auto* level = Start();
    test::DragTo(Thing("waterGlass"), Obj("borrickFace"));
    Seconds(0.9);
    EXPECT_TRUE(Shown("borrickFace/waterFace"));
    EXPECT_FALSE(Snoring() || Shown("sleepingSign"));
    Seconds(1.2);
    EXPECT_TRUE(Shown("borrickFace/angryFace"));
    EXPECT_TRUE(Until([&] { return level->waterOK; }, 3));
    EXPECT_FALSE(Thing("waterGlass"));
    EXPECT_TRUE(Shown("spilledWater") && Shown("sleepingSign") && Shown("borrickFace/sleepingFace"));
    EXPECT_FALSE(Shown("borrickFace/angryFace"));
    EXPECT_TRUE(Snoring());
    EXPECT_EQ(engine::AudioLog::CountPlayed("glass_break"), 1);
    EXPECT_FALSE(level->IsEnding());
}

// The player dyed gems and left them: with potions left a dyed gem visits the first one (which
// leaves it as it is); with none left it goes straight to the dream.
TEST_F(Borrick_3Test, TheSkipPutsGemsThePlayerDyedIntoTheDreamWhetherOrNotPotionsAreLeft) {
    for (int dyed : {2, 6}) {
        auto* level = Start();
        for (int i = 0; i < dyed; ++i) DragThroughPotion(i, i);
        Seconds(0.6);
        EXPECT_EQ(level->potions.size(), static_cast<size_t>(6 - dyed));
        Skip();
        // The water takes 5 s, a gem going by a potion 3 s, one going straight to the dream 1.5 s.
        double helpSeconds = 5 + (6 - dyed) * 3.0 + (dyed == 6 ? 6 * 1.5 : dyed * 3.0);
        EXPECT_TRUE(Until([&] { return level->IsEnding(); }, helpSeconds + 1.5)) << dyed;
        EXPECT_TRUE(WinScreenWithin(5)) << dyed;
        EXPECT_FALSE(SkipForcedTheWin()) << dyed;
        ExpectCleanLog();
    }
}

TEST_F(Borrick_3Test, IsWonByTheSkipFromAFreshSceneWithTheWaterFirst) {
    auto* level = Start();
    Skip();
    EXPECT_TRUE(Until([&] { return level->waterOK; }, 8));
    EXPECT_TRUE(WinScreenWithin(30));
    EXPECT_FALSE(SkipForcedTheWin());
    EXPECT_EQ(engine::AudioLog::CountPlayed("pop"), 6);
    ExpectCleanLog();
}

}  // namespace

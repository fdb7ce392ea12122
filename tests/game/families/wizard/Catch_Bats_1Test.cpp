#include <algorithm>
#include <set>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/families/wizard/Catch_Bats_1.h"
#include "WizardPlay.h"

using namespace game;

namespace {

class Catch_Bats_1Test : public test::WizardPlayTest {
protected:
    Catch_Bats_1* Start() { return OpenPuzzle<Catch_Bats_1>("Catch_Bats_1"); }
    std::string Task() { return Get<engine::Text>("Canvas/Question/Text")->text(); }
    std::set<engine::GameObject*> Creatures() {
        std::set<engine::GameObject*> found;
        engine::Transform* level = Obj("Level")->transform();
        for (int i = 0; i < level->childCount(); ++i)
            if (auto* go = level->GetChild(i)->gameObject(); go->GetComponent<Level7_Apple>()) found.insert(go);
        return found;
    }
    // A creature of that kind well inside the screen, away from the task and the level's buttons.
    engine::GameObject* InSight(const std::string& kind) {
        for (engine::GameObject* go : Creatures()) {
            float y = go->GetComponent<engine::RectTransform>()->anchoredPosition().y;
            if (go->name().starts_with(kind) && y > -450 && y < 450) return go;
        }
        return nullptr;
    }
    // Waits for one of that kind to fly into sight and taps it.
    bool TapA(const std::string& kind) {
        engine::GameObject* creature = nullptr;
        if (!Until([&] { return (creature = InSight(kind)) != nullptr; }, 30)) return false;
        test::Tap(creature);
        return true;
    }
};

// The task counts the bats still to catch: a bird tapped adds one, and only 0 wins.
TEST_F(Catch_Bats_1Test, IsWonByTappingTheBatsTheTaskAsksFor) {
    auto* level = Start();
    EXPECT_EQ(Task(), "Catch 5 bats!");
    ASSERT_TRUE(TapA("bird"));
    EXPECT_EQ(level->catchReq, 6);
    EXPECT_EQ(Task(), "Catch 6 bats!");
    ASSERT_TRUE(TapA("spider"));
    EXPECT_EQ(level->catchReq, 7);
    for (int left = 6; left >= 0; --left) {
        ASSERT_TRUE(TapA("bat")) << left;
        ASSERT_EQ(level->catchReq, left);
        ASSERT_EQ(level->IsEnding(), left == 0);
    }
    EXPECT_EQ(Task(), "Catch 0 bats!");
    EXPECT_TRUE(level->gameOver);
    // After the win: taps change nothing and no creature comes any more.
    std::set<engine::GameObject*> seen = Creatures();
    if (engine::GameObject* bird = InSight("bird")) test::Tap(bird);
    EXPECT_EQ(level->catchReq, 0);
    for (int frame = 0; frame < 70; ++frame) {
        Frames(1);
        for (engine::GameObject* go : Creatures()) ASSERT_TRUE(seen.contains(go)) << "a creature came after the win";
    }
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Left alone for ten minutes, the creatures that fly off are removed and a few fly at any time.
TEST_F(Catch_Bats_1Test, TenMinutesUntouchedHoldOnlyTheCreaturesInFlight) {
    auto* level = Start();
    // By instance id: a removed creature's memory may well hold a later one.
    std::set<int> everSeen;
    size_t most = 0;
    for (int second = 0; second < 600; ++second) {
        Seconds(1);
        std::set<engine::GameObject*> now = Creatures();
        most = std::max(most, now.size());
        for (engine::GameObject* go : now) {
            everSeen.insert(go->GetInstanceID());
            float y = go->GetComponent<engine::RectTransform>()->anchoredPosition().y;
            ASSERT_LE(std::abs(y), 960 + 150 + 20) << "a creature was left behind past the edge";
        }
    }
    EXPECT_GT(everSeen.size(), 300u);  // one every 0.5 to 1.5 s
    EXPECT_LE(most, 8u);
    EXPECT_EQ(level->catchReq, 5);
    EXPECT_FALSE(level->IsEnding());
}

TEST_F(Catch_Bats_1Test, IsWonByTheSkipAtOnce) {
    Start();
    ASSERT_TRUE(TapA("bat"));
    Skip();
    EXPECT_TRUE(WinScreenWithin(0.5));
    EXPECT_FALSE(SkipForcedTheWin());
}

}  // namespace

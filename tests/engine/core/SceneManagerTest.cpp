/*
 * Tests loading, switching and unloading scenes. The fixture registers three small scenes as text
 * and starts each test in A; loads are then requested and take effect as frames run. Every scene
 * holds one object named after it, so finding that object tells whether its scene is there.
 */
#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

class SceneManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The name is spliced into the JSON, so scene A holds a single object called "inA".
        for (const char* n : {"A", "B", "C"})
            SceneManager::RegisterSceneText(n, std::string(R"({ "objects": [ { "name": "in)") + n + R"(" } ] })");
        ASSERT_TRUE(Load("A"));
    }
};

TEST_F(SceneManagerTest, AHeldAsynchronousLoadStopsAtNinetyPercentUntilReleased) {
    std::vector<std::string> loaded;
    SceneManager::sceneLoaded().AddListener([&](Scene s, LoadSceneMode) { loaded.push_back(s.name()); });
    AsyncOperation op = SceneManager::LoadSceneAsync("B", LoadSceneMode::Additive);
    // Set before any frame runs; otherwise the load could finish before it is held.
    op.setAllowSceneActivation(false);
    Seconds(1);
    EXPECT_FLOAT_EQ(op.progress(), 0.9f);
    EXPECT_FALSE(op.isDone());
    EXPECT_TRUE(loaded.empty());
    bool completed = false;
    op.OnCompleted([&] { completed = true; });
    op.setAllowSceneActivation(true);
    Frames(1);
    EXPECT_TRUE(op.isDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(loaded, (std::vector<std::string>{"B"}));
    EXPECT_EQ(ActiveScene(), "A") << "an additive load does not take over";
    // The operation hands out the scene it loaded, and that scene has to be made active by hand.
    EXPECT_TRUE(SceneManager::SetActiveScene(op.scene()));
    EXPECT_EQ(ActiveScene(), "B");
    auto unload = SceneManager::UnloadSceneAsync("A");
    Frames(1);
    EXPECT_TRUE(unload.isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneManagerTest, AWholeLoadDiscardsAHeldLoadItSupersedes) {
    AsyncOperation held = SceneManager::LoadSceneAsync("B");
    held.setAllowSceneActivation(false);
    Seconds(0.5);
    bool completed = false;
    held.OnCompleted([&] { completed = true; });
    SceneManager::LoadScene("C");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "C");
    EXPECT_TRUE(held.discarded());
    // Releasing a load that was already discarded must have no effect: B does not appear and the
    // callback is never run.
    held.setAllowSceneActivation(true);
    Frames(3);
    EXPECT_FALSE(completed);
    EXPECT_EQ(ActiveScene(), "C");
    // Later loads are not blocked.
    SceneManager::LoadScene("A");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "A");
}

TEST_F(SceneManagerTest, ObjectsKeptAcrossLoadsSurviveAndOthersGo) {
    GameObject* keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    // Held as a Ref so that it can be compared with null after the object has gone with its scene.
    Ref<GameObject> inA(Find("inA"));
    std::vector<std::string> changes;
    SceneManager::activeSceneChanged().AddListener(
        [&](Scene from, Scene to) { changes.push_back(from.name() + ">" + to.name()); });
    SceneManager::LoadScene("B");
    Frames(1);
    EXPECT_TRUE(inA == nullptr);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_NE(GameObject::Find("inB"), nullptr);
    EXPECT_EQ(changes.size(), 1u);
    // Only the part from ">" on is compared, so the test leaves open what the scene just left is
    // called.
    EXPECT_EQ(changes[0].substr(changes[0].find('>')), ">B");
}

TEST_F(SceneManagerTest, AnUnknownSceneIsAnErrorAndChangesNothing) {
    SceneManager::LoadScene("Nowhere");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "A");
    EXPECT_TRUE(logs().Contains("Nowhere", LogType::Error));
}

}  // namespace

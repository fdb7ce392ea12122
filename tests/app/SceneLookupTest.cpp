// The driver's kept lookups give what a fresh scan of the active scene gives after every kind
// of change a scan depends on.
#include <functional>
#include <string>
#include <vector>

#include "app/Player.h"
#include "app/SceneLookup.h"
#include "engine/core/Behaviour.h"
#include "support/EngineTest.h"

namespace {

// Takes one scene through a list of changes and after each compares three answers: the Marker
// worked out by hand, a fresh scan by Player::Find, and what the long-lived SceneLookup returns.
// The steps build on one another through shared objects and pointers, so neither their order nor a
// single step can change without working out the later answers again.
class Marker : public engine::Behaviour {};

class SceneLookupTest : public test::EngineTest {};

TEST_F(SceneLookupTest, AKeptAnswerFollowsEveryChangeAScanReads) {
    engine::SceneManager::RegisterSceneText("Other", R"({ "objects": [ { "name": "plain" } ] })");
    ASSERT_TRUE(LoadText("Here", R"({ "objects": [ { "name": "holder" } ] })"));
    engine::GameObject* first = engine::GameObject::Create("first");
    engine::GameObject* inner = engine::GameObject::Create("inner");
    // With inner below first, the scan reaches it before second, so a Marker on inner wins over
    // the one on second.
    inner->transform()->SetParent(first->transform(), false);
    engine::GameObject* second = engine::GameObject::Create("second");
    Marker* inSecond = second->AddComponent<Marker>();
    Marker* inInner = nullptr;
    // One lookup serves all the steps; made anew in the loop, it could never give a stale answer.
    app::SceneLookup lookup;

    struct Step {
        std::string change;
        std::function<void()> apply;
        // A function, not a pointer: inInner is still null when the table is built and is set by a
        // step.
        std::function<Marker*()> expected;
    };
    const std::vector<Step> steps = {
        {"nothing", [] {}, [&] { return inSecond; }},
        {"a component added earlier in the scan", [&] { inInner = inner->AddComponent<Marker>(); }, [&] { return inInner; }},
        {"its parent deactivated", [&] { first->SetActive(false); }, [&] { return inSecond; }},
        {"its parent active again", [&] { first->SetActive(true); }, [&] { return inInner; }},
        {"the roots reordered", [&] { second->transform()->SetSiblingIndex(0); }, [&] { return inSecond; }},
        {"it moved to the front root", [&] {
             inner->transform()->SetParent(nullptr, false);
             // The step before put second at index 0, so inner has to take that place to come
             // first again.
             inner->transform()->SetSiblingIndex(0);
         }, [&] { return inInner; }},
        {"it was destroyed", [&] { engine::Destroy(inInner); }, [&] { return inSecond; }},
        {"its object destroyed", [&] {
             // The other Marker went one step earlier, so none is left. inSecond must not be read
             // until the next step sets it again.
             engine::Destroy(second);
             Frames(1);
         }, [] { return nullptr; }},
        {"a component added on another root", [&] { inSecond = first->AddComponent<Marker>(); }, [&] { return inSecond; }},
        {"another scene loaded beside it", [&] { engine::SceneManager::LoadSceneNow("Other", engine::LoadSceneMode::Additive); },
         [&] { return inSecond; }},
        {"that scene made the active one",
         [&] { engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("Other")); }, [] { return nullptr; }},
        {"this one active again",
         [&] { engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("Here")); }, [&] { return inSecond; }},
    };
    for (const Step& step : steps) {
        step.apply();
        Marker* scanned = app::Player::Find<Marker>();
        EXPECT_EQ(scanned, step.expected()) << step.change;
        EXPECT_EQ(lookup.Find<Marker>(), scanned) << step.change;
        // Nothing changes between the two calls, so this one checks the answer kept by the first.
        EXPECT_EQ(lookup.Find<Marker>(), scanned) << step.change << ", asked again";
    }
}

}  // namespace

// One instance per type: a duplicate removes its own component, and a later scene's first
// component takes over from a destroyed instance.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/core/util/SingletonBehaviour.h"
#include "support/EngineTest.h"

namespace game::testing {
namespace {

class UtilTestPanel : public SingletonBehaviour<UtilTestPanel> {
public:
    int setUps = 0;
    void Awake() override {
        // The base has to run first: it settles which component is the instance and marks a
        // duplicate for destruction. The check below relies on that mark to keep a duplicate from
        // setting itself up.
        SingletonBehaviour::Awake();
        if (IsDestroyPending()) return;
        ++setUps;
    }
    static void Describe(engine::TypeBuilder<UtilTestPanel>&) {}
};
ENGINE_REGISTER_COMPONENT(UtilTestPanel);

// A second type on the same object as the first panel, to show that the instance is kept per type
// and that one does not count as a duplicate of the other.
class UtilTestOtherPanel : public SingletonBehaviour<UtilTestOtherPanel> {
public:
    static void Describe(engine::TypeBuilder<UtilTestOtherPanel>&) {}
};
ENGINE_REGISTER_COMPONENT(UtilTestOtherPanel);

class SingletonBehaviourTest : public test::EngineTest {};

const char* kTwoPanels = R"({ "scene": "Panels", "objects": [
    { "name": "first", "components": [ { "type": "UtilTestPanel" }, { "type": "UtilTestOtherPanel" } ] },
    { "name": "second", "components": [ { "type": "UtilTestPanel" } ] } ] })";

TEST_F(SingletonBehaviourTest, ASecondComponentRemovesItselfAndKeepsItsObject) {
    ASSERT_TRUE(LoadText("Panels", kTwoPanels));
    auto* first = Get<UtilTestPanel>("first");
    EXPECT_EQ(UtilTestPanel::instance(), first);
    EXPECT_EQ(first->setUps, 1);
    engine::GameObject* second = Find("second");
    ASSERT_NE(second, nullptr);
    // The object was found above, so just the duplicate component is gone.
    EXPECT_EQ(second->GetComponent<UtilTestPanel>(), nullptr);
    EXPECT_EQ(UtilTestOtherPanel::instance(), Find("first")->GetComponent<UtilTestOtherPanel>())
        << "each type has its own instance";
    ExpectCleanLog();
}

TEST_F(SingletonBehaviourTest, TheFirstOfTheNextSceneTakesOverFromADestroyedInstance) {
    ASSERT_TRUE(LoadText("Panels", kTwoPanels));
    // Loading destroys both instances of the first scene. Were the old panel still counted, the
    // third would remove itself as a duplicate. This scene has no UtilTestOtherPanel, so that type
    // is left without an instance.
    ASSERT_TRUE(LoadText("Next", R"({ "scene": "Next", "objects": [
        { "name": "third", "components": [ { "type": "UtilTestPanel" } ] } ] })"));
    EXPECT_EQ(UtilTestPanel::instance(), Get<UtilTestPanel>("third"));
    EXPECT_EQ(UtilTestOtherPanel::instance(), nullptr) << "a destroyed instance counts as none";
}

}  // namespace
}  // namespace game::testing

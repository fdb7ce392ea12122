/*
 * Tests what a Ref does once its object is destroyed or when it was never assigned: it compares
 * equal to null, and access through it throws MissingReferenceError. Toucher does such an access
 * in every Update, which shows that the engine logs the exception and keeps calling the component.
 */
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Toucher : public Behaviour {
public:
    Ref<GameObject> target;
    int updates = 0;
    static void Describe(TypeBuilder<Toucher>& t) { t.Field("target", &Toucher::target); }
    void Update() override {
        // Counted before the access that can throw, so failed updates are counted too.
        ++updates;
        target->transform()->Translate({1, 0, 0});  // throws once the target is gone
    }
};
ENGINE_REGISTER_COMPONENT(Toucher);

class RefTest : public test::EngineTest {};

TEST_F(RefTest, ADestroyedTargetComparesNullAndTouchingItIsALoggedErrorWhileTheLoopGoesOn) {
    ASSERT_TRUE(LoadText("Refs", R"({ "scene": "Refs", "objects": [
        { "name": "thing" },
        { "name": "toucher", "components": [ { "type": "Toucher", "target": "thing" } ] } ] })"));
    auto* toucher = Get<Toucher>("toucher");
    Ref<GameObject> thing = toucher->target;
    ASSERT_TRUE(thing);
    Destroy(thing.get());
    EXPECT_TRUE(thing) << "destruction waits for the end of the frame";
    Frames(1);
    EXPECT_TRUE(thing == nullptr);
    EXPECT_THROW(thing->name(), MissingReferenceError);
    int before = toucher->updates;
    Frames(3);
    EXPECT_EQ(toucher->updates, before + 3);
    // Three and not four: in the frame that ended with the destruction the target was still there
    // when Update ran.
    EXPECT_EQ(logs().Count(LogType::Exception), 3);
    EXPECT_TRUE(logs().Contains("Update of Toucher on 'toucher'", LogType::Exception));
}

TEST_F(RefTest, DowncastAndEquality) {
    GameObject* go = GameObject::Create("x");
    Ref<Object> asObject(go);
    EXPECT_TRUE(asObject.As<GameObject>() == go);
    // A cast to a type the object does not have gives a null Ref and does not throw.
    EXPECT_TRUE(asObject.As<Transform>() == nullptr);
    Ref<GameObject> unassigned;
    EXPECT_THROW(unassigned->name(), MissingReferenceError);
}

}  // namespace

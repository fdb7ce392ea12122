// Bodies at rest fall asleep: the write-back of poses must not make the next sync see a move,
// and a sleeping body's contacts hold as they were until something moves.
#include <functional>
#include <string>

#include "PhysicsProbe.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineTest.h"
#include "support/SettlingBoxes.h"

using namespace engine;
using physics_test::PhysicsProbe;

namespace {

class PhysicsSleepTest : public test::EngineTest {
protected:
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine().System<PhysicsSystem>()->FixedStep();
    }
    // A bodiless trigger circle of radius 100, listening.
    PhysicsProbe* Zone(const std::string& name, Vector2 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition(Vector3(at));
        auto* c = go->AddComponent<CircleCollider2D>();
        c->setRadius(100);
        c->setIsTrigger(true);
        return go->AddComponent<PhysicsProbe>();
    }
};

TEST_F(PhysicsSleepTest, APileOfBoxesFallsAsleepWithinAThousandSteps) {
    using test::SettlingBoxes;
    ASSERT_TRUE(LoadText("SettlingBoxes", SettlingBoxes::SceneText()));
    auto* physics = engine().System<PhysicsSystem>();
    for (int step = 0; step < 1000; ++step) physics->FixedStep();
    int awake = 0;
    std::string first;
    for (int i = 0; i < SettlingBoxes::kColumns * SettlingBoxes::kRows; ++i) {
        std::string name = "box" + std::to_string(i);
        if (!Get<Rigidbody2D>(name)->IsAwake()) continue;
        if (!awake++) first = name;
    }
    EXPECT_EQ(awake, 0) << "still awake, first " << first;
    // Resting where they fell: on the floor, in stacks, not scattered.
    for (const char* box : {"box0", "box39"})
        EXPECT_NEAR(Find(box)->transform()->position().y, SettlingBoxes::kFloorY + 50 + 20, 2) << box;

    // A move the game makes is still pushed into its sleeping body, and wakes it.
    GameObject* top = Find("box199");
    top->transform()->setPosition({top->transform()->position().x, 500, 0});
    physics->FixedStep();
    EXPECT_TRUE(Get<Rigidbody2D>("box199")->IsAwake());
    EXPECT_LT(top->transform()->position().y, 500);
    EXPECT_GT(top->transform()->position().y, 490);
    ExpectCleanLog();
}

// A sleeping box inside a zone, with a trigger of its own 300 units to its right. While it
// sleeps nothing enters or exits, the stays go on, and an awake ball still sets its trigger
// off; once a script moves it, its contacts follow. Each case on a row of its own.
TEST_F(PhysicsSleepTest, ASleepingBodysTriggersHoldUntilSomethingMoves) {
    enum class Wake { Velocity, Transform, BodyPosition };
    float y = 0;
    for (Wake wake : {Wake::Velocity, Wake::Transform, Wake::BodyPosition}) {
        SCOPED_TRACE(static_cast<int>(wake));
        y += 1000;
        PhysicsProbe* zone = Zone("zone", {0, y});
        PhysicsProbe* far = Zone("far", {1000, y});
        GameObject* sleeper = GameObject::Create("sleeper");
        sleeper->transform()->setPosition({0, y, 0});
        sleeper->AddComponent<BoxCollider2D>()->setSize({40, 40});
        auto* body = sleeper->AddComponent<Rigidbody2D>();
        body->setGravityScale(0);
        GameObject* sensor = GameObject::Create("sensor");
        sensor->transform()->SetParent(sleeper->transform());
        sensor->transform()->setPosition({300, y, 0});
        auto* own = sensor->AddComponent<CircleCollider2D>();
        own->setRadius(50);
        own->setIsTrigger(true);
        PhysicsProbe* ownProbe = sensor->AddComponent<PhysicsProbe>();
        Steps(1);
        ASSERT_EQ(zone->Count("TriggerEnter", "sleeper"), 1);
        body->Sleep();
        Steps(20);
        EXPECT_FALSE(body->IsAwake());
        EXPECT_EQ(zone->Count("TriggerEnter"), 1);
        EXPECT_EQ(zone->Count("TriggerExit"), 0);
        EXPECT_EQ(zone->Count("TriggerStay", "sleeper"), 20);
        EXPECT_EQ(far->entries.size(), 0u);

        // An awake ball crossing the sleeper's own trigger, well clear of its box.
        GameObject* ball = GameObject::Create("ball");
        ball->transform()->setPosition({300, y + 200, 0});
        ball->AddComponent<CircleCollider2D>()->setRadius(10);
        auto* ballBody = ball->AddComponent<Rigidbody2D>();
        ballBody->setGravityScale(0);
        ballBody->setVelocity({0, -1000});
        Steps(30);
        EXPECT_EQ(ownProbe->Count("TriggerEnter", "ball"), 1);
        EXPECT_EQ(ownProbe->Count("TriggerExit", "ball"), 1);
        EXPECT_FALSE(body->IsAwake()) << "a trigger does not wake its body";
        ballBody->setSimulated(false);

        // Woken and sent into the far zone by a script.
        switch (wake) {
            case Wake::Velocity:
                body->WakeUp();
                body->setVelocity({2000, 0});
                break;
            case Wake::Transform: sleeper->transform()->setPosition({1000, y, 0}); break;
            case Wake::BodyPosition: body->setPosition({1000, y}); break;
        }
        for (int i = 0; i < 60 && far->Count("TriggerEnter", "sleeper") == 0; ++i) Steps(1);
        EXPECT_EQ(zone->Count("TriggerExit", "sleeper"), 1);
        EXPECT_EQ(far->Count("TriggerEnter", "sleeper"), 1);
        EXPECT_TRUE(body->IsAwake());
    }
    ExpectCleanLog();
}

// A sleeping body and a bodiless collider beside it hang under a parent under a rect root;
// writes above them move both without a write to their own transforms. At the next step the
// body is where its transform now is, awake, and the collider is found where it went. One row
// per kind of write, each with objects of its own.
TEST_F(PhysicsSleepTest, ASleepingBodyFollowsEveryWriteAboveIt) {
    struct Row {
        const char* what;
        std::function<void(RectTransform* root, Transform* parent, Transform* body, Transform* elsewhere)> write;
        Vector2 body, marker;  // where they are after it, from the root's place
    };
    const Row rows[] = {
        {"parent setPosition", [](RectTransform*, Transform* p, Transform*, Transform*) { p->setPosition(p->position() + Vector3(300, 0, 0)); }, {400, 0}, {200, 0}},
        {"parent setLocalRotation", [](RectTransform*, Transform* p, Transform*, Transform*) { p->setLocalRotation(Quaternion::Euler(0, 0, 90)); }, {0, 100}, {0, -100}},
        {"parent setLocalScale", [](RectTransform*, Transform* p, Transform*, Transform*) { p->setLocalScale({2, 2, 1}); }, {200, 0}, {-200, 0}},
        {"root setAnchoredPosition", [](RectTransform* r, Transform*, Transform*, Transform*) { r->setAnchoredPosition(r->anchoredPosition() + Vector2(0, 300)); }, {100, 300}, {-100, 300}},
        {"body SetParent", [](RectTransform*, Transform*, Transform* b, Transform* e) { b->SetParent(e, false); }, {600, 0}, {-100, 0}},
    };
    float y = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        y += 1000;
        GameObject* rootObject = GameObject::Create("root", true);
        RectTransform* root = rootObject->rectTransform();
        root->setPosition({0, y, 0});
        GameObject* parent = GameObject::Create("parent");
        parent->transform()->SetParent(root, false);
        GameObject* elsewhere = GameObject::Create("elsewhere");
        elsewhere->transform()->setPosition({500, y, 0});
        GameObject* box = GameObject::Create("box");
        box->transform()->SetParent(parent->transform(), false);
        box->transform()->setLocalPosition({100, 0, 0});
        box->AddComponent<BoxCollider2D>()->setSize({40, 40});
        auto* body = box->AddComponent<Rigidbody2D>();
        body->setGravityScale(0);
        GameObject* marker = GameObject::Create("marker");
        marker->transform()->SetParent(parent->transform(), false);
        marker->transform()->setLocalPosition({-100, 0, 0});
        auto* markerShape = marker->AddComponent<BoxCollider2D>();
        markerShape->setSize({40, 40});
        Steps(1);
        body->Sleep();
        Steps(3);
        ASSERT_FALSE(body->IsAwake());

        row.write(root, parent->transform(), box->transform(), elsewhere->transform());
        Steps(1);
        EXPECT_TRUE(body->IsAwake());
        Vector3 at = box->transform()->position();
        EXPECT_NEAR(at.x, row.body.x, 0.5f);
        EXPECT_NEAR(at.y, y + row.body.y, 0.5f);
        EXPECT_EQ(Physics2D::OverlapPoint({row.marker.x, y + row.marker.y}), markerShape);
    }
    ExpectCleanLog();
}

// Once everything rests, a step repeats the contacts of the one before: a listener added then
// hears the stays at once, and a collider switched off still sends its exit.
TEST_F(PhysicsSleepTest, AtRestTheStaysGoOnAndChangesStillCount) {
    GameObject* floor = GameObject::Create("floor");
    floor->AddComponent<BoxCollider2D>()->setSize({400, 40});
    GameObject* box = GameObject::Create("box");
    box->transform()->setPosition({0, 40, 0});
    auto* shape = box->AddComponent<BoxCollider2D>();
    shape->setSize({40, 40});
    auto* body = box->AddComponent<Rigidbody2D>();
    for (int step = 0; step < 1000 && body->IsAwake(); ++step) Steps(1);
    ASSERT_FALSE(body->IsAwake());
    Steps(5);
    PhysicsProbe* heard = floor->AddComponent<PhysicsProbe>();
    Steps(3);
    EXPECT_EQ(heard->Count("CollisionStay", "box"), 3);
    EXPECT_EQ(heard->Count("CollisionEnter"), 0);
    shape->setEnabled(false);
    Steps(2);
    EXPECT_EQ(heard->Count("CollisionExit", "box"), 1);
    EXPECT_EQ(heard->Count("CollisionStay", "box"), 3);
    ExpectCleanLog();
}

}  // namespace

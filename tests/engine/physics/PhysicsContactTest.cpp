// Trigger and collision callbacks: moved items reaching triggers, the body-type pairing rule,
// exits on disable, hide and destroy, and callbacks that throw, destroy or hide.
#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsProbe.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace engine;
using physics_test::PhysicsProbe;

namespace {

constexpr float kStep = 0.02f;

// The design's example: a kinematic rock dragged onto a bodiless trigger, on a canvas whose
// children sit at screen pixels.
const char* kDragScene = R"({ "scene": "Drag", "objects": [
    { "name": "Canvas", "rect": [540, 960, 1080, 1920], "children": [
        { "name": "rock", "rect": [-300, -500, 120, 120],
          "components": [ { "type": "BoxCollider2D" }, { "type": "Rigidbody2D", "bodyType": "Kinematic" },
                          { "type": "PhysicsProbe" } ] },
        { "name": "rockTrig", "rect": [250, -200, 160, 160],
          "components": [ { "type": "BoxCollider2D", "isTrigger": true }, { "type": "PhysicsProbe" } ] } ] } ] })";

class PhysicsContactTest : public test::EngineTest {
protected:
    // Frames until the next physics step has run; answers its time.
    float NextStep() {
        float before = Time::fixedTime();
        Until([&] { return Time::fixedTime() > before; }, 1);
        return Time::fixedTime();
    }

    enum class Body { None, Dynamic, Kinematic, Static };
    // A 100 x 100 box at `pos` on a plain transform.
    GameObject* Box(const std::string& name, Vector2 pos, Body body, bool trigger) {
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition(Vector3(pos));
        auto* box = go->AddComponent<BoxCollider2D>();
        box->setSize({100, 100});
        box->setIsTrigger(trigger);
        if (body != Body::None) {
            auto* rb = go->AddComponent<Rigidbody2D>();
            rb->setBodyType(body == Body::Dynamic ? RigidbodyType2D::Dynamic
                            : body == Body::Kinematic ? RigidbodyType2D::Kinematic
                                                      : RigidbodyType2D::Static);
            rb->setGravityScale(0);
        }
        go->AddComponent<PhysicsProbe>();
        return go;
    }
    PhysicsProbe* Probe(GameObject* go) { return go->GetComponent<PhysicsProbe>(); }
};

TEST_F(PhysicsContactTest, DraggedKinematicItemEntersAtTheNextStepAndExitsWhenLeavingOrWhenTheTriggerHides) {
    ASSERT_TRUE(LoadText("Drag", kDragScene));
    GameObject* rock = Find("Canvas/rock");
    GameObject* trig = Find("Canvas/rockTrig");
    auto* rockProbe = Probe(rock);
    auto* trigProbe = Probe(trig);
    Vector3 target = trig->transform()->position();
    ASSERT_EQ(target, Vector3(790, 760, 0));

    // Drag in 40-unit moves, one per frame, as a pointer would.
    Vector3 start = rock->transform()->position();
    float overlapSetAt = -1;
    for (int i = 1; i <= 40 && rockProbe->Count("TriggerEnter") == 0; ++i) {
        Vector3 p = Vector3::MoveTowards(start, target, 40.0f * static_cast<float>(i));
        rock->transform()->setPosition(p);
        bool overlaps = std::abs(p.x - target.x) < 140 && std::abs(p.y - target.y) < 140;
        if (overlaps && overlapSetAt < 0) overlapSetAt = Time::fixedTime();
        Frames(1);
    }
    ASSERT_GE(overlapSetAt, 0);
    ASSERT_EQ(rockProbe->Count("TriggerEnter", "rockTrig"), 1);
    EXPECT_NEAR(rockProbe->FirstTime("TriggerEnter"), overlapSetAt + kStep, 1e-4) << "enter comes at the next step";
    EXPECT_EQ(trigProbe->Count("TriggerEnter", "rock"), 1) << "both sides hear it";
    EXPECT_EQ(rockProbe->Count("CollisionEnter"), 0);

    NextStep();
    EXPECT_GE(rockProbe->Count("TriggerStay", "rockTrig"), 1);

    rock->transform()->setPosition(start);
    float movedAway = Time::fixedTime();
    NextStep();
    EXPECT_EQ(rockProbe->Count("TriggerExit", "rockTrig"), 1);
    EXPECT_NEAR(rockProbe->entries.back().fixedTime, movedAway + kStep, 1e-4);

    // Back in, then the trigger's object is hidden: the exit comes at once.
    rock->transform()->setPosition(target);
    NextStep();
    ASSERT_EQ(rockProbe->Count("TriggerEnter"), 2) << "enter fires again after leaving";
    int staysBefore = rockProbe->Count("TriggerStay");
    trig->SetActive(false);
    EXPECT_EQ(rockProbe->Count("TriggerExit", "rockTrig"), 2);
    EXPECT_EQ(trigProbe->Count("TriggerExit"), 1) << "the hidden side's behaviours are off";
    Frames(3);
    EXPECT_EQ(rockProbe->Count("TriggerStay"), staysBefore);

    // Shown again while the rock is inside: enter at the next step.
    trig->SetActive(true);
    EXPECT_EQ(rockProbe->Count("TriggerEnter"), 2);
    NextStep();
    EXPECT_EQ(rockProbe->Count("TriggerEnter"), 3);
    ExpectCleanLog();
}

TEST_F(PhysicsContactTest, ItemMovedByCodeOverFramesReachesTheTrigger) {
    ASSERT_TRUE(LoadText("Drag", kDragScene));
    auto* rock = Find("Canvas/rock")->rectTransform();
    auto* rockProbe = Probe(rock->gameObject());
    // A one-second move of the anchored position, as a tween does after the routines.
    Vector2 from = rock->anchoredPosition(), to{250, -200};
    for (int frame = 1; frame <= 60; ++frame) {
        rock->setAnchoredPosition(Vector2::Lerp(from, to, frame / 60.0f));
        Frames(1);
    }
    EXPECT_EQ(rockProbe->Count("TriggerEnter", "rockTrig"), 1);
    EXPECT_EQ(rockProbe->Count("TriggerExit"), 0);
}

TEST_F(PhysicsContactTest, TriggerPairsReportForEveryBodyPairingButNeedOneBody) {
    struct Case {
        const char* label;
        Body a;
        bool aTrigger;
        Body b;
        bool bTrigger;
        bool contact;
    };
    const Case cases[] = {
        {"bodiless solid, bodiless trigger", Body::None, false, Body::None, true, false},
        {"two bodiless triggers", Body::None, true, Body::None, true, false},
        {"kinematic, bodiless trigger", Body::Kinematic, false, Body::None, true, true},
        {"kinematic trigger, bodiless solid", Body::Kinematic, true, Body::None, false, true},
        {"static body, bodiless trigger", Body::Static, false, Body::None, true, true},
        {"kinematic trigger, static body", Body::Kinematic, true, Body::Static, false, true},
        {"two kinematic, one trigger", Body::Kinematic, false, Body::Kinematic, true, true},
        {"two static bodies, one trigger", Body::Static, true, Body::Static, false, true},
        {"two kinematic triggers", Body::Kinematic, true, Body::Kinematic, true, true},
        {"dynamic, bodiless trigger", Body::Dynamic, false, Body::None, true, true},
    };
    // Scenery far away: with few triggers among many shapes each trigger queries the broad
    // phase; once the cases add up, all are swept together. Both ways must agree.
    for (int i = 0; i < 40; ++i) Box("scenery" + std::to_string(i), {150.0f * static_cast<float>(i), 5000}, Body::None, false);
    float x = 0;
    std::vector<GameObject*> firsts;
    for (const Case& c : cases) {
        x += 1000;
        GameObject* a = Box(std::string(c.label) + " a", {x, 0}, c.a, c.aTrigger);
        firsts.push_back(a);
        GameObject* b = Box(std::string(c.label) + " b", {x + 50, 20}, c.b, c.bTrigger);
        Frames(3);
        EXPECT_EQ(Probe(a)->Count("TriggerEnter", b->name()), c.contact ? 1 : 0) << c.label;
        EXPECT_EQ(Probe(b)->Count("TriggerEnter", a->name()), c.contact ? 1 : 0) << c.label;
        EXPECT_EQ(Probe(a)->Count("CollisionEnter"), 0) << c.label;
    }
    Frames(3);
    for (size_t i = 0; i < firsts.size(); ++i) {
        const Case& c = cases[i];
        GameObject* a = firsts[i];
        EXPECT_EQ(Probe(a)->Count("TriggerEnter"), c.contact ? 1 : 0) << c.label << ": no contact lost or doubled";
        EXPECT_EQ(Probe(a)->Count("TriggerExit"), 0) << c.label;
    }
    ExpectCleanLog();
}

TEST_F(PhysicsContactTest, SolidCollisionsFollowBox2D) {
    // A kinematic body against a bodiless collider: no solid contact (neither is dynamic).
    GameObject* k = Box("k", {0, 0}, Body::Kinematic, false);
    Box("wall", {50, 0}, Body::None, false);
    // A dynamic body falls onto a bodiless floor, under a parent that is moved aside.
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->setPosition({100, 0, 0});
    GameObject* floor = Box("floor", {3000, 0}, Body::None, false);
    floor->GetComponent<BoxCollider2D>()->setSize({1000, 100});
    GameObject* ball = GameObject::Create("ball");
    ball->transform()->SetParent(parent->transform());
    ball->transform()->setPosition({3000, 400, 0});
    ball->AddComponent<CircleCollider2D>()->setRadius(50);
    ball->AddComponent<Rigidbody2D>();
    auto* ballProbe = ball->AddComponent<PhysicsProbe>();
    // A trigger on a child of the ball falls with it through a bodiless mist.
    GameObject* halo = GameObject::Create("halo");
    halo->transform()->SetParent(ball->transform(), false);
    auto* haloCircle = halo->AddComponent<CircleCollider2D>();
    haloCircle->setRadius(60);
    haloCircle->setIsTrigger(true);
    GameObject* mist = Box("mist", {3500, 250}, Body::None, true);
    mist->GetComponent<BoxCollider2D>()->setSize({2000, 20});

    Seconds(2);
    EXPECT_EQ(Probe(k)->Count("CollisionEnter"), 0);
    ASSERT_EQ(ballProbe->Count("CollisionEnter", "floor"), 1);
    EXPECT_EQ(Probe(floor)->Count("CollisionEnter", "ball"), 1);
    EXPECT_GE(ballProbe->Count("CollisionStay", "floor"), 1);
    EXPECT_EQ(Probe(mist)->Count("TriggerEnter", "halo"), 1);
    EXPECT_EQ(Probe(mist)->Count("TriggerExit", "halo"), 1) << "it fell through";
    EXPECT_EQ(Probe(mist)->Count("TriggerEnter", "ball"), 1);
    EXPECT_EQ(ballProbe->Count("TriggerEnter", "mist"), 2) << "the body's object hears its child's contacts too";
    EXPECT_EQ(haloCircle->attachedRigidbody(), ball->GetComponent<Rigidbody2D>());
    // Resting on the floor's top (y 50) with its radius of 50; x kept through the parent.
    Vector3 p = ball->transform()->position();
    EXPECT_NEAR(p.y, 100, 2);
    EXPECT_NEAR(p.x, 3000, 0.5);
    EXPECT_NEAR(ball->transform()->localPosition().x, 2900, 0.5);
    const Collision2D& c = ballProbe->lastCollision;
    EXPECT_EQ(c.otherCollider, ball->GetComponent<Collider2D>());
    EXPECT_EQ(c.gameObject, floor);
    EXPECT_EQ(c.rigidbody, nullptr) << "the floor has no body";
    ASSERT_GE(c.contactCount(), 1);
    EXPECT_NEAR(c.GetContact(0).normal.y, 1, 1e-3) << "normals point towards the receiver";
    EXPECT_NEAR(c.GetContact(0).point.y, 50, 2);
    ExpectCleanLog();
}

TEST_F(PhysicsContactTest, DisablingDestroyingAndReenablingColliders) {
    GameObject* item = Box("item", {0, 0}, Body::Kinematic, false);
    GameObject* area = Box("area", {20, 0}, Body::None, true);
    Frames(3);
    ASSERT_EQ(Probe(item)->Count("TriggerEnter", "area"), 1);

    // Disabling the collider: exit at once, to both sides (the area's behaviours are on).
    area->GetComponent<Collider2D>()->setEnabled(false);
    EXPECT_EQ(Probe(item)->Count("TriggerExit", "area"), 1);
    EXPECT_EQ(Probe(area)->Count("TriggerExit", "item"), 1);
    Frames(3);
    EXPECT_EQ(Probe(item)->Count("TriggerEnter"), 1) << "a disabled collider has no contacts";

    // Enabled while inside: enter at the next step, not at once.
    area->GetComponent<Collider2D>()->setEnabled(true);
    EXPECT_EQ(Probe(item)->Count("TriggerEnter"), 1);
    NextStep();
    EXPECT_EQ(Probe(item)->Count("TriggerEnter"), 2);

    // Destroyed: exit when the destruction happens, at the end of the frame.
    Destroy(area);
    EXPECT_EQ(Probe(item)->Count("TriggerExit"), 1);
    Frames(1);
    EXPECT_EQ(Probe(item)->Count("TriggerExit", "area"), 2);
    Frames(3);
    EXPECT_EQ(Probe(item)->Count("TriggerExit"), 2);

    // The switch to solid turns the trigger contact into none (kinematic against static).
    GameObject* zone = Box("zone", {0, 30}, Body::None, true);
    NextStep();
    ASSERT_EQ(Probe(item)->Count("TriggerEnter", "zone"), 1);
    zone->GetComponent<Collider2D>()->setIsTrigger(false);
    NextStep();
    EXPECT_EQ(Probe(item)->Count("TriggerExit", "zone"), 1);
    ExpectCleanLog();
}

TEST_F(PhysicsContactTest, CallbacksThatThrowDestroyOrHideAreSafe) {
    GameObject* item = Box("item", {0, 0}, Body::Kinematic, false);
    GameObject* a = Box("a", {10, 0}, Body::None, true);
    GameObject* b = Box("b", {-10, 0}, Body::None, true);
    GameObject* c = Box("c", {0, 10}, Body::None, true);
    // A second behaviour on the item that throws: the probe still hears every call.
    struct Thrower : Behaviour {
        void OnTriggerEnter2D(Collider2D*) override { throw std::runtime_error("boom in enter"); }
    };
    item->AddComponent<Thrower>();
    // Entering `a` hides `b` and destroys `c` at once.
    Probe(item)->hook = [&](const std::string& kind, Collider2D* other) {
        if (kind == "TriggerEnter" && other->gameObject() == a) {
            b->SetActive(false);
            DestroyImmediate(c);
        }
    };
    Frames(3);
    EXPECT_EQ(Probe(item)->Count("TriggerEnter", "a"), 1);
    EXPECT_EQ(Probe(item)->Count("TriggerEnter", "b"), 0) << "contacts ended by a callback are not entered";
    EXPECT_EQ(Probe(item)->Count("TriggerEnter", "c"), 0);
    EXPECT_EQ(Probe(item)->Count("TriggerExit"), 0) << "nor exited";
    EXPECT_EQ(Probe(a)->Count("TriggerEnter", "item"), 1) << "the other side still hears the enter";
    EXPECT_TRUE(logs().Contains("boom in enter", LogType::Exception));
    Frames(3);
    EXPECT_EQ(Probe(item)->Count("TriggerEnter", "a"), 1);
}

TEST_F(PhysicsContactTest, LayerMatrixAndDisabledReceivers) {
    GameObject* item = Box("item", {0, 0}, Body::Kinematic, false);
    GameObject* area = Box("area", {20, 0}, Body::None, true);
    item->setLayer(8);
    area->setLayer(9);
    Physics2D::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    Frames(3);
    EXPECT_EQ(Probe(item)->Count("TriggerEnter"), 0);
    Physics2D::IgnoreLayerCollision(8, 9, false);
    Probe(area)->setEnabled(false);  // a switched-off receiver hears nothing
    NextStep();
    EXPECT_EQ(Probe(item)->Count("TriggerEnter", "area"), 1);
    EXPECT_EQ(Probe(area)->Count("TriggerEnter"), 0);
    // Switching it on again while the contact goes on brings no new enter.
    Probe(area)->setEnabled(true);
    NextStep();
    EXPECT_EQ(Probe(area)->Count("TriggerEnter"), 0);
    EXPECT_GE(Probe(area)->Count("TriggerStay", "item"), 1);
    ExpectCleanLog();
}

}  // namespace

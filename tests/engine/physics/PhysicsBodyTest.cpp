// Bodies, forces, joints, queries and collider geometry.
#include <cmath>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Checks 2D bodies, hinge joints, queries and collider shapes by advancing engine time and reading
// back transforms, velocities and hits. Tests build objects through BoxAt and Body or load JSON
// scene text, then usually step with Seconds, Until or Frames before comparing. The stages inside
// one test share objects, so velocities are cleared between stages and baselines such as y and
// turned are taken just before the step they are compared with. Gravity and trigger queries are
// set through static Physics2D calls, so they are not tied to one body.
class PhysicsBodyTest : public test::EngineTest {
protected:
    // The box is centred on pos, so the default size reaches 50 units each way; most expected
    // distances below rest on that half extent. No Rigidbody2D is added, so the collider is
    // bodiless until Body is called on the object.
    GameObject* BoxAt(const std::string& name, Vector2 pos, Vector2 size = {100, 100}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition(Vector3(pos));
        go->AddComponent<BoxCollider2D>()->setSize(size);
        return go;
    }
    Rigidbody2D* Body(GameObject* go, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->setBodyType(type);
        return rb;
    }
    float Y(GameObject* go) { return go->transform()->position().y; }
};

TEST_F(PhysicsBodyTest, BodyTypeSwitchesAtRunTime) {
    GameObject* go = BoxAt("item", {0, 0});
    Rigidbody2D* rb = Body(go, RigidbodyType2D::Kinematic);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Y(go), 0) << "kinematic bodies ignore gravity";

    // Half a second of free fall at 981 units per second squared, the strength used further down,
    // gives a speed near 490 and a drop near 123. The limits of -400 and -100 leave room for whole
    // steps.
    rb->setIsKinematic(false);
    Seconds(0.5);
    EXPECT_LT(Y(go), -100);
    EXPECT_LT(rb->velocity().y, -400);

    rb->setBodyType(RigidbodyType2D::Kinematic);
    // A kinematic body ignores gravity but still moves by its own velocity, so the speed gained in
    // the fall must be cleared or the body would drift away from y.
    rb->setVelocity({0, 0});
    rb->setAngularVelocity(0);
    float y = Y(go);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Y(go), y);

    rb->setBodyType(RigidbodyType2D::Dynamic);
    rb->setSimulated(false);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Y(go), y) << "a body that is not simulated stays";
    rb->setSimulated(true);
    // Gravity now points up. The body's velocity was zeroed earlier, so rising above y can come
    // only from the new gravity.
    Physics2D::setGravity({0, 981});
    Seconds(0.5);
    EXPECT_GT(Y(go), y) << "gravity is settable";
    ExpectCleanLog();
}

TEST_F(PhysicsBodyTest, ForcesImpulsesAndMoves) {
    GameObject* go = BoxAt("item", {0, 0});
    Rigidbody2D* rb = Body(go);
    // Without gravity the velocities below come from the applied forces alone.
    rb->setGravityScale(0);
    rb->setMass(2);
    // 300 / 2 = 150, read back with no step in between.
    rb->AddForce({300, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 150, 1e-3) << "an impulse changes velocity by J / m at once";
    rb->setVelocity({});
    // 1000 / 2 * 0.02 = 10 after one step. The impulse's velocity was cleared first, as it would
    // otherwise be added to this.
    rb->AddForce({1000, 0});
    Seconds(0.02);
    EXPECT_NEAR(rb->velocity().x, 10, 0.1) << "a force acts for one step: F / m * dt";

    // An impulse above the centre pushing left turns it counter-clockwise.
    rb->setVelocity({});
    // The arm (0, 50) crossed with (-150, 0) gives +7500, which is counter-clockwise. A uniform
    // 100 x 100 box of mass 2 has an inertia near 3333, so it turns at about 2.25 radians or 129
    // degrees per second; the limit of 10 therefore expects degrees.
    rb->AddForceAtPosition({-150, 0}, rb->position() + Vector2{0, 50}, ForceMode2D::Impulse);
    EXPECT_GT(rb->angularVelocity(), 10);
    // The body is still spinning here, so the freeze has to stop existing rotation as well as
    // prevent new rotation.
    rb->setFreezeRotation(true);
    EXPECT_EQ(rb->constraints(), RigidbodyConstraints2D::FreezeRotation);
    float turned = rb->rotation();
    Seconds(0.2);
    EXPECT_NEAR(rb->rotation(), turned, 1e-3);

    // A kinematic move lands on its target at the next step and stops there.
    GameObject* k = BoxAt("mover", {0, 500});
    Rigidbody2D* kb = Body(k, RigidbodyType2D::Kinematic);
    kb->MovePosition({300, 600});
    EXPECT_EQ(k->transform()->position(), Vector3(0, 500, 0)) << "not before the step";
    float before = Time::fixedTime();
    // Waits for the fixed clock to advance instead of a set number of frames, because a frame need
    // not contain a physics step.
    Until([&] { return Time::fixedTime() > before; }, 1);
    EXPECT_EQ(k->transform()->position(), Vector3(300, 600, 0));
    // Further steps show that the move leaves no velocity behind to carry the body past its
    // target.
    Seconds(0.1);
    EXPECT_EQ(kb->position(), Vector2(300, 600));
    EXPECT_EQ(kb->velocity(), Vector2(0, 0));

    // A dynamic body moved by code continues from where it was put.
    rb->setVelocity({0, 0});
    go->transform()->setPosition({-2000, 0, 0});
    Seconds(0.1);
    EXPECT_NEAR(go->transform()->position().x, -2000, 1e-2);
    ExpectCleanLog();
}

TEST_F(PhysicsBodyTest, HingeJointHoldsWhileOnAndReleasesWhenOff) {
    GameObject* go = BoxAt("lid", {0, 0});
    Body(go);
    auto* hinge = go->AddComponent<HingeJoint2D>();
    hinge->setAnchor({50, 50});  // the top right corner, pinned to the world
    Seconds(1);
    // Maps the local anchor through the current pose. It should stay at the pin while the box
    // turns; the 1.5 units of slack allow for solver error.
    Vector3 corner = go->transform()->TransformPoint({50, 50, 0});
    EXPECT_NEAR(corner.x, 50, 1.5);
    EXPECT_NEAR(corner.y, 50, 1.5);
    EXPECT_GT(std::fabs(hinge->jointAngle()), 10) << "it swings about the pin";
    EXPECT_EQ(hinge->connectedAnchor(), Vector2(50, 50));

    hinge->setEnabled(false);
    Seconds(1);
    // While pinned, the centre can hang no lower than 50 - 70.7, about -21, so -300 is reachable
    // only once the joint has let go.
    EXPECT_LT(Y(go), -300);
    EXPECT_EQ(hinge->jointAngle(), 0);

    // Pinned to another body, the pair falls together and stays joined.
    GameObject* other = BoxAt("base", {0, 0});
    Body(other);
    GameObject* arm = BoxAt("arm", {100, 0});
    Body(arm);
    auto* link = arm->AddComponent<HingeJoint2D>();
    // The arm's left edge at x = 50 meets the right edge of the base, so the same world point is
    // local (-50, 0) on the arm and (50, 0) on the base. The two are compared after the fall.
    link->setAnchor({-50, 0});
    link->setConnectedBody(other->GetComponent<Rigidbody2D>());
    Seconds(0.5);
    Vector3 a = arm->transform()->TransformPoint({-50, 0, 0});
    Vector3 b = other->transform()->TransformPoint({50, 0, 0});
    EXPECT_LT((a - b).magnitude(), 2);
    // The base must have fallen too; otherwise a pair hanging still in the air would pass the
    // distance check.
    EXPECT_LT(Y(other), -50);
    ExpectCleanLog();
}

TEST_F(PhysicsBodyTest, RaycastsHonourLayerMasksAndTriggers) {
    GameObject* a = BoxAt("a", {200, 0});
    GameObject* b = BoxAt("b", {400, 0});
    GameObject* t = BoxAt("t", {100, 0}, {20, 20});
    a->setLayer(8);
    b->setLayer(9);
    t->GetComponent<Collider2D>()->setIsTrigger(true);

    // The mask lets only layer 9 through, so the ray passes t and a. The near face of b is at 400
    // - 50 = 350, which is 0.35 of the 1000 unit length.
    RaycastHit2D onlyB = Physics2D::Raycast({0, 0}, {1, 0}, 1000, 1 << 9);
    ASSERT_TRUE(onlyB);
    EXPECT_EQ(onlyB.collider->gameObject(), b);
    EXPECT_NEAR(onlyB.distance, 350, 0.5);
    EXPECT_NEAR(onlyB.fraction, 0.35, 1e-3);
    EXPECT_NEAR(onlyB.point.x, 350, 0.5);
    EXPECT_NEAR(onlyB.normal.x, -1, 1e-4);
    EXPECT_EQ(onlyB.rigidbody, nullptr);

    // Hits come nearest first: t at 90, a at 150, b at 350. The trigger is included until the
    // setting below turns that off.
    auto all = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->gameObject(), t);
    EXPECT_EQ(all[1].collider->gameObject(), a);
    EXPECT_EQ(all[2].collider->gameObject(), b);
    Physics2D::setQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->gameObject(), a);
    // The trigger's face at 90 is within reach but no longer counts, and a begins at 150, beyond
    // the 100 unit length.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 100));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0})) << "no direction, no hit";

    RaycastHit2D inside = Physics2D::Raycast({200, 0}, {1, 0}, 1000, 1 << 8);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.distance, 0) << "a ray that starts inside a collider hits it at once";
    // Moved since the last step: queries see where it is now.
    b->transform()->setPosition({600, 0, 0});
    // 600 - 50 = 550, with no step run since the move.
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}, 1000, 1 << 9).distance, 550, 0.5);
}

TEST_F(PhysicsBodyTest, OverlapQueriesListTheFrontMostFirst) {
    ASSERT_TRUE(LoadText("Empty", R"({ "scene": "Empty", "objects": [] })"));
    GameObject* back = BoxAt("back", {0, 0});
    GameObject* later = BoxAt("later", {10, 0});
    GameObject* near = BoxAt("near", {-10, 0});
    near->transform()->setPosition({-10, 0, -5});
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = BoxAt("child", {0, 10});
    child->transform()->SetParent(parent->transform());
    // Scene order: back, later, near, parent/child. Lower z first, then later in the hierarchy.
    auto hits = Physics2D::OverlapPointAll({0, 0});
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0]->gameObject(), near);
    EXPECT_EQ(hits[1]->gameObject(), child);
    EXPECT_EQ(hits[2]->gameObject(), later);
    EXPECT_EQ(hits[3]->gameObject(), back);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->gameObject(), near);
    later->setLayer(4);
    // The mask is applied before the front-most is chosen, so later is found although near and
    // child lie in front of it.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << 4)->gameObject(), later);
    EXPECT_EQ(Physics2D::OverlapPoint({500, 500}), nullptr);

    // Measured from x = 100, the right edges are 40 away for later (60), 50 for back and child
    // (50), and 60 for near (40), so a radius of 55 leaves out only near.
    auto circle = Physics2D::OverlapCircleAll({100, 0}, 55);
    ASSERT_EQ(circle.size(), 3u) << "all but the one 60 away";
    EXPECT_EQ(circle[0]->gameObject(), child);
    EXPECT_EQ(circle[1]->gameObject(), later);
    EXPECT_EQ(circle[2]->gameObject(), back);
    EXPECT_EQ(Physics2D::OverlapCircle({1000, 0}, 10), nullptr);
}

// A canvas scaled by 2 with a rect whose pivot is its bottom-left corner.
const char* kRectScene = R"({ "scene": "Rects", "objects": [
    { "name": "Canvas", "rect": [540, 960, 1080, 1920], "scale": [2, 2, 1], "children": [
        { "name": "panel", "anchored": [0, 0], "size": [200, 100], "pivot": [0, 0],
          "components": [ { "type": "BoxCollider2D" }, { "type": "Rigidbody2D", "bodyType": "Kinematic" } ] },
        { "name": "coin", "anchored": [50, 25], "size": [40, 40],
          "components": [ { "type": "CircleCollider2D", "isTrigger": true } ] },
        { "name": "pill", "anchored": [-200, 0], "size": [40, 120],
          "components": [ { "type": "CapsuleCollider2D" } ] },
        { "name": "roof", "anchored": [-200, 300], "size": [100, 10],
          "components": [ { "type": "PolygonCollider2D", "points": [[-50, 0], [0, 40], [50, 0], [0, 20]] },
                          { "type": "EdgeCollider2D", "points": [[-50, -10], [50, -10]] } ] } ] } ] })";

TEST_F(PhysicsBodyTest, CollidersOnRectsFollowTheRectAndTheScale) {
    ASSERT_TRUE(LoadText("Rects", kRectScene));
    EXPECT_EQ(Time::fixedTime(), 0) << "no step has run yet";
    auto* panel = Get<BoxCollider2D>("Canvas/panel");
    auto* coin = Get<CircleCollider2D>("Canvas/coin");
    // The panel's rect is 200 x 100 from its pivot at the canvas centre, scaled by 2.
    EXPECT_EQ(panel->bounds(), Rect(540, 960, 400, 200));
    EXPECT_TRUE(panel->OverlapPoint({545, 965}));
    // The two points lie 5 units either side of the left edge at 540. A box centred on the pivot
    // instead of on the rect would wrongly contain this one.
    EXPECT_FALSE(panel->OverlapPoint({535, 965}));
    EXPECT_TRUE(panel->IsTouching(coin)) << "contacts are known before the first step";
    EXPECT_EQ(coin->attachedRigidbody(), nullptr);
    EXPECT_EQ(panel->attachedRigidbody(), Find("Canvas/panel")->GetComponent<Rigidbody2D>());
    // The coin's inscribed circle: radius 20, scaled by 2, around (640, 1010).
    Rect cb = coin->bounds();
    EXPECT_NEAR(cb.width, 80, 1e-3);
    EXPECT_EQ(cb.center(), Vector2(640, 1010));

    // Resizing the rect resizes the shape at the next query.
    EXPECT_FALSE(panel->OverlapPoint({1000, 965}));
    Find("Canvas/panel")->rectTransform()->setSizeDelta({300, 100});
    EXPECT_TRUE(panel->OverlapPoint({1000, 965}));
    EXPECT_EQ(Physics2D::OverlapPoint({1000, 965}), panel);

    // A vertical capsule 40 x 120 scaled by 2: 80 wide, 240 tall around (140, 960).
    auto* pill = Get<CapsuleCollider2D>("Canvas/pill");
    EXPECT_EQ(pill->bounds(), Rect(100, 840, 80, 240));
    EXPECT_TRUE(pill->OverlapPoint({140, 1070}));
    // This point is inside the bounds but outside the cap: the top cap is centred at (140, 1040)
    // with radius 40, and the point is about 54 away.
    EXPECT_FALSE(pill->OverlapPoint({102, 1078})) << "the ends are round";

    // A concave arrow head and an edge below it: the notch between the barbs is empty.
    auto* roof = Get<PolygonCollider2D>("Canvas/roof");
    // The canvas centre plus twice the anchored position: 540 - 400 = 140 and 960 + 600 = 1560.
    // Offsets from here are in world units, so the notch peaks at 40 and the tip at 80.
    Vector2 roofAt{140, 1560};
    EXPECT_TRUE(roof->OverlapPoint(roofAt + Vector2{0, 60}));
    EXPECT_FALSE(roof->OverlapPoint(roofAt + Vector2{0, 20})) << "inside the notch";
    // Box2D polygons must be convex, so a concave outline needs at least two pieces.
    EXPECT_GE(roof->GetWorldShapes().size(), 2u);
    // At 30 to the right the polygon's lower side is at 28, so a start at 10 is in the notch. A
    // convex hull would contain it and be hit at once; instead the ray reaches the edge at 1560 -
    // 20 = 1540.
    RaycastHit2D down = Physics2D::Raycast(roofAt + Vector2{30, 10}, {0, -1}, 100);
    ASSERT_TRUE(down);
    EXPECT_EQ(down.collider, Find("Canvas/roof")->GetComponent<EdgeCollider2D>());
    EXPECT_NEAR(down.point.y, 1540, 0.5);
    ExpectCleanLog();
}

TEST_F(PhysicsBodyTest, EditorFieldsLoadAndCopy) {
    ASSERT_TRUE(LoadText("Fields", R"({ "scene": "Fields", "objects": [
        { "name": "base", "components": [ { "type": "Rigidbody2D", "bodyType": "Static" } ] },
        { "name": "item", "components": [
            { "type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0.5, "mass": 3, "drag": 2,
              "angularDrag": 1, "freezeRotation": true, "simulated": false, "constraints": "FreezePositionX" },
            { "type": "BoxCollider2D", "isTrigger": true, "size": [10, 20], "offset": [1, 2] },
            { "type": "HingeJoint2D", "enabled": false, "connectedBody": "base", "anchor": [3, 4],
              "useMotor": true, "motor": { "motorSpeed": 90 }, "useLimits": true, "limits": { "min": -10, "max": 20 } } ] } ] })"));
    // Reading the copy checks loading and cloning together, as a field lost in either would show
    // here.
    GameObject* copy = Instantiate(Find("item"));
    auto* rb = copy->GetComponent<Rigidbody2D>();
    EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(rb->gravityScale(), 0.5f);
    EXPECT_EQ(rb->mass(), 3);
    EXPECT_EQ(rb->drag(), 2);
    EXPECT_EQ(rb->angularDrag(), 1);
    EXPECT_FALSE(rb->simulated());
    // The scene gives freezeRotation and constraints separately. Both flags must survive, so
    // neither field may overwrite the other.
    EXPECT_EQ(rb->constraints(), RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    auto* box = copy->GetComponent<BoxCollider2D>();
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->size(), Vector2(10, 20));
    EXPECT_EQ(box->offset(), Vector2(1, 2));
    auto* hinge = copy->GetComponent<HingeJoint2D>();
    EXPECT_FALSE(hinge->enabled());
    // The base is not part of the copied object, so the copy's joint must still refer to the
    // original base.
    EXPECT_EQ(hinge->connectedBody().get(), Find("base")->GetComponent<Rigidbody2D>());
    EXPECT_EQ(hinge->anchor(), Vector2(3, 4));
    EXPECT_EQ(hinge->motor().motorSpeed, 90);
    EXPECT_EQ(hinge->limits().max, 20);
    // Runs a few frames with the disabled hinge and the unsimulated body in place, so anything
    // they log during updates is caught below.
    Frames(3);
    ExpectCleanLog();
}

}  // namespace

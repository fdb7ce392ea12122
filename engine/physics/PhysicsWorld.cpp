/*
 * Keeps a Box2D world in step with the components. Bodies, colliders and joints each have a
 * record, brought up to date by SyncTransforms at the start of a step and before shapes are
 * queried. A step then prepares velocities, runs Box2D, writes poses back and collects contacts.
 * Solid contacts come from Box2D; triggers sit on disabled shadow bodies and are tested here. Both
 * end in pairs_, stamped with stepId_, from which enter, stay and exit follow. The moved flags let
 * whatever stayed still be skipped.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

constexpr float kPoseTolerance = 1e-3f;  // units and degrees: below this a transform did not move
constexpr float kFarAway = 1e6f;  // the length of an endless ray, in units

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The shortest signed turn from b to a, within -180 to 180 degrees: for 350 and 10 fmod gives 340,
// which becomes -20.
float AngleDifference(float a, float b) {
    float d = std::fmod(a - b, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// Takes the turn about z from the quaternion: q.z is the sine and q.w the cosine of half the
// angle, so 0.7071 for both gives 90 degrees. With a value that is not finite the answer is false
// and out is left untouched.
bool PoseFrom(Vector3 p, Quaternion q, Pose2D& out) {
    float angle = 2.0f * std::atan2(q.z, q.w) * Mathf::Rad2Deg;
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(angle)) return false;
    out.position = {p.x, p.y};
    out.z = p.z;
    out.angle = angle;
    out.valid = true;
    out.read = true;
    // The raw values and the clock are kept beside the derived pose, so that a later sync can tell
    // whether the transform reads differently.
    out.readPosition = p;
    out.readRotation = q;
    out.readAt = Transform::ChangeClock();
    return true;
}

bool ReadPose(const Transform* t, Pose2D& out) { return PoseFrom(t->position(), t->rotation(), out); }

// Compares exactly. Tolerance is the business of SamePose, which measures against the pose the
// body was given rather than the last one read.
bool SameRead(const Pose2D& cached, Vector3 p, Quaternion q) {
    const Vector3& c = cached.readPosition;
    const Quaternion& r = cached.readRotation;
    return cached.read && c.x == p.x && c.y == p.y && c.z == p.z && r.x == q.x && r.y == q.y && r.z == q.z && r.w == q.w;
}

// Changed is the one answer that comes with a filled pose; after the other two the pose passed in
// holds nothing.
enum class Reading { Unchanged, Changed, NotFinite };

// The transform's pose into `now`, unless the transform reads exactly as when `cached` was
// last read: nothing moved then. Sleeping bodies and still colliders are most of a scene, and
// their transforms are not even computed while no write reached them.
Reading ReadChangedPose(const Transform* t, Pose2D& cached, Pose2D& now) {
    if (cached.read && !t->ChangedSince(cached.readAt)) return Reading::Unchanged;
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    if (SameRead(cached, p, q)) {
        // A write reached the transform but it reads the same. With the newer stamp the next sync
        // can stop at the first test.
        cached.readAt = Transform::ChangeClock();
        return Reading::Unchanged;
    }
    return PoseFrom(p, q, now) ? Reading::Changed : Reading::NotFinite;
}

// A pose read within tolerance of the cached one leaves it in place; remembering what was
// read lets the next sync of the same transform skip the reading.
void KeepRead(Pose2D& cached, const Pose2D& now) {
    // Position and angle are left as they are, so small moves add up. With two moves of 0.0006 the
    // first is within the tolerance of 0.001 and is passed over; the second is 0.0012 away from
    // the cached position and counts.
    cached.read = now.read;
    cached.readPosition = now.readPosition;
    cached.readRotation = now.readRotation;
    cached.readAt = now.readAt;
}

// A pose that is not valid matches nothing, so a fresh record takes the first pose it reads. z is
// not compared, since it does not move a body; SyncBody copies it by itself.
bool SamePose(const Pose2D& a, const Pose2D& b) {
    return a.valid && b.valid && std::fabs(a.position.x - b.position.x) < kPoseTolerance &&
           std::fabs(a.position.y - b.position.y) < kPoseTolerance &&
           std::fabs(AngleDifference(a.angle, b.angle)) < kPoseTolerance;
}

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

// Box2D asserts on degenerate polygons: weld close points (a little more eagerly than Box2D
// does) and refuse slivers.
bool MakePolygon(const std::vector<Vector2>& world, const b2Transform& xf, b2PolygonShape& out) {
    // Box2D welds at half its slop. With closer points already gone by this wider measure, its own
    // welding takes no further corner away and the count checked below still holds.
    constexpr float weld = 0.75f * b2_linearSlop;
    b2Vec2 v[b2_maxPolygonVertices];
    int n = 0;
    for (Vector2 p : world) {
        b2Vec2 local = b2MulT(xf, ToMetres(p));
        bool unique = true;
        for (int i = 0; i < n && unique; ++i) unique = b2DistanceSquared(v[i], local) >= weld * weld;
        // Points past Box2D's limit on corners are dropped, as the array has no room for them.
        if (unique && n < b2_maxPolygonVertices) v[n++] = local;
    }
    if (n < 3) return false;
    float area = 0;
    for (int i = 0; i < n; ++i) area += b2Cross(v[i], v[(i + 1) % n]);
    // The sum is twice the signed area: 2 for a unit square, or -2 when its corners run the other
    // way, as they do under a mirroring scale. Taking the absolute value accepts both directions;
    // Box2D orders the corners itself.
    if (std::fabs(area) * 0.5f < 1e-6f) return false;
    out.Set(v, n);
    return true;
}

// Front-most first: lower world z, then later in hierarchy order.
struct FrontKey {
    float z;
    std::vector<int> path;  // scene handle, sibling indices from the root, then the object's id
};

FrontKey KeyOf(const Collider2D* c) {
    FrontKey k{c->transform()->position().z, {}};
    // Collected from the collider upwards and reversed below, so that paths compare from the scene
    // down. An object with sibling index 2 under root 0 of scene 1 gets {1, 0, 2, id}.
    for (const Transform* t = c->transform(); t; t = t->parent()) k.path.push_back(t->GetSiblingIndex());
    k.path.push_back(c->gameObject()->scene().handle());
    std::reverse(k.path.begin(), k.path.end());
    k.path.push_back(c->gameObject()->GetInstanceID());  // a stable order for ties
    return k;
}

// Whether two shapes touch as Box2D's contacts count it (within their skins). The manifold
// routines are cheaper than the distance routine; an empty manifold is checked with it.
bool ShapesTouch(const b2Shape* a, int ia, const b2Transform& xa, const b2Shape* b, int ib, const b2Transform& xb) {
    b2Manifold m;
    // Pairs with an edge take none of the branches below, so the count has to start at 0 for the
    // overlap test to decide about them.
    m.pointCount = 0;
    auto type = [](const b2Shape* s) { return s->GetType(); };
    if (type(a) == b2Shape::e_circle && type(b) == b2Shape::e_circle)
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(a), xa, static_cast<const b2CircleShape*>(b), xb);
    else if (type(a) == b2Shape::e_polygon && type(b) == b2Shape::e_polygon)
        b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(a), xa, static_cast<const b2PolygonShape*>(b), xb);
    else if (type(a) == b2Shape::e_polygon && type(b) == b2Shape::e_circle)
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(a), xa, static_cast<const b2CircleShape*>(b), xb);
    else if (type(a) == b2Shape::e_circle && type(b) == b2Shape::e_polygon)
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(b), xb, static_cast<const b2CircleShape*>(a), xa);
    if (m.pointCount > 0) return true;
    return b2TestOverlap(a, ia, b, ib, xa, xb);
}

// Computed from the shape and the body's transform rather than taken from the broad phase: a
// trigger's fixtures sit on a disabled body, which has no broad-phase boxes to ask for.
b2AABB FixtureBox(const b2Fixture* f, int child) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), child);
    return box;
}

// Gives the point a little extent, a tenth of a millimetre each way, for the tree query. The
// callers test the exact point afterwards.
b2AABB PointBox(b2Vec2 p) {
    b2AABB box;
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    return box;
}

// Layer 5 is on mask 32, since 32 >> 5 leaves bit 0 set. The & 31 keeps the shift within the width
// of the mask.
bool OnMask(int mask, const ColliderRecord* rec) { return ((static_cast<uint32_t>(mask) >> (rec->layer & 31)) & 1u) != 0; }

struct TreeCollector {
    const b2DynamicTree& tree;
    std::vector<ColliderRecord*>& out;
    // Returning true keeps the query going. A collider has a single proxy for its whole box, so it
    // is found once however many fixtures it has.
    bool QueryCallback(int32 proxy) {
        out.push_back(static_cast<ColliderRecord*>(tree.GetUserData(proxy)));
        return true;
    }
};

struct QueryCollector : b2QueryCallback {
    std::vector<b2Fixture*>& out;
    explicit QueryCollector(std::vector<b2Fixture*>& o) : out(o) {}
    bool ReportFixture(b2Fixture* f) override {
        out.push_back(f);
        return true;
    }
};

struct WakeCollector : b2QueryCallback {
    bool ReportFixture(b2Fixture* f) override {
        if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
        return true;
    }
};

std::string Describe(const Behaviour* b) {
    std::string type = b->typeName().empty() ? std::string("behaviour") : b->typeName();
    return type + " on '" + b->name() + "'";
}

// An exception from one listener is logged and goes no further. The remaining callbacks still run,
// and DeliverSide gets to lower receiverDepth_ again.
template <class Fn>
void Guarded(const char* what, const Behaviour* b, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(e, std::string(what) + " of " + Describe(b));
    } catch (...) {
        Log::Exception(std::current_exception(), std::string(what) + " of " + Describe(b));
    }
}

template <class T>
void SwapRemove(std::vector<std::unique_ptr<T>>& list, const T* item) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == item) {
            // The last record takes the freed place, so the list does not keep its order. The pop
            // deletes the item: callers must be done with the record by now.
            std::swap(list[i], list.back());
            list.pop_back();
            return;
        }
}

}  // namespace

// --- construction ---

PhysicsWorld::PhysicsWorld() {
    world_ = std::make_unique<b2World>(ToMetres(gravity_));
    layerMasks_.fill(0xffffffffu);
    world_->SetContactFilter(this);
    world_->SetDestructionListener(this);
    world_->SetAllowSleeping(true);
    b2BodyDef def;
    // A default body definition is static. Hinges without a connected body are pinned to this one.
    ground_ = world_->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
    // Components normally go first; any left behind forget this world.
    for (auto& b : bodies_) b->component->world_ = nullptr, b->component->record_ = nullptr;
    // The destructors of colliders and joints test both pointers before they unregister, so a
    // component that outlives the world does not call into it.
    for (auto& c : colliders_) c->component->world_ = nullptr, c->component->record_ = nullptr;
    for (auto& j : joints_) j->component->world_ = nullptr, j->component->record_ = nullptr;
    world_->SetDestructionListener(nullptr);
    world_->SetContactFilter(nullptr);
}

// --- registration ---

void PhysicsWorld::Register(Rigidbody2D* rb) {
    // The Box2D body is not made here but in EnsureBody, once a sync finds the object activated.
    auto rec = std::make_unique<BodyRecord>();
    rec->component = rb;
    rb->record_ = rec.get();
    bodies_.push_back(std::move(rec));
    attachmentsDirty_ = true;
}

void PhysicsWorld::Unregister(Rigidbody2D* rb) {
    BodyRecord* rec = rb->record_;
    if (!rec) return;
    for (ColliderRecord* c : rec->colliders) {
        // Done by hand because a trigger's fixtures sit on its shadow, which destroying this body
        // would not reach, and because its entry in the trigger tree has to go too.
        DestroyFixtures(c);
        c->attached = nullptr;
        // Sends the collider to look for a body again at the next sync. It may find another one
        // further up; failing that, a solid collider gets a static body of its own.
        c->resolve = true;
        c->rebuild = true;
    }
    rec->colliders.clear();
    if (rec->body) world_->DestroyBody(rec->body);  // its joints say goodbye
    rb->record_ = nullptr;
    SwapRemove(bodies_, rec);
    attachmentsDirty_ = true;
}

void PhysicsWorld::Register(Collider2D* c) {
    // Only the references are noted here; SyncCollider makes body and fixtures at the next sync.
    auto rec = std::make_unique<ColliderRecord>();
    rec->component = c;
    rec->object = c->gameObject();
    rec->transform = c->transform();
    rec->id = c->GetInstanceID();
    c->record_ = rec.get();
    colliders_.push_back(std::move(rec));
}

void PhysicsWorld::Unregister(Collider2D* c, bool notify) {
    ColliderRecord* rec = c->record_;
    if (!rec) return;
    // Taken first, while the pairs still point at a live record, and delivered last, when the
    // record is out of the lists. A callback may then unregister further components without
    // meeting a half-removed collider.
    std::vector<ContactEvent> exits = TakeExits(rec);
    DestroyFixtures(rec);
    if (BodyRecord* b = rec->attached) {
        b->colliders.erase(std::remove(b->colliders.begin(), b->colliders.end(), rec), b->colliders.end());
        // Box2D works the mass out again from the remaining fixtures when one is destroyed, so the
        // component's mass has to be put back.
        ApplyMass(b);
    }
    DestroyOwnBody(rec);
    DestroyShadow(rec);
    c->record_ = nullptr;
    SwapRemove(colliders_, rec);
    if (notify) Deliver(exits);
}

void PhysicsWorld::Register(HingeJoint2D* j) {
    auto rec = std::make_unique<JointRecord>();
    rec->component = j;
    j->record_ = rec.get();
    joints_.push_back(std::move(rec));
}

void PhysicsWorld::Unregister(HingeJoint2D* j) {
    JointRecord* rec = j->record_;
    if (!rec) return;
    // Box2D reports joints to the destruction listener when they fall with a body, not when they
    // are destroyed directly, so the record is cleaned up here.
    if (rec->joint) world_->DestroyJoint(rec->joint);
    j->record_ = nullptr;
    SwapRemove(joints_, rec);
}

void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    // Box2D is about to free the joint together with one of its bodies. Clearing the pointer keeps
    // the hinge's setters and getters off it, and rebuild has SyncJoint try again.
    if (auto* rec = reinterpret_cast<JointRecord*>(joint->GetUserData().pointer)) {
        rec->joint = nullptr;
        rec->rebuild = true;
    }
}

void PhysicsWorld::SayGoodbye(b2Fixture* fixture) {
    // Called for fixtures that fall with their body. Box2D does not report those destroyed one by
    // one, so the list is not changed under the loop in DestroyFixtures.
    if (ColliderRecord* rec = RecordOf(fixture)) {
        auto& f = rec->fixtures;
        f.erase(std::remove(f.begin(), f.end(), fixture), f.end());
        rec->rebuild = true;
    }
}

// --- bodies ---

b2Body* PhysicsWorld::EnsureBody(BodyRecord* rec) {
    if (rec->body) return rec->body;
    Rigidbody2D* rb = rec->component;
    GameObject* go = rb->gameObject();
    // The answer may be null for an object not activated yet. Callers leave their record as it is
    // and come back at the next sync.
    if (!go || !go->isActivated()) return nullptr;
    Pose2D pose;
    if (!ReadPose(rb->transform(), pose)) {
        // Box2D asserts on positions that are not finite, so the body starts from a default pose
        // instead, marked valid so that later reads are compared with it.
        pose = Pose2D{};
        pose.valid = true;
    }
    b2BodyDef def;
    def.type = ToB2(rb->bodyType_);
    def.position = ToMetres(pose.position);
    def.angle = pose.angle * Mathf::Deg2Rad;
    def.linearVelocity = ToMetres(rb->velocity_);
    def.angularVelocity = rb->angularVelocity_ * Mathf::Deg2Rad;
    def.linearDamping = rb->drag_;
    def.angularDamping = rb->angularDrag_;
    def.gravityScale = rb->gravityScale_;
    def.fixedRotation = rb->freezeRotation();
    def.bullet = rb->collisionDetectionMode_ == CollisionDetectionMode2D::Continuous;
    def.enabled = rb->simulated_ && go->activeInHierarchy();
    def.userData.pointer = reinterpret_cast<uintptr_t>(rec);
    rec->body = world_->CreateBody(&def);
    rec->object = go;
    rec->transform = rb->transform();
    // The body now stands where the transform was read, so the next sync sees no move.
    rec->pose = pose;
    ApplyMass(rec);
    return rec->body;
}

void PhysicsWorld::ApplyMass(BodyRecord* rec) {
    b2Body* body = rec->body;
    if (!body || body->GetType() != b2_dynamicBody) return;
    // Box2D derives mass from density; the component sets it outright. Keep Box2D's centre
    // and scale its inertia to the mass.
    body->ResetMassData();
    b2MassData md;
    body->GetMassData(&md);
    // SetMassData would turn a mass of zero or less into one kilogram, so the mass has a small
    // positive floor.
    float mass = std::max(rec->component->mass_, 1e-4f);
    float c2 = b2Dot(md.center, md.center);
    float centreInertia = md.I - md.mass * c2;
    float scaled = md.mass > 0 ? centreInertia * (mass / md.mass) : 0.0f;
    md.mass = mass;
    md.I = scaled > 1e-9f ? scaled + mass * c2 : 0.0f;
    // SetMassData asserts that what remains about the centre is positive. Where rounding swallows
    // a small inertia beside a large mass * c2, zero is passed instead, and the body then does not
    // turn under forces.
    if (md.I > 0 && !(md.I - mass * c2 > 0)) md.I = 0;
    body->SetMassData(&md);
}

namespace {
bool HasSolidFixture(const b2Body* body) {
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        if (!f->IsSensor()) return true;
    return false;
}
}  // namespace

// A moved body wakes what it may now touch. Trigger contacts do not need Box2D awake: a
// kinematic body with triggers only is left asleep, which spares Box2D an island per moved
// trigger.
void PhysicsWorld::Teleport(b2Body* body, Pose2D& cached, const Pose2D& now) {
    body->SetTransform(ToMetres(now.position), now.angle * Mathf::Deg2Rad);
    cached = now;
    if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
    else if (!HasSolidFixture(body)) return;
    else if (body->GetType() == b2_kinematicBody) body->SetAwake(true);
    else WakeAround(body);
}

// Box2D only updates contacts of awake moving bodies: a static body moved into sleeping ones
// wakes them itself.
void PhysicsWorld::WakeAround(b2Body* body) {
    // The boxes asked for below exist while the body is enabled.
    if (!body->IsEnabled()) return;
    WakeCollector wake;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) world_->QueryAABB(&wake, f->GetAABB(i));
}

void PhysicsWorld::SyncBody(BodyRecord* rec) {
    Rigidbody2D* rb = rec->component;
    b2Body* body = EnsureBody(rec);
    if (!body) return;
    // The transform is not read while the body is to be off. Moves made in the meantime are picked
    // up by the first sync that wants it on again.
    bool want = rb->simulated_ && rec->object->activeInHierarchy();
    if (want) {
        Pose2D now;
        if (ReadChangedPose(rec->transform, rec->pose, now) == Reading::Changed) {
            if (!SamePose(now, rec->pose)) {
                Teleport(body, rec->pose, now);
                rec->moved = true;
            } else {
                // The move is too small for the body, but z must still be taken over: WriteBack
                // puts this z into the transform, and a change of depth alone would otherwise be
                // undone.
                rec->pose.z = now.z;
                KeepRead(rec->pose, now);
            }
        }
    }
    // Comes after the teleport, so that a body switched on enters the broad phase at its new
    // place.
    if (body->IsEnabled() != want) {
        body->SetEnabled(want);
        rec->moved = true;
    }
}

void PhysicsWorld::setGravity(Vector2 g) {
    if (!Finite(g)) return;
    gravity_ = g;
    world_->SetGravity(ToMetres(g));
    // Box2D applies gravity to awake bodies only; a sleeping pile would not notice the new
    // direction.
    for (auto& b : bodies_)
        if (b->body && b->body->GetType() == b2_dynamicBody) b->body->SetAwake(true);
}

// --- colliders ---

ColliderRecord* PhysicsWorld::RecordOf(const b2Fixture* f) {
    return reinterpret_cast<ColliderRecord*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

bool PhysicsWorld::CanContact(const ColliderRecord* a, const ColliderRecord* b) const {
    if (a == b) return false;
    if (!a->attached && !b->attached) return false;
    // The case of two null bodies was settled above, so equality here means one shared body.
    if (a->attached == b->attached) return false;
    // Layers as of the last sync, which runs before every step and query.
    return (layerMasks_[static_cast<size_t>(a->layer & 31)] >> (b->layer & 31)) & 1u;
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (a->IsSensor() || b->IsSensor()) return false;  // trigger pairs are found by CollectContacts
    ColliderRecord* ra = RecordOf(a);
    ColliderRecord* rb = RecordOf(b);
    // Box2D asks when it is about to make a contact, and again for an existing one only after
    // Refilter. Whatever changes this answer must therefore refilter the fixtures or replace them.
    return ra && rb && CanContact(ra, rb);
}

// Parents change only with the hierarchy's version: while it stays, so does the chain.
bool PhysicsWorld::ChainChanged(ColliderRecord* rec) const {
    if (rec->chainAt == Engine::hierarchyVersion()) return false;
    size_t i = 0;
    // The version also moves for changes elsewhere in the hierarchy, so the collider's own
    // ancestors are compared. If they are the same the stamp is renewed here; if not, Resolve
    // records the new chain.
    for (const Transform* t = rec->transform; t; t = t->parent(), ++i)
        if (i >= rec->chain.size() || rec->chain[i] != t) return true;
    if (i != rec->chain.size()) return true;
    rec->chainAt = Engine::hierarchyVersion();
    return false;
}

void PhysicsWorld::Resolve(ColliderRecord* rec) {
    Collider2D* c = rec->component;
    Rigidbody2D* rb = c->GetComponentInParent<Rigidbody2D>(true);
    // A Rigidbody2D that is not registered with this world counts as none.
    BodyRecord* target = rb && rb->world_ == this ? rb->record_ : nullptr;
    if (target != rec->attached) {
        // The fixtures have to leave before the old body's mass is worked out again, or they would
        // still count in it.
        DestroyFixtures(rec);
        if (BodyRecord* old = rec->attached) {
            old->colliders.erase(std::remove(old->colliders.begin(), old->colliders.end(), rec), old->colliders.end());
            ApplyMass(old);
        }
        rec->attached = target;
        if (target) {
            target->colliders.push_back(rec);
            // The collider now rides on a body and needs no static one of its own.
            DestroyOwnBody(rec);
        }
        rec->rebuild = true;
    }
    rec->chain.clear();
    for (const Transform* t = c->transform(); t; t = t->parent()) rec->chain.push_back(t);
    rec->chainAt = Engine::hierarchyVersion();
    rec->onRect = c->gameObject()->rectTransform() != nullptr;
    // Has scale and rect compared again at the next look, since the stamp was taken under the
    // former parents.
    rec->shapeRead = false;
    rec->resolve = false;
    rec->moved = true;
}

void PhysicsWorld::DestroyFixtures(ColliderRecord* rec) {
    // A pair is carried over from step to step while both sides are still. This flag takes the
    // collider out of that, so its contacts are looked for again.
    rec->moved = true;
    for (b2Fixture* f : rec->fixtures) f->GetBody()->DestroyFixture(f);
    rec->fixtures.clear();
    // Tree proxies are numbered from 0, so -1 stands for none.
    if (rec->proxy >= 0) triggerTree_.DestroyProxy(rec->proxy);
    rec->proxy = -1;
}

void PhysicsWorld::DestroyShadow(ColliderRecord* rec) {
    if (!rec->shadow) return;
    // Also takes the trigger out of triggerTree_, which destroying the body would not do.
    DestroyFixtures(rec);
    world_->DestroyBody(rec->shadow);
    rec->shadow = nullptr;
    rec->rebuild = true;
}

bool PhysicsWorld::Simulated(const ColliderRecord* rec) const {
    // A collider has a record from OnEnable to OnDisable, so one without a body needs no further
    // check.
    if (rec->attached) return rec->attached->body && rec->attached->body->IsEnabled();
    return true;
}

// A trigger's shadow takes its owner's place: the body it belongs to, or its own pose.
void PhysicsWorld::UpdateShadow(ColliderRecord* rec) {
    b2Body* shadow = rec->shadow;
    if (!shadow) return;
    b2Vec2 p;
    float angle;
    if (rec->attached) {
        b2Body* body = rec->attached->body;
        if (!body) return;
        p = body->GetPosition();
        angle = body->GetAngle();
    } else {
        p = ToMetres(rec->pose.position);
        angle = rec->pose.angle * Mathf::Deg2Rad;
    }
    // Returning here keeps a resting trigger unmarked. Setting moved without a real change would
    // have its pairs tested again in each step.
    if (p == shadow->GetPosition() && angle == shadow->GetAngle()) return;
    shadow->SetTransform(p, angle);
    rec->moved = true;
    UpdateProxy(rec);
}

void PhysicsWorld::UpdateProxy(ColliderRecord* rec) {
    if (rec->fixtures.empty()) {
        if (rec->proxy >= 0) triggerTree_.DestroyProxy(rec->proxy);
        rec->proxy = -1;
        return;
    }
    b2AABB box = FixtureBox(rec->fixtures.front(), 0);
    for (b2Fixture* f : rec->fixtures)
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) box.Combine(FixtureBox(f, i));
    // The displacement lets the tree stretch its box ahead of the movement, so a trigger moving
    // steadily is reinserted less often.
    if (rec->proxy < 0) rec->proxy = triggerTree_.CreateProxy(box, rec);
    else triggerTree_.MoveProxy(rec->proxy, box, box.GetCenter() - rec->box.GetCenter());
    // The tree keeps a fattened box; this one is tight, and it is what the trigger sweeps sort and
    // compare.
    rec->box = box;
}

void PhysicsWorld::Candidates(const b2AABB& box, std::vector<ColliderRecord*>& out) {
    // Gathers each collider once. Solid ones come from Box2D, where one with several fixtures
    // turns up several times, hence the search in out; triggers come from their own tree, since
    // disabled shadows are not in Box2D's. The match is by box alone, so callers must still test
    // the shapes.
    out.clear();
    std::vector<b2Fixture*> found;
    QueryCollector collect(found);
    world_->QueryAABB(&collect, box);
    for (b2Fixture* f : found)
        if (ColliderRecord* r = RecordOf(f); r && std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
    TreeCollector trees{triggerTree_, out};
    triggerTree_.Query(&trees, box);
}

void PhysicsWorld::DestroyOwnBody(ColliderRecord* rec) {
    if (!rec->ownBody) return;
    b2Body* body = rec->ownBody;
    // The list may hold fixtures that sit on another body; those stay in it.
    auto onIt = [&](b2Fixture* f) { return f->GetBody() == body; };
    for (b2Fixture* f : rec->fixtures)
        if (onIt(f)) body->DestroyFixture(f);
    rec->fixtures.erase(std::remove_if(rec->fixtures.begin(), rec->fixtures.end(), onIt), rec->fixtures.end());
    rec->ownBody = nullptr;
    rec->rebuild = true;
    rec->moved = true;
    // No body holds the old place any more, so the next sync has to read the transform in full.
    rec->pose = Pose2D{};
    world_->DestroyBody(body);
}

// Scale and rect follow from the transforms up to the root alone: unstamped since they were
// last compared, they are as they were.
bool PhysicsWorld::ScaleOrRectChanged(ColliderRecord* rec, Transform* t) {
    if (rec->shapeRead && !rec->rebuild && !t->ChangedSince(rec->shapeReadAt)) return false;
    rec->shapeRead = true;
    rec->shapeReadAt = Transform::ChangeClock();
    bool changed = false;
    Vector3 s3 = t->lossyScale();
    Vector2 s{s3.x, s3.y};
    if (std::fabs(s.x - rec->scale.x) > 1e-5f || std::fabs(s.y - rec->scale.y) > 1e-5f) {
        rec->scale = s;
        changed = true;
    }
    if (rec->onRect && rec->component->FollowsRect()) {
        // The cast is valid because Resolve sets onRect only when the object has a RectTransform,
        // which is then its transform.
        Rect r = static_cast<RectTransform*>(t)->rect();
        if (!(r == rec->rect)) {
            rec->rect = r;
            changed = true;
        }
    }
    return changed;
}

// Whether what the shape was built from changed: scale, the rect it follows, its place on
// the body, the layer (which only needs a new filter).
bool PhysicsWorld::ShapeSourceChanged(ColliderRecord* rec) {
    Transform* t = rec->transform;
    bool changed = ScaleOrRectChanged(rec, t);
    if (rec->attached && t != rec->attached->transform) {
        Pose2D mine;
        const Pose2D& body = rec->attached->pose;
        if (ReadPose(t, mine) && body.valid) {
            // Turns the distance into the body's own frame by rotating it back by the body's
            // angle. With the body at (10, 0) turned by 90 degrees and the collider at (10, 5), d
            // is (0, 5) and rel is (5, 0). When both move together rel stays the same, so a moving
            // body does not rebuild the shapes of its children.
            float a = -body.angle * Mathf::Deg2Rad;
            Vector2 d = mine.position - body.position;
            Vector2 rel{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
            float relAngle = AngleDifference(mine.angle, body.angle);
            if (std::fabs(rel.x - rec->relPosition.x) > kPoseTolerance ||
                std::fabs(rel.y - rec->relPosition.y) > kPoseTolerance ||
                std::fabs(relAngle - rec->relAngle) > kPoseTolerance) {
                rec->relPosition = rel;
                rec->relAngle = relAngle;
                changed = true;
            }
        }
    }
    int layer = rec->object->layer();
    if (layer != rec->layer) {
        // Kept in the record because CanContact and the query masks read the layer from there.
        rec->layer = layer;
        rec->moved = true;
        for (b2Fixture* f : rec->fixtures) f->Refilter();
    }
    return changed;
}

void PhysicsWorld::SyncCollider(ColliderRecord* rec) {
    // Comes first, because the attachment decides below which body the fixtures go to.
    if (rec->resolve || ChainChanged(rec)) Resolve(rec);
    bool trigger = rec->component->isTrigger_;
    if (trigger != rec->trigger) {
        // Triggers and solid colliders keep their fixtures on different bodies: a trigger on its
        // shadow, a solid one on the attached body or a static one of its own. A change of kind
        // empties the old home before the new one is made.
        DestroyFixtures(rec);
        if (trigger) DestroyOwnBody(rec);
        else DestroyShadow(rec);
        rec->trigger = trigger;
        rec->rebuild = true;
    }
    b2Body* owner = nullptr;
    if (rec->attached) {
        owner = EnsureBody(rec->attached);
        // The rebuild flag is left as it is, so the work is done at a later sync, once the body
        // exists.
        if (!owner) return;
    } else {
        Transform* t = rec->transform;
        Pose2D now;
        Reading reading = ReadChangedPose(t, rec->pose, now);
        // The collider stays at its last good place until the transform reads finite again.
        if (reading == Reading::NotFinite) return;
        if (!trigger && !rec->ownBody) {
            // Unchanged leaves now empty, yet the new body needs a place. This happens when a
            // trigger turns solid: its pose was already cached but it has no static body.
            if (reading == Reading::Unchanged) ReadPose(t, now);
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToMetres(now.position);
            def.angle = now.angle * Mathf::Deg2Rad;
            rec->ownBody = world_->CreateBody(&def);
            rec->pose = now;
            rec->rebuild = true;
        } else if (reading == Reading::Changed) {
            if (SamePose(now, rec->pose)) {
                KeepRead(rec->pose, now);
            } else {
                // A trigger just notes the pose; UpdateShadow takes the shadow there further down.
                if (trigger) rec->pose = now;
                else Teleport(rec->ownBody, rec->pose, now);
                rec->moved = true;
            }
        }
        owner = rec->ownBody;
    }
    // Must follow the placing of the body, because Rebuild expresses the world shapes in that
    // body's frame.
    if (ShapeSourceChanged(rec)) rec->rebuild = true;
    if (!trigger) {
        if (rec->rebuild) Rebuild(rec, owner);
        return;
    }
    if (!rec->shadow) {
        b2BodyDef def;
        def.type = b2_staticBody;
        // Being disabled keeps the shadow out of Box2D's broad phase and contacts. It serves as a
        // transform with shapes on it for the tests made in this class.
        def.enabled = false;
        rec->shadow = world_->CreateBody(&def);
        rec->rebuild = true;
    }
    // Runs before Rebuild for the same reason as above: the fixtures are made relative to where
    // the shadow stands.
    UpdateShadow(rec);
    if (rec->rebuild) {
        Rebuild(rec, rec->shadow);
        UpdateProxy(rec);
    }
}

void PhysicsWorld::Rebuild(ColliderRecord* rec, b2Body* target) {
    DestroyFixtures(rec);
    rec->rebuild = false;
    Collider2D* c = rec->component;
    // Shapes arrive in world units and are stored relative to the target. On an unrotated body at
    // x = 2 m, a corner at world x = 3 m is stored as 1 m, so the target has to be at its current
    // pose already.
    const b2Transform& xf = target->GetTransform();
    b2FixtureDef def;
    def.density = c->isTrigger_ ? 0.0f : 1.0f;  // triggers do not weigh
    def.friction = c->friction_;
    def.restitution = c->bounciness_;
    def.isSensor = c->isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(rec);
    for (const ColliderShape2D& s : c->GetWorldShapes()) {
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2EdgeShape edge;
        switch (s.kind) {
            case ColliderShape2D::Kind::Circle:
                // Written as a negated comparison so that a NaN radius is refused too. In this
                // switch continue drops the piece, while break goes on to make its fixture.
                if (!(s.radius / kUnitsPerMetre > 1e-4f) || !Finite(s.center)) continue;
                circle.m_p = b2MulT(xf, ToMetres(s.center));
                circle.m_radius = s.radius / kUnitsPerMetre;
                def.shape = &circle;
                break;
            case ColliderShape2D::Kind::Polygon:
                if (!MakePolygon(s.points, xf, polygon)) continue;
                def.shape = &polygon;
                break;
            case ColliderShape2D::Kind::Edge: {
                if (s.points.size() != 2 || !Finite(s.points[0]) || !Finite(s.points[1])) continue;
                b2Vec2 v1 = b2MulT(xf, ToMetres(s.points[0])), v2 = b2MulT(xf, ToMetres(s.points[1]));
                if (b2Distance(v1, v2) < b2_linearSlop) continue;
                edge.SetTwoSided(v1, v2);
                def.shape = &edge;
                break;
            }
        }
        // Box2D clones the shape, so the local shape objects may end with this pass of the loop.
        rec->fixtures.push_back(target->CreateFixture(&def));
    }
    // Adding fixtures makes Box2D derive the mass from their density; this sets the component's
    // mass again.
    if (rec->attached) ApplyMass(rec->attached);
}

void PhysicsWorld::MaterialChanged(ColliderRecord* rec) {
    // Box2D mixes the two values when a contact is made: contacts that exist keep their mix, and
    // new ones take these values.
    for (b2Fixture* f : rec->fixtures) {
        f->SetFriction(rec->component->friction_);
        f->SetRestitution(rec->component->bounciness_);
    }
}

// --- joints ---

void PhysicsWorld::SyncJoint(JointRecord* rec) {
    HingeJoint2D* h = rec->component;
    if (!rec->rebuild) return;
    if (rec->joint) {
        b2Joint* j = rec->joint;
        // Cleared before the joint is destroyed, so the record does not point at a freed joint.
        rec->joint = nullptr;
        world_->DestroyJoint(j);
    }
    rec->rebuild = true;
    Rigidbody2D* own = h->GetComponent<Rigidbody2D>();
    // Rebuild stays true on this and the next early returns, so the joint is tried again at each
    // sync until both bodies are there.
    if (!own || own->world_ != this || !own->record_) return;
    b2Body* mine = EnsureBody(own->record_);
    Rigidbody2D* other = h->connectedBody_.tryGet();
    b2Body* base = ground_;
    if (other) {
        if (other->world_ != this || !other->record_) return;
        base = EnsureBody(other->record_);
    }
    if (!mine || !base) return;
    if (mine == base) {
        Log::WarningF("HingeJoint2D on '{}': the connected body is its own body; the joint stays off", h->name());
        // Cleared here so that the warning is logged once and not at each sync.
        rec->rebuild = false;
        return;
    }
    // Box2D's joint angle is body B's relative to body A: B is this body, A the connected one.
    Vector3 worldAnchor = h->transform()->TransformPoint(Vector3(h->anchor_));
    b2RevoluteJointDef def;
    def.bodyA = base;
    def.bodyB = mine;
    def.localAnchorB = mine->GetLocalPoint(ToMetres(worldAnchor));
    if (h->autoConfigureConnectedAnchor_) {
        // Both anchors are taken from the same world point, so the joint starts without any pull.
        // The result is also stored in the component, in the space its getter promises.
        def.localAnchorA = base->GetLocalPoint(ToMetres(worldAnchor));
        Vector3 c = other ? other->transform()->InverseTransformPoint(worldAnchor) : worldAnchor;
        h->connectedAnchor_ = {c.x, c.y};
    } else {
        Vector3 w = other ? other->transform()->TransformPoint(Vector3(h->connectedAnchor_)) : Vector3(h->connectedAnchor_);
        def.localAnchorA = base->GetLocalPoint(ToMetres(w));
    }
    // The present difference becomes the zero of the joint's angle and limits: with this body at
    // 30 degrees and the other at 10, a difference of 20 counts as 0.
    def.referenceAngle = mine->GetAngle() - base->GetAngle();
    def.collideConnected = h->enableCollision_;
    def.enableMotor = h->useMotor_;
    def.motorSpeed = h->motor_.motorSpeed * Mathf::Deg2Rad;
    def.maxMotorTorque = std::max(0.0f, h->motor_.maxMotorTorque) / kTorqueScale;
    def.enableLimit = h->useLimits_;
    def.lowerAngle = std::min(h->limits_.min, h->limits_.max) * Mathf::Deg2Rad;
    def.upperAngle = std::max(h->limits_.min, h->limits_.max) * Mathf::Deg2Rad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(rec);
    rec->joint = static_cast<b2RevoluteJoint*>(world_->CreateJoint(&def));
    rec->rebuild = false;
}

// --- the step ---

void PhysicsWorld::SyncTransforms() {
    if (attachmentsDirty_) {
        // A body that came or went may change which one is nearest for any collider below it.
        for (auto& c : colliders_) c->resolve = true;
        attachmentsDirty_ = false;
    }
    // Bodies go first, because colliders compare their place with the pose cached for their body.
    // Joints go last, as their anchors and reference angle are read from bodies already in place.
    for (size_t i = 0; i < bodies_.size(); ++i) SyncBody(bodies_[i].get());
    for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(colliders_[i].get());
    for (size_t i = 0; i < joints_.size(); ++i) SyncJoint(joints_[i].get());
}

void PhysicsWorld::Step(float dt) {
    // Also turns away NaN. PreStep divides by dt, so it must be positive.
    if (!(dt > 0)) return;
    SyncTransforms();
    PreStep(dt);
    // Box2D's sweeps are world-wide and costly; as in the engine the scenes were made for,
    // bodies are discrete unless one asks for continuous detection.
    bool continuous = false, awake = false;
    for (auto& b : bodies_) {
        continuous = continuous || (b->body && b->body->IsBullet() && b->body->IsEnabled());
        // Noted before the step, because a body can move and fall asleep within it; PostStep would
        // then find it asleep and not mark it.
        if (b->body && b->body->IsAwake()) b->moved = awake = true;
    }
    world_->SetContinuousPhysics(continuous);
    // Pairs of bodies moved or changed since the last step get their contacts now, so that
    // they touch in this step rather than the next.
    const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
    // With every body asleep and no contact to update, Box2D's step would change nothing but
    // its profile (reading the clock several times): it is passed over then.
    if (awake || world_->GetContactCount() > 0 || dt != steppedDt_) {
        // Eight velocity and three position iterations.
        world_->Step(dt, 8, 3);
        steppedDt_ = dt;
    }
    // Poses are written back before contacts are told, so callbacks read transforms that already
    // show the result of the step.
    PostStep();
    CollectContacts();
}

void PhysicsWorld::PreStep(float dt) {
    for (auto& r : bodies_) {
        BodyRecord* rec = r.get();
        b2Body* body = rec->body;
        if (!body || !body->IsEnabled() || body->GetType() == b2_staticBody) {
            // A move queued for a body that is off or static is dropped, so that it does not
            // happen later when the body comes on.
            rec->moveQueued = rec->rotateQueued = false;
            continue;
        }
        if (rec->moveQueued || rec->rotateQueued) {
            // A queued move is carried out as a velocity that covers the distance in this one
            // step: from 1 m to 1.5 m with dt = 0.02 s it is 25 m/s. The body's own velocity is
            // set aside for PostStep to put back.
            rec->restoreVelocity = true;
            rec->savedVelocity = body->GetLinearVelocity();
            rec->savedAngularVelocity = body->GetAngularVelocity();
            if (rec->moveQueued) body->SetLinearVelocity((1.0f / dt) * (ToMetres(rec->moveTarget) - body->GetPosition()));
            if (rec->rotateQueued) {
                // Goes the short way round: from 350 to a target of 10 the turn is +20, not -340.
                float turn = AngleDifference(rec->rotateTarget, body->GetAngle() * Mathf::Rad2Deg);
                body->SetAngularVelocity(turn * Mathf::Deg2Rad / dt);
            }
            body->SetAwake(true);
        }
        RigidbodyConstraints2D c = rec->component->constraints_;
        if (HasConstraint(c, RigidbodyConstraints2D::FreezePosition)) {
            b2Vec2 v = body->GetLinearVelocity();
            if (HasConstraint(c, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
            if (HasConstraint(c, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
            body->SetLinearVelocity(v);
            // Zero velocity alone does not hold the body, since contacts may push it within the
            // step. PostStep puts the frozen axes back to this position.
            rec->heldPosition = body->GetPosition();
        }
    }
}

void PhysicsWorld::PostStep() {
    for (auto& r : bodies_) {
        BodyRecord* rec = r.get();
        b2Body* body = rec->body;
        if (!body || !body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        if (rec->restoreVelocity) {
            // Kinematic bodies are not stopped by others, so they are put on the target itself. A
            // dynamic one may have been held up by something and stays where it got to.
            if (body->GetType() == b2_kinematicBody) {
                // Land exactly where asked.
                b2Vec2 p = rec->moveQueued ? ToMetres(rec->moveTarget) : body->GetPosition();
                float a = rec->rotateQueued ? rec->rotateTarget * Mathf::Deg2Rad : body->GetAngle();
                if (b2DistanceSquared(p, body->GetPosition()) > 1e-12f || std::fabs(a - body->GetAngle()) > 1e-6f)
                    body->SetTransform(p, a);
            }
            // Gives back the velocity from before the move; otherwise the body would fly on with
            // the one that stood for the move.
            body->SetLinearVelocity(rec->savedVelocity);
            body->SetAngularVelocity(rec->savedAngularVelocity);
            rec->restoreVelocity = rec->moveQueued = rec->rotateQueued = false;
        }
        RigidbodyConstraints2D c = rec->component->constraints_;
        if (HasConstraint(c, RigidbodyConstraints2D::FreezePosition)) {
            b2Vec2 p = body->GetPosition(), v = body->GetLinearVelocity();
            if (HasConstraint(c, RigidbodyConstraints2D::FreezePositionX)) p.x = rec->heldPosition.x, v.x = 0;
            if (HasConstraint(c, RigidbodyConstraints2D::FreezePositionY)) p.y = rec->heldPosition.y, v.y = 0;
            body->SetTransform(p, body->GetAngle());
            body->SetLinearVelocity(v);
        }
        if (body->IsAwake()) rec->moved = true;
        WriteBack(rec);
    }
}

// The cached pose is the transform's, as this leaves it, never the body's: a turn too small to
// write must not count as a move of the transform at the next sync, which would push the old
// angle back into the body and wake it (resting bodies would never sleep).
void PhysicsWorld::WriteBack(BodyRecord* rec) {
    b2Body* body = rec->body;
    if (!body->IsAwake()) return;
    Pose2D now;
    now.position = ToUnits(body->GetPosition());
    now.z = rec->pose.z;
    now.angle = body->GetAngle() * Mathf::Rad2Deg;
    now.valid = true;
    if (SamePose(now, rec->pose)) return;
    Transform* t = rec->component->transform();
    t->setPosition({now.position.x, now.position.y, rec->pose.z});
    // The rotation is rewritten only for a real turn, because it becomes a turn about z alone and
    // any tilt about x or y is lost. For 90 degrees the half angle is 45 and the quaternion is (0,
    // 0, 0.7071, 0.7071).
    if (std::fabs(AngleDifference(now.angle, rec->pose.angle)) >= kPoseTolerance) {
        float half = body->GetAngle() * 0.5f;
        t->setRotation(Quaternion(0, 0, std::sin(half), std::cos(half)));  // Euler(0, 0, angle)
    }
    // Read back instead of taken from now: what a transform returns may differ by rounding from
    // what was set, and that would look like a move at the next sync.
    if (!ReadPose(t, rec->pose)) rec->pose = now;
}

// --- contacts ---

uint64_t PhysicsWorld::PairKey(const ColliderRecord* x, const ColliderRecord* y, bool trigger) {
    // Sorting the ids gives one key for both orders. The lower id takes the top 31 bits, the
    // higher one the next 32, and the last bit tells trigger from solid, so ids 3 and 7 have two
    // separate keys. Comparing keys compares the lower id first.
    uint64_t lo = static_cast<uint32_t>(std::min(x->id, y->id));
    uint64_t hi = static_cast<uint32_t>(std::max(x->id, y->id));
    return (lo << 33) | (hi << 1) | (trigger ? 1u : 0u);
}

PhysicsWorld::ContactPair& PhysicsWorld::Touch(uint64_t key, ColliderRecord* x, ColliderRecord* y, bool trigger) {
    auto [it, inserted] = pairs_.try_emplace(key);
    ContactPair& p = it->second;
    if (inserted) {
        // The side with the lower id is a, as in the key. Normals, velocities and the entered
        // flags rely on this order staying the same for the pair's whole life.
        p.a = x->id < y->id ? x : y;
        p.b = x->id < y->id ? y : x;
        p.trigger = trigger;
    }
    // Cleared at the first touch of a step only. Colliders made of several pieces can have several
    // Box2D contacts, whose points gather in this one pair.
    if (p.seen != stepId_) p.points.clear();
    p.seen = stepId_;
    return p;
}

// A trigger against the solid shapes around it, from Box2D's broad phase.
void PhysicsWorld::FindTriggerPairs(ColliderRecord* rec) {
    QueryCollector collect(candidates_);
    candidates_.clear();
    world_->QueryAABB(&collect, rec->box);
    for (b2Fixture* g : candidates_) TestTriggerAgainst(rec, g, RecordOf(g));
}

void PhysicsWorld::TestTriggerAgainst(ColliderRecord* rec, b2Fixture* g, ColliderRecord* other) {
    // When neither side moved there is nothing to test: CollectContacts carries the pair's state
    // over from the step before.
    if (!other || other == rec || (Still(rec) && Still(other)) || !CanContact(rec, other)) return;
    const b2Transform& xf = rec->shadow->GetTransform();
    const b2Transform& gx = g->GetBody()->GetTransform();
    // One touching combination is enough for a trigger, so the search ends at the first. The box
    // test in front spares most of the costlier shape tests for pieces lying apart.
    for (b2Fixture* f : rec->fixtures)
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
            for (int k = 0; k < g->GetShape()->GetChildCount(); ++k)
                if (b2TestOverlap(FixtureBox(f, i), g->GetAABB(k)) && ShapesTouch(f->GetShape(), i, xf, g->GetShape(), k, gx)) {
                    Touch(PairKey(rec, other, true), rec, other, true);
                    return;
                }
}

// Triggers against solid shapes in one sweep over all their bounds, sorted by left edge:
// cheaper than a query per trigger once triggers are a good share of the colliders.
void PhysicsWorld::SweepTriggerSolidPairs(const std::vector<ColliderRecord*>& triggers, bool movedSolidsOnly) {
    sweep_.clear();
    for (ColliderRecord* t : triggers) sweep_.push_back({t->box, t, nullptr});
    for (auto& c : colliders_) {
        // A shadow marks a trigger, and triggers are entered above with their whole box.
        if (c->shadow || (movedSolidsOnly && Still(c.get()))) continue;
        for (b2Fixture* f : c->fixtures) {
            // Broad-phase boxes exist for enabled bodies only. The fixtures of a solid collider
            // share one body, so the rest can be skipped with it.
            if (!f->GetBody()->IsEnabled()) break;
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) sweep_.push_back({f->GetAABB(i), c.get(), f});
        }
    }
    if (sweep_.size() == triggers.size()) return;  // no solid shape to meet
    std::sort(sweep_.begin(), sweep_.end(),
              [](const SweepEntry& x, const SweepEntry& y) { return x.box.lowerBound.x < y.box.lowerBound.x; });
    // The active lists hold pointers into sweep_, so it must not be sorted or added to from here
    // on.
    activeTriggers_.clear();
    activeSolids_.clear();
    auto meets = [](const b2AABB& a, const b2AABB& b) {
        return a.lowerBound.y <= b.upperBound.y && b.lowerBound.y <= a.upperBound.y;
    };
    auto expire = [](std::vector<const SweepEntry*>& active, float x) {
        active.erase(std::remove_if(active.begin(), active.end(), [x](const SweepEntry* e) { return e->box.upperBound.x < x; }),
                     active.end());
    };
    // Goes through the boxes from left to right. Each entry drops those of the other kind that
    // ended before its left edge, meets the rest and joins its own list, so a pair is met once, by
    // whichever starts later. For boxes spanning 0 to 4 and 3 to 6, the first is still active when
    // the second comes, as 4 is not below 3.
    for (const SweepEntry& e : sweep_) {
        float x = e.box.lowerBound.x;
        if (e.fixture) {
            expire(activeTriggers_, x);
            for (const SweepEntry* t : activeTriggers_)
                if (meets(t->box, e.box)) TestTriggerAgainst(t->rec, e.fixture, e.rec);
            activeSolids_.push_back(&e);
        } else {
            expire(activeSolids_, x);
            for (const SweepEntry* s : activeSolids_)
                if (meets(s->box, e.box)) TestTriggerAgainst(e.rec, s->fixture, s->rec);
            activeTriggers_.push_back(&e);
        }
    }
}

// Triggers against each other: sorted by the left edges of their bounds and swept, which
// beats tree queries for the few dozen triggers a scene has.
void PhysicsWorld::FindTriggerTriggerPairs() {
    std::sort(triggerCandidates_.begin(), triggerCandidates_.end(),
              [](const ColliderRecord* x, const ColliderRecord* y) { return x->box.lowerBound.x < y->box.lowerBound.x; });
    for (size_t i = 0; i < triggerCandidates_.size(); ++i) {
        ColliderRecord* a = triggerCandidates_[i];
        for (size_t j = i + 1; j < triggerCandidates_.size(); ++j) {
            ColliderRecord* b = triggerCandidates_[j];
            // The list is sorted by left edge, so the boxes after b start no further left and
            // cannot reach a either.
            if (b->box.lowerBound.x > a->box.upperBound.x) break;
            if (b->box.lowerBound.y > a->box.upperBound.y || a->box.lowerBound.y > b->box.upperBound.y) continue;
            if (Still(a) && Still(b)) continue;
            if (CanContact(a, b) && OverlapsAny(a, b)) Touch(PairKey(a, b, true), a, b, true);
        }
    }
}

void PhysicsWorld::FindSolidPairs() {
    for (b2Contact* k = world_->GetContactList(); k; k = k->GetNext()) {
        if (!k->IsTouching() || !k->IsEnabled()) continue;
        ColliderRecord* x = RecordOf(k->GetFixtureA());
        ColliderRecord* y = RecordOf(k->GetFixtureB());
        if (!x || !y) continue;
        bool resting = !k->GetFixtureA()->GetBody()->IsAwake() && !k->GetFixtureB()->GetBody()->IsAwake();
        // Box2D leaves a contact between resting bodies as it was: so are its points, and
        // neither body moves. Found in the step before, it is kept as it was by the pass over
        // the pairs in CollectContacts.
        if (resting && Still(x) && Still(y)) continue;
        uint64_t key = PairKey(x, y, false);
        if (resting) {
            auto it = pairs_.find(key);
            // Seen in the collection just before this one. One side was marked as moved but both
            // bodies rest, so the stored points still hold and the pair is only stamped again.
            if (it != pairs_.end() && it->second.seen + 1 == stepId_) {
                it->second.seen = stepId_;
                it->second.velocityA = it->second.velocityB = Vector2{};
                continue;
            }
        }
        ContactPair& p = Touch(key, x, y, false);
        b2WorldManifold wm;
        k->GetWorldManifold(&wm);
        // Box2D's normal points from fixture A to fixture B. Flipping it where needed makes the
        // stored one point from the pair's a to its b, whichever fixture came first.
        float flip = p.a == x ? 1.0f : -1.0f;
        int n = k->GetManifold()->pointCount;
        for (int i = 0; i < n; ++i)
            p.points.push_back({ToUnits(wm.points[i]), Vector2{wm.normal.x, wm.normal.y} * flip, wm.separations[i] * kUnitsPerMetre});
        auto velocity = [](ColliderRecord* r) {
            // The fixtures of a solid collider share one body, so the first one speaks for all.
            b2Fixture* f = r->fixtures.empty() ? nullptr : r->fixtures.front();
            return f ? ToUnits(f->GetBody()->GetLinearVelocity()) : Vector2{};
        };
        p.velocityA = velocity(p.a);
        p.velocityB = velocity(p.b);
    }
}

// Enters and stays find their colliders through the pair when delivered; exits, whose pair is
// gone, hold them.
PhysicsWorld::ContactEvent PhysicsWorld::EventOf(Phase phase, uint64_t key, const ContactPair& p) {
    ContactEvent e{phase, key, p.trigger, {}, {}};
    if (phase == Phase::Exit) {
        e.a = Ref<Collider2D>(p.a->component);
        e.b = Ref<Collider2D>(p.b->component);
        // An exit goes to those sides alone that were told of the enter.
        e.toA = p.enteredA;
        e.toB = p.enteredB;
        e.velocityA = p.velocityA;
        e.velocityB = p.velocityB;
    }
    return e;
}

bool PhysicsWorld::StillAsBefore() const {
    auto moved = [](const auto& r) { return r->moved; };
    // True when the last collection found everything at rest and recorded its stays, and nothing
    // has moved or changed place in the hierarchy since. TakeExits withdraws the record when a
    // collider leaves.
    return restRecorded_ && restHierarchy_ == Engine::hierarchyVersion() &&
           std::none_of(bodies_.begin(), bodies_.end(), moved) && std::none_of(colliders_.begin(), colliders_.end(), moved);
}

void PhysicsWorld::CollectContacts() {
    if (StillAsBefore()) {
        // Every pair stays as it was (the step id stays too, so that they count as found in
        // the step before): only their stays are told again.
        std::vector<ContactEvent> events = restStays_;
        Deliver(events);
        return;
    }
    restRecorded_ = false;
    // Goes up once per full collection, so a pair with seen + 1 == stepId_ was there in the
    // collection before. Pairs left with an older stamp at the end are over.
    ++stepId_;
    // Shadows first take the places their bodies reached in the step.
    triggerCandidates_.clear();
    movedTriggers_.clear();
    stillTriggers_.clear();
    for (auto& c : colliders_) {
        if (!c->shadow) continue;
        // Has to come before the sorting into still and moved, since following the body may mark
        // the trigger as moved.
        UpdateShadow(c.get());
        if (c->fixtures.empty() || !Simulated(c.get())) continue;
        triggerCandidates_.push_back(c.get());
        (Still(c.get()) ? stillTriggers_ : movedTriggers_).push_back(c.get());
    }
    // A pair of which neither side moved keeps its state of the step before (see below);
    // only pairs with a side that moved are looked for.
    if (!triggerCandidates_.empty()) {
        // Shadows are disabled, so these proxies belong to solid shapes. With 80 of them, up to 9
        // moved triggers are looked up one by one; from 10 on a single sweep covers all triggers.
        size_t solids = static_cast<size_t>(world_->GetProxyCount());
        if (movedTriggers_.size() * 8 < solids) {
            for (ColliderRecord* t : movedTriggers_) FindTriggerPairs(t);
            // A trigger at rest can still be reached by a solid collider that moved.
            if (!stillTriggers_.empty()) SweepTriggerSolidPairs(stillTriggers_, true);
        } else {
            SweepTriggerSolidPairs(triggerCandidates_, false);
        }
        // At least one of two triggers must have moved for their state to change.
        if (!movedTriggers_.empty()) FindTriggerTriggerPairs();
    }
    // With nothing moved every touching contact rests and is kept as it was.
    auto moved = [](const auto& r) { return r->moved; };
    // Asked again here, because UpdateShadow may have marked triggers as moved since the check at
    // the top.
    const bool still = std::none_of(bodies_.begin(), bodies_.end(), moved) && std::none_of(colliders_.begin(), colliders_.end(), moved);
    if (!still) FindSolidPairs();
    const size_t pairsBefore = pairs_.size();

    std::vector<ContactEvent> events;
    events.reserve(pairs_.size());
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        ContactPair& p = it->second;
        // The searches passed over pairs with two still sides, so those found in the step before
        // are stamped here. Without this they would end in an exit.
        if (p.seen + 1 == stepId_ && Still(p.a) && Still(p.b)) {
            p.seen = stepId_;
            if (!p.trigger) p.velocityA = p.velocityB = Vector2{};
        }
        if (p.seen == stepId_) {
            // The flags are set when the enter is delivered. A pair that no side was told of yet
            // is still an enter, even if it was found in an earlier step.
            Phase phase = p.enteredA || p.enteredB ? Phase::Stay : Phase::Enter;
            // Listeners count as they are now, before this step's callbacks: a resting pile
            // keeps hundreds of contacts that nobody hears.
            if (phase == Phase::Stay && !MayHear(p.a) && !MayHear(p.b)) {
                ++it;
                continue;
            }
            events.push_back(EventOf(phase, it->first, p));
            ++it;
            continue;
        }
        // If neither side was told of the contact, the pair goes without a word.
        if (p.enteredA || p.enteredB) events.push_back(EventOf(Phase::Exit, it->first, p));
        it = pairs_.erase(it);
    }
    // What the callbacks move counts for the next step.
    for (auto& b : bodies_) b->moved = false;
    for (auto& c : colliders_) c->moved = false;
    if (still && pairs_.size() == pairsBefore &&
        std::all_of(events.begin(), events.end(), [](const ContactEvent& e) { return e.phase == Phase::Stay; })) {
        // Set before Deliver, so that a callback which unregisters a collider can withdraw it
        // again through TakeExits.
        restRecorded_ = true;
        restHierarchy_ = Engine::hierarchyVersion();
        restStays_ = events;
    }
    Deliver(events);
}

std::vector<PhysicsWorld::ContactEvent> PhysicsWorld::TakeExits(ColliderRecord* rec) {
    // The recorded stays may name pairs of this collider, so they must not be told again as they
    // are.
    restRecorded_ = false;
    std::vector<ContactEvent> exits;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        ContactPair& p = it->second;
        if (p.a != rec && p.b != rec) {
            ++it;
            continue;
        }
        if (p.enteredA || p.enteredB) exits.push_back(EventOf(Phase::Exit, it->first, p));
        // The event already holds references to both colliders, so the pair can go.
        it = pairs_.erase(it);
    }
    return exits;
}

// Exits first (a thing that moves from one area into the next leaves before it arrives),
// then enters, then stays; each kind in the order the colliders were created.
void PhysicsWorld::Deliver(std::vector<ContactEvent>& events) {
    struct Order {
        Phase phase;
        uint64_t key;
        uint32_t index;
    };
    // Small entries are sorted in place of the events, which carry references. Equal phases go by
    // key, that is by the lower collider id and then the higher.
    std::vector<Order> order;
    order.reserve(events.size());
    for (size_t i = 0; i < events.size(); ++i) order.push_back({events[i].phase, events[i].key, static_cast<uint32_t>(i)});
    std::sort(order.begin(), order.end(), [](const Order& x, const Order& y) {
        return x.phase != y.phase ? x.phase < y.phase : x.key < y.key;
    });
    for (const Order& o : order) {
        DeliverSide(events[o.index], true);
        DeliverSide(events[o.index], false);
    }
}

template <class Call>
void PhysicsWorld::CallEach(const std::vector<Ref<Behaviour>>& list, const Ref<Collider2D>& selfRef,
                            const Ref<Collider2D>& otherRef, const char* what, Call&& call) {
    for (const Ref<Behaviour>& r : list) {
        // Looked at again before each call, because the one before may have destroyed something. A
        // lost collider ends the round, while a behaviour that is gone or disabled is just passed
        // over.
        if (!selfRef.alive() || !otherRef.alive()) return;
        Behaviour* b = r.tryGet();
        if (!b || b->IsDestroyPending() || !b->isActiveAndEnabled()) continue;
        Guarded(what, b, [&] { call(b); });
    }
}

void PhysicsWorld::DeliverSide(const ContactEvent& e, bool sideA) {
    Collider2D* self = nullptr;
    Collider2D* other = nullptr;
    ContactPair* pair = nullptr;
    if (e.phase == Phase::Exit) {
        if (!(sideA ? e.toA : e.toB)) return;
        self = (sideA ? e.a : e.b).tryGet();
        other = (sideA ? e.b : e.a).tryGet();
        if (!self || !other) return;
    } else {
        // A callback before this one may have ended the contact.
        auto it = pairs_.find(e.key);
        if (it == pairs_.end()) return;
        pair = &it->second;
        bool& entered = sideA ? pair->enteredA : pair->enteredB;
        // A stay is held back from a side that was not told of the enter. The flag is set below
        // before the listeners are looked up, so a side where nobody listens counts as told as
        // well.
        if (e.phase == Phase::Stay && !entered) return;
        entered = true;
        self = (sideA ? pair->a : pair->b)->component;
        other = (sideA ? pair->b : pair->a)->component;
    }
    std::vector<Ref<Behaviour>>& list = Receivers(self);
    if (list.empty()) return;
    // Callbacks may destroy either collider: each call checks them first.
    Ref<Collider2D> selfRef(self), otherRef(other);
    // A callback may disable a collider, whose exits are then delivered at once from inside this
    // call. The raised depth gives that inner delivery another list, so this one is not
    // overwritten while it is walked.
    ++receiverDepth_;
    if (e.trigger) {
        switch (e.phase) {
            case Phase::Enter: CallEach(list, selfRef, otherRef, "OnTriggerEnter2D", [&](Behaviour* b) { b->OnTriggerEnter2D(other); }); break;
            case Phase::Stay: CallEach(list, selfRef, otherRef, "OnTriggerStay2D", [&](Behaviour* b) { b->OnTriggerStay2D(other); }); break;
            case Phase::Exit: CallEach(list, selfRef, otherRef, "OnTriggerExit2D", [&](Behaviour* b) { b->OnTriggerExit2D(other); }); break;
        }
        --receiverDepth_;
        return;
    }
    Collision2D c;
    c.collider = other;
    c.otherCollider = self;
    c.rigidbody = other->attachedRigidbody();
    c.otherRigidbody = self->attachedRigidbody();
    c.gameObject = other->gameObject();
    c.transform = other->transform();
    // Velocities and points are copied from the pair before any callback runs, since a callback
    // may end the contact and erase the pair.
    Vector2 va = pair ? pair->velocityA : e.velocityA;
    Vector2 vb = pair ? pair->velocityB : e.velocityB;
    c.relativeVelocity = sideA ? vb - va : va - vb;
    if (pair) {
        // Stored normals point from a to b. Each side is told the direction from the other
        // collider towards itself, so side a gets the reverse.
        float towardsSelf = sideA ? -1.0f : 1.0f;
        for (const SolidPoint& p : pair->points)
            c.contacts.push_back({p.point, p.normal * towardsSelf, p.separation, other, self});
    }
    switch (e.phase) {
        case Phase::Enter: CallEach(list, selfRef, otherRef, "OnCollisionEnter2D", [&](Behaviour* b) { b->OnCollisionEnter2D(c); }); break;
        case Phase::Stay: CallEach(list, selfRef, otherRef, "OnCollisionStay2D", [&](Behaviour* b) { b->OnCollisionStay2D(c); }); break;
        case Phase::Exit: CallEach(list, selfRef, otherRef, "OnCollisionExit2D", [&](Behaviour* b) { b->OnCollisionExit2D(c); }); break;
    }
    --receiverDepth_;
}

namespace {

bool CacheFresh(const ReceiverCache& cache, const GameObject* go) {
    // Judged by the object, the number of its components and the id of the last one, which spares
    // walking through the list for each contact.
    const auto& comps = go->components();
    return cache.object == go && cache.count == comps.size() && cache.lastId == (comps.empty() ? 0 : comps.back()->GetInstanceID());
}

void FillCache(ReceiverCache& cache, const GameObject* go) {
    const auto& comps = go->components();
    cache.object = go;
    cache.count = comps.size();
    cache.lastId = comps.empty() ? 0 : comps.back()->GetInstanceID();
    cache.list.clear();
    for (auto& comp : comps) {
        auto* b = dynamic_cast<Behaviour*>(comp.get());
        // Colliders are behaviours too but are left out as listeners. Whether a behaviour is
        // enabled is not part of the cache; CallEach asks at the time of the call.
        if (b && !dynamic_cast<Collider2D*>(b)) cache.list.emplace_back(b);
    }
}

void Append(std::vector<Ref<Behaviour>>& list, ReceiverCache& cache, const GameObject* go) {
    if (!CacheFresh(cache, go)) FillCache(cache, go);
    list.insert(list.end(), cache.list.begin(), cache.list.end());
}

}  // namespace

// The behaviours that hear about a contact of `self`: those on its object and, when its body
// sits on a parent, those on the body's object. Listed before any is called, so that a
// callback adding or removing components changes nothing in this round.
bool PhysicsWorld::MayHear(ColliderRecord* rec) {
    // Worked out once per collider and step, since a collider in a pile can be part of many pairs.
    if (rec->hearsAtStep != stepId_) {
        rec->hears = FindsListener(rec);
        rec->hearsAtStep = stepId_;
    }
    return rec->hears;
}

bool PhysicsWorld::FindsListener(ColliderRecord* rec) {
    Collider2D* self = rec->component;
    GameObject* go = self->gameObject();
    if (!go->activeInHierarchy()) return false;
    if (!CacheFresh(rec->receivers, go)) FillCache(rec->receivers, go);
    // A behaviour on the list is enough here, enabled or not: a yes that proves wrong costs an
    // event nobody receives, while a wrong no would lose a stay.
    if (!rec->receivers.list.empty()) return true;
    Rigidbody2D* rb = self->attachedRigidbody();
    GameObject* bodyObject = rb && rb->gameObject() != go ? rb->gameObject() : nullptr;
    if (!bodyObject) return false;
    if (!CacheFresh(rec->bodyReceivers, bodyObject)) FillCache(rec->bodyReceivers, bodyObject);
    return !rec->bodyReceivers.list.empty();
}

std::vector<Ref<Behaviour>>& PhysicsWorld::Receivers(Collider2D* self) {
    // The depth rises by one at a time, so one more list is enough.
    if (receiverDepth_ >= receiverLists_.size()) receiverLists_.emplace_back();
    std::vector<Ref<Behaviour>>& list = receiverLists_[receiverDepth_];
    list.clear();
    GameObject* go = self->gameObject();
    if (!go->activeInHierarchy()) return list;
    Rigidbody2D* rb = self->attachedRigidbody();
    GameObject* bodyObject = rb && rb->gameObject() != go ? rb->gameObject() : nullptr;
    // Exits are delivered after the record is gone, and then there is no cache to use. The scratch
    // one can serve both objects in turn: Append copies its list out, and CacheFresh notices the
    // other object.
    ReceiverCache scratch;
    ColliderRecord* rec = self->record_;
    Append(list, rec ? rec->receivers : scratch, go);
    if (bodyObject) Append(list, rec ? rec->bodyReceivers : scratch, bodyObject);
    return list;
}

// --- queries ---

bool PhysicsWorld::OverlapsAny(const ColliderRecord* a, const ColliderRecord* b) const {
    // A body that is missing or switched off takes part in nothing, whatever its shapes would
    // overlap.
    if (!Simulated(a) || !Simulated(b)) return false;
    for (b2Fixture* f : a->fixtures)
        for (b2Fixture* g : b->fixtures)
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
                for (int k = 0; k < g->GetShape()->GetChildCount(); ++k)
                    if (ShapesTouch(f->GetShape(), i, f->GetBody()->GetTransform(), g->GetShape(), k,
                                    g->GetBody()->GetTransform()))
                        return true;
    return false;
}

bool PhysicsWorld::IsTouching(ColliderRecord* a, ColliderRecord* b) {
    // A pair known from the last collection answers at once, before any syncing. The key is the
    // same for both orders of a and b, so asking once per kind is enough.
    if (pairs_.count(PairKey(a, b, true)) || pairs_.count(PairKey(a, b, false))) return true;
    // Before the first step, or after moves since the last one: look now.
    SyncTransforms();
    return CanContact(a, b) && OverlapsAny(a, b);
}

bool PhysicsWorld::IsTouchingLayers(ColliderRecord* rec, int mask) {
    // Either side of a pair may be this collider; the mask is held against the layer of the other
    // one.
    for (auto& [key, p] : pairs_)
        if ((p.a == rec && OnMask(mask, p.b)) || (p.b == rec && OnMask(mask, p.a))) return true;
    SyncTransforms();
    if (rec->fixtures.empty()) return false;
    // A box has to start from a real one, which is why an empty list of fixtures returned above.
    b2AABB box = FixtureBox(rec->fixtures.front(), 0);
    for (b2Fixture* f : rec->fixtures)
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) box.Combine(FixtureBox(f, i));
    std::vector<ColliderRecord*> found;
    Candidates(box, found);
    for (ColliderRecord* o : found)
        if (o != rec && OnMask(mask, o) && CanContact(rec, o) && OverlapsAny(rec, o)) return true;
    return false;
}

bool PhysicsWorld::OverlapPoint(ColliderRecord* rec, Vector2 point) {
    SyncTransforms();
    if (!rec->component->record_ || !Finite(point)) return false;
    b2Vec2 p = ToMetres(point);
    for (b2Fixture* f : rec->fixtures)
        if (f->TestPoint(p)) return true;
    return false;
}

void PhysicsWorld::SortFrontFirst(std::vector<Collider2D*>& list) const {
    if (list.size() < 2) return;
    // A key walks up to the root, so each is worked out once and not at every comparison.
    std::vector<std::pair<FrontKey, Collider2D*>> keyed;
    keyed.reserve(list.size());
    for (Collider2D* c : list) keyed.emplace_back(KeyOf(c), c);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
        if (std::fabs(x.first.z - y.first.z) > 1e-4f) return x.first.z < y.first.z;
        // The greater path comes first, which puts {1, 0, 3} before {1, 0, 2}: the later sibling
        // is drawn over the earlier.
        return x.first.path > y.first.path;
    });
    for (size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPoint(Vector2 point, int mask) {
    std::vector<Collider2D*> out;
    if (!Finite(point)) return out;
    SyncTransforms();
    b2Vec2 p = ToMetres(point);
    std::vector<ColliderRecord*> found;
    Candidates(PointBox(p), found);
    for (ColliderRecord* rec : found) {
        // Candidates knows nothing of settings, so the trigger switch, the layer mask and bodies
        // that are off are dealt with here.
        if ((rec->trigger && !queriesHitTriggers) || !OnMask(mask, rec) || !Simulated(rec)) continue;
        for (b2Fixture* f : rec->fixtures)
            if (f->TestPoint(p)) {
                out.push_back(rec->component);
                break;
            }
    }
    SortFrontFirst(out);
    return out;
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vector2 center, float radius, int mask) {
    std::vector<Collider2D*> out;
    // The negated comparison turns away NaN as well as negative radii; a radius of 0 is allowed.
    if (!Finite(center) || !(radius >= 0) || !std::isfinite(radius)) return out;
    SyncTransforms();
    b2CircleShape circle;
    circle.m_p = ToMetres(center);
    // A radius of 0 becomes a tiny circle, which then acts almost as a point.
    circle.m_radius = std::max(radius / kUnitsPerMetre, 1e-5f);
    // The centre is already in world metres, so the circle needs no transform of its own.
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    circle.ComputeAABB(&box, identity, 0);
    std::vector<ColliderRecord*> found;
    Candidates(box, found);
    for (ColliderRecord* rec : found) {
        if ((rec->trigger && !queriesHitTriggers) || !OnMask(mask, rec) || !Simulated(rec)) continue;
        bool hit = false;
        for (b2Fixture* f : rec->fixtures)
            for (int i = 0; i < f->GetShape()->GetChildCount() && !hit; ++i)
                hit = b2TestOverlap(&circle, 0, f->GetShape(), i, identity, f->GetBody()->GetTransform());
        if (hit) out.push_back(rec->component);
    }
    SortFrontFirst(out);
    return out;
}

std::vector<RaycastHit2D> PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, int mask, bool all) {
    std::vector<RaycastHit2D> hits;
    // A direction too short to be normalized gives no hits, and neither does a distance that is
    // zero, negative or NaN.
    if (!Finite(origin) || !Finite(direction) || direction.sqrMagnitude() < 1e-12f || !(distance > 0)) return hits;
    SyncTransforms();
    // Box2D casts between two points, so an infinite distance needs an end; longer finite ones are
    // cut to the same length.
    float length = std::isfinite(distance) ? std::min(distance, kFarAway) : kFarAway;
    Vector2 dir = direction.normalized();
    b2Vec2 p1 = ToMetres(origin), p2 = ToMetres(origin + dir * length);
    // Box2D asserts on a ray without length. Far from the origin a short ray can round to one.
    if (b2DistanceSquared(p1, p2) <= 0) return hits;

    auto accept = [&](ColliderRecord* rec) {
        return rec && !(rec->trigger && !queriesHitTriggers) && OnMask(mask, rec) && Simulated(rec);
    };
    auto add = [&](ColliderRecord* rec, Vector2 point, Vector2 normal, float fraction) {
        // A collider of several pieces can be hit several times; its nearest hit is kept. The
        // distance follows from the fraction: 0.25 of a length of 200 is 50 units.
        for (auto& h : hits)
            if (h.collider == rec->component) {
                if (fraction < h.fraction) h.point = point, h.normal = normal, h.fraction = fraction, h.distance = fraction * length;
                return;
            }
        RaycastHit2D h;
        h.collider = rec->component;
        h.rigidbody = rec->attached ? rec->attached->component : nullptr;
        h.transform = rec->component->transform();
        h.point = point;
        h.normal = normal;
        h.fraction = fraction;
        h.distance = fraction * length;
        hits.push_back(h);
    };

    // Box2D's ray casts report no hit on a circle or polygon they start in, so the starting point
    // is tested by itself. Such a hit has fraction 0 and a normal facing back along the ray.
    if (queriesStartInColliders) {
        std::vector<ColliderRecord*> found;
        Candidates(PointBox(p1), found);
        for (ColliderRecord* rec : found) {
            if (!accept(rec)) continue;
            for (b2Fixture* f : rec->fixtures)
                if (f->TestPoint(p1)) {
                    add(rec, origin, -dir, 0);
                    break;
                }
        }
    }

    struct Caster : b2RayCastCallback {
        std::function<float(b2Fixture*, const b2Vec2&, const b2Vec2&, float)> fn;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            return fn(f, p, n, fraction);
        }
    } caster;
    caster.fn = [&](b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) -> float {
        ColliderRecord* rec = RecordOf(f);
        if (!accept(rec)) return -1.0f;
        add(rec, ToUnits(p), Vector2{n.x, n.y}, fraction);
        // Returning the fraction shortens the ray to this hit, so that only nearer ones can
        // follow; 1 keeps its full length for the rest. The -1 above passes over a fixture as if
        // it were not there.
        return all ? 1.0f : fraction;
    };
    world_->RayCast(&caster, p1, p2);
    // Triggers, from their own tree.
    struct TreeCaster {
        const b2DynamicTree& tree;
        std::function<float(const b2RayCastInput&, ColliderRecord*)> fn;
        float RayCastCallback(const b2RayCastInput& input, int32 proxy) {
            return fn(input, static_cast<ColliderRecord*>(tree.GetUserData(proxy)));
        }
    } treeCaster{triggerTree_, [&](const b2RayCastInput& input, ColliderRecord* rec) -> float {
        // Returning the given fraction leaves the ray as long as it was; 0 would end the cast.
        if (!accept(rec)) return input.maxFraction;
        for (b2Fixture* f : rec->fixtures)
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                b2RayCastOutput out;
                // Each piece is tested against the whole ray, so its fraction is measured on the
                // same length as those from Box2D's own cast and the two can be sorted together.
                b2RayCastInput full{p1, p2, 1.0f};
                if (f->RayCast(&out, full, i)) add(rec, ToUnits(p1 + out.fraction * (p2 - p1)), Vector2{out.normal.x, out.normal.y}, out.fraction);
            }
        return input.maxFraction;
    }};
    b2RayCastInput input{p1, p2, 1.0f};
    triggerTree_.RayCast(&treeCaster, input);

    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) { return x.fraction < y.fraction; });
    // Starting hits, solid hits and triggers were gathered separately, so the nearest is known
    // only after sorting.
    if (!all && hits.size() > 1) hits.resize(1);
    return hits;
}

// --- layers ---

void PhysicsWorld::setLayerMask(int layer, uint32_t mask) {
    if (layer < 0 || layer > 31) return;
    // Writes the layer's row and then its bit in each row, which keeps the matrix symmetric, as
    // CanContact reads one side only. Layer 2 with mask 8 may meet layer 3 alone: bit 2 is set in
    // row 3 and cleared in the others.
    layerMasks_[static_cast<size_t>(layer)] = mask;
    for (int other = 0; other < 32; ++other) {
        uint32_t bit = 1u << layer;
        if ((mask >> other) & 1u) layerMasks_[static_cast<size_t>(other)] |= bit;
        else layerMasks_[static_cast<size_t>(other)] &= ~bit;
    }
    RefilterAll();
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::ErrorF("IgnoreLayerCollision: layers must be 0 to 31 (got {} and {})", a, b);
        return;
    }
    // Changes one direction of the pair. It is called for both, so that the matrix stays
    // symmetric.
    auto set = [&](int x, int y) {
        uint32_t bit = 1u << y;
        if (ignore) layerMasks_[static_cast<size_t>(x)] &= ~bit;
        else layerMasks_[static_cast<size_t>(x)] |= bit;
    };
    set(a, b);
    set(b, a);
    RefilterAll();
}

void PhysicsWorld::RefilterAll() {
    for (auto& c : colliders_) {
        // Triggers have no Box2D contacts to refilter, so the flag is what gets their pairs looked
        // for again. A pair the matrix now forbids is then not found and ends in an exit.
        c->moved = true;
        for (b2Fixture* f : c->fixtures) f->Refilter();
    }
}

}  // namespace engine

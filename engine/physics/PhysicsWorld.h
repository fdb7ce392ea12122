#pragma once
// Internal to engine/physics: the Box2D world behind the physics components. It includes Box2D,
// so only this folder's .cpp files include it; public headers name its types only.
//
// Units: world units are pixels; Box2D runs in metres of 100 units, forces and impulses divide
// by 100, torques by 100^2, angles are degrees outside and radians inside.
//
// Contacts. Solid contacts come from Box2D (at least one dynamic body, as Box2D decides).
// Trigger contacts are found here after each step for every collider pair that has a trigger,
// by broad-phase queries and an exact shape test, so that kinematic and static pairs report
// too. Trigger shapes stay out of Box2D's broad phase, where moving them would only make Box2D
// look for pairs it never keeps: they sit on bodies outside the simulation ("shadows") that
// follow their owners, and in a tree of their own. A pair needs at least one collider with a Rigidbody2D (of any type), colliders of one
// body never touch, and the layer matrix applies to both kinds. Enter, stay and exit come
// from comparing the pairs of this step with those of the step before. A collider that is
// disabled, deactivated or destroyed sends its exits at once, from its OnDisable.
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Behaviour;
class Collider2D;
class GameObject;
class HingeJoint2D;
class Rigidbody2D;
class Transform;
struct ColliderRecord;

inline constexpr float kUnitsPerMetre = 100.0f;
// Torques scale with the square of the length unit.
inline constexpr float kTorqueScale = kUnitsPerMetre * kUnitsPerMetre;

inline b2Vec2 ToMetres(Vector2 v) { return {v.x / kUnitsPerMetre, v.y / kUnitsPerMetre}; }
inline Vector2 ToUnits(b2Vec2 v) { return {v.x * kUnitsPerMetre, v.y * kUnitsPerMetre}; }

// A transform's pose as the physics world last saw it: world position, z and z rotation.
struct Pose2D {
    Vector2 position;
    float z = 0;
    float angle = 0;  // degrees
    bool valid = false;
    // The world position and rotation last read from the transform: while they stay exactly
    // the same, so does everything derived from them, and the sync skips the work.
    bool read = false;
    Vector3 readPosition;
    Quaternion readRotation;
    // The transforms' change clock at that reading: while none of the chain is stamped later,
    // the transform still reads the same, without computing it.
    std::uint64_t readAt = 0;
};

struct BodyRecord {
    Rigidbody2D* component = nullptr;
    b2Body* body = nullptr;
    // The component's object and transform, for life, known once the body is made: the sync
    // reads them every step and spares the calls through the component.
    GameObject* object = nullptr;
    Transform* transform = nullptr;
    Pose2D pose;
    std::vector<ColliderRecord*> colliders;
    bool moveQueued = false, rotateQueued = false;
    Vector2 moveTarget;
    float rotateTarget = 0;
    // Around a step that carries out a queued move.
    bool restoreVelocity = false;
    b2Vec2 savedVelocity{0, 0};
    float savedAngularVelocity = 0;
    b2Vec2 heldPosition{0, 0};
    // Moved, woken or changed since contacts were last collected; a body asleep through a
    // whole step is not, and its trigger contacts stay as they were.
    bool moved = true;
};

// The behaviours of one object that hear contacts, kept while the object's component list is
// unchanged: any added component changes the id of the last one, any removal the count.
struct ReceiverCache {
    const GameObject* object = nullptr;
    size_t count = 0;
    int lastId = 0;
    std::vector<Ref<Behaviour>> list;
};

struct ColliderRecord {
    Collider2D* component = nullptr;
    GameObject* object = nullptr;  // the component's, as for a body
    Transform* transform = nullptr;
    int id = 0;
    BodyRecord* attached = nullptr;  // null: a static collider without a body
    b2Body* ownBody = nullptr;       // solid colliders without a body
    b2Body* shadow = nullptr;        // triggers: holds the shapes, out of the simulation
    int32_t proxy = -1;              // triggers: in the trigger tree
    b2AABB box{};                    // triggers: the shapes' bounds, as in the tree
    bool trigger = false;            // what the fixtures were built as
    Pose2D pose;                     // of a collider without a body
    std::vector<b2Fixture*> fixtures;
    bool resolve = true;  // find the body it belongs to again
    bool rebuild = true;  // build the fixtures again
    bool onRect = false;
    // What the shape was last built from.
    std::vector<const Transform*> chain;
    std::uint64_t chainAt = 0;  // the hierarchy version `chain` was last found in
    // The change clock when scale and rect were last compared; a shape to rebuild or a new
    // attachment compares them again.
    std::uint64_t shapeReadAt = 0;
    bool shapeRead = false;
    Vector2 scale;
    Rect rect;
    Vector2 relPosition;
    float relAngle = 0;
    int layer = -1;
    ReceiverCache receivers, bodyReceivers;
    uint64_t hearsAtStep = 0;  // the step `hears` was found for
    bool hears = false;
    bool moved = true;  // as BodyRecord::moved, for the collider's own shapes, pose and layer
};

struct JointRecord {
    HingeJoint2D* component = nullptr;
    b2RevoluteJoint* joint = nullptr;
    bool rebuild = true;
};

class PhysicsWorld : public b2ContactFilter, public b2DestructionListener {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- components ---
    void Register(Rigidbody2D* rb);
    void Unregister(Rigidbody2D* rb);
    void Register(Collider2D* c);
    // `notify`: send the exits of its contacts now (not while the engine tears down).
    void Unregister(Collider2D* c, bool notify);
    void Register(HingeJoint2D* j);
    void Unregister(HingeJoint2D* j);

    // The body of a record, made on first use; null until its object is live.
    b2Body* EnsureBody(BodyRecord* rec);
    // One body up to date with its transform and its simulated and active flags.
    void SyncBody(BodyRecord* rec);
    void ApplyMass(BodyRecord* rec);
    void ShapeChanged(ColliderRecord* rec) { rec->rebuild = true; }
    void MaterialChanged(ColliderRecord* rec);
    void JointChanged(JointRecord* rec) { rec->rebuild = true; }

    // --- the step ---
    void Step(float dt);
    void SyncTransforms();

    // --- settings ---
    Vector2 gravity() const { return gravity_; }
    void setGravity(Vector2 g);
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    uint32_t layerMask(int layer) const { return layerMasks_[static_cast<size_t>(layer & 31)]; }
    void setLayerMask(int layer, uint32_t mask);
    void IgnoreLayerCollision(int a, int b, bool ignore);

    // --- queries (world units) ---
    std::vector<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance, int mask, bool all);
    std::vector<Collider2D*> OverlapPoint(Vector2 point, int mask);
    std::vector<Collider2D*> OverlapCircle(Vector2 center, float radius, int mask);
    bool OverlapPoint(ColliderRecord* rec, Vector2 point);
    bool IsTouching(ColliderRecord* a, ColliderRecord* b);
    bool IsTouchingLayers(ColliderRecord* rec, int mask);

    // --- Box2D callbacks ---
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

private:
    enum class Phase { Exit, Enter, Stay };
    struct SolidPoint {
        Vector2 point;
        Vector2 normal;  // from pair.a towards pair.b
        float separation = 0;
    };
    struct ContactPair {
        ColliderRecord* a = nullptr;  // the lower instance id
        ColliderRecord* b = nullptr;
        bool trigger = false;
        uint64_t seen = 0;  // the step that last found it
        bool enteredA = false, enteredB = false;
        std::vector<SolidPoint> points;
        Vector2 velocityA, velocityB;
    };
    struct ContactEvent {
        Phase phase;
        uint64_t key;
        bool trigger;
        Ref<Collider2D> a, b;
        bool toA = true, toB = true;  // exits: the sides that had their enter
        Vector2 velocityA{}, velocityB{};
    };

    static ContactEvent EventOf(Phase phase, uint64_t key, const ContactPair& p);
    static uint64_t PairKey(const ColliderRecord* x, const ColliderRecord* y, bool trigger);
    static ColliderRecord* RecordOf(const b2Fixture* f);
    bool CanContact(const ColliderRecord* a, const ColliderRecord* b) const;

    void SyncCollider(ColliderRecord* rec);
    void SyncJoint(JointRecord* rec);
    void Resolve(ColliderRecord* rec);
    bool ChainChanged(ColliderRecord* rec) const;
    bool ShapeSourceChanged(ColliderRecord* rec);
    bool ScaleOrRectChanged(ColliderRecord* rec, Transform* t);
    void Rebuild(ColliderRecord* rec, b2Body* target);
    void DestroyFixtures(ColliderRecord* rec);
    void DestroyOwnBody(ColliderRecord* rec);
    void Teleport(b2Body* body, Pose2D& cached, const Pose2D& now);
    void WakeAround(b2Body* body);

    void PreStep(float dt);
    void PostStep();
    void WriteBack(BodyRecord* rec);
    void CollectContacts();
    void FindTriggerPairs(ColliderRecord* rec);
    void TestTriggerAgainst(ColliderRecord* rec, b2Fixture* g, ColliderRecord* other);
    // `triggers` against the solid shapes, only those that moved when `movedSolidsOnly`.
    void SweepTriggerSolidPairs(const std::vector<ColliderRecord*>& triggers, bool movedSolidsOnly);
    void FindTriggerTriggerPairs();
    void FindSolidPairs();
    ContactPair& Touch(uint64_t key, ColliderRecord* x, ColliderRecord* y, bool trigger);
    std::vector<ContactEvent> TakeExits(ColliderRecord* rec);
    // A step in which nothing moved after one that also found nothing moved, with the same
    // hierarchy: its contacts and their stays are those of the step before.
    bool StillAsBefore() const;
    void Deliver(std::vector<ContactEvent>& events);
    void DeliverSide(const ContactEvent& e, bool sideA);
    template <class Call>
    void CallEach(const std::vector<Ref<Behaviour>>& list, const Ref<Collider2D>& selfRef,
                  const Ref<Collider2D>& otherRef, const char* what, Call&& call);
    std::vector<Ref<Behaviour>>& Receivers(Collider2D* self);
    // Whether a behaviour of its object (or its body's) hears its contacts.
    bool MayHear(ColliderRecord* rec);  // once a step
    bool FindsListener(ColliderRecord* rec);
    bool OverlapsAny(const ColliderRecord* a, const ColliderRecord* b) const;
    // Neither it nor its body moved or changed since contacts were last collected.
    static bool Still(const ColliderRecord* rec) { return !rec->moved && !(rec->attached && rec->attached->moved); }
    bool Simulated(const ColliderRecord* rec) const;
    void UpdateShadow(ColliderRecord* rec);
    void UpdateProxy(ColliderRecord* rec);
    void DestroyShadow(ColliderRecord* rec);
    // Colliders whose shapes' bounds meet `box`, solid ones and triggers.
    void Candidates(const b2AABB& box, std::vector<ColliderRecord*>& out);
    void SortFrontFirst(std::vector<Collider2D*>& list) const;
    void RefilterAll();

    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    Vector2 gravity_{0, -981};
    std::array<uint32_t, 32> layerMasks_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<JointRecord>> joints_;
    bool attachmentsDirty_ = false;
    std::unordered_map<uint64_t, ContactPair> pairs_;
    uint64_t stepId_ = 0;
    // Set by a collection in which nothing moved and every event was a stay: those stays, and
    // the hierarchy they were found in. Anything that changes the pairs clears it.
    bool restRecorded_ = false;
    uint64_t restHierarchy_ = 0;
    std::vector<ContactEvent> restStays_;
    float steppedDt_ = 0;  // of Box2D's last step, whose warm start scales by the ratio of steps
    std::vector<b2Fixture*> candidates_;
    std::vector<ColliderRecord*> triggerCandidates_, movedTriggers_, stillTriggers_;
    struct SweepEntry {
        b2AABB box;
        ColliderRecord* rec;
        b2Fixture* fixture;  // null for a trigger
    };
    std::vector<SweepEntry> sweep_;
    std::vector<const SweepEntry*> activeTriggers_, activeSolids_;
    b2DynamicTree triggerTree_;
    std::deque<std::vector<Ref<Behaviour>>> receiverLists_;  // one per nesting depth
    size_t receiverDepth_ = 0;
};

}  // namespace engine

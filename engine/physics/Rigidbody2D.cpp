/*
 * Keeps a body's settings in fields and passes changes on to its Box2D body, which it reaches
 * through the world and the record. The setters for settings and velocities write the field first
 * and then ask BodyOf for the body, so the value is kept even when there is no body to take it.
 * Reads of motion prefer the live body and fall back to the fields or the transform. World units
 * become metres, and degrees become radians, at the Box2D calls. MovePosition and MoveRotation
 * queue a target in the record instead of moving anything themselves.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Rigidbody2D);

namespace {

// Null without a world or a record, so callers check the result. Getters come through here too,
// which means that a mere read can be the first use that builds the body.
b2Body* BodyOf(PhysicsWorld* world, BodyRecord* rec) { return world && rec ? world->EnsureBody(rec) : nullptr; }
}  // namespace

// Bodies register when made, before they know their object; the world builds the Box2D body
// from the fields at its first use, after a scene file or a copy has set them.
Rigidbody2D::Rigidbody2D() {
    world_ = PhysicsSystem::CurrentWorld();
    if (world_) world_->Register(this);
}

Rigidbody2D::~Rigidbody2D() {
    if (world_ && record_) world_->Unregister(this);
}

void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& t) {
    t.Field("bodyType", &Rigidbody2D::bodyType_)
        .Field("simulated", &Rigidbody2D::simulated_)
        .Field("gravityScale", &Rigidbody2D::gravityScale_)
        .Field("mass", &Rigidbody2D::mass_)
        .Field("drag", &Rigidbody2D::drag_)
        .Field("angularDrag", &Rigidbody2D::angularDrag_)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation_)
        .Field("constraints", &Rigidbody2D::constraints_)
        .Field("collisionDetectionMode", &Rigidbody2D::collisionDetectionMode_)
        .Method("WakeUp", &Rigidbody2D::WakeUp)
        .Method("Sleep", &Rigidbody2D::Sleep);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    if (b2Body* b = BodyOf(world_, record_)) {
        b->SetType(type == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                   : type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                        : b2_staticBody);
        // Box2D works out the mass from the fixtures again when the type changes, so the
        // configured mass has to be put back.
        world_->ApplyMass(record_);
    }
}

void Rigidbody2D::setSimulated(bool value) {
    simulated_ = value;
    if (world_ && record_) world_->SyncBody(record_);
}

void Rigidbody2D::setGravityScale(float value) {
    gravityScale_ = value;
    if (b2Body* b = BodyOf(world_, record_)) {
        b->SetGravityScale(value);
        // Box2D does not integrate a sleeping body, so it would ignore the new gravity until
        // something else woke it.
        b->SetAwake(true);
    }
}

void Rigidbody2D::setMass(float value) {
    // Keeps the mass positive and bounded: 0 becomes 0.0001 and 5e6 becomes 1e6.
    mass_ = std::clamp(value, 1e-4f, 1e6f);
    if (world_ && record_) world_->ApplyMass(record_);
}

void Rigidbody2D::setDrag(float value) {
    // Negative damping would speed the body up, so -1 is stored as 0.
    drag_ = std::max(0.0f, value);
    if (b2Body* b = BodyOf(world_, record_)) b->SetLinearDamping(drag_);
}

void Rigidbody2D::setAngularDrag(float value) {
    angularDrag_ = std::max(0.0f, value);
    if (b2Body* b = BodyOf(world_, record_)) b->SetAngularDamping(angularDrag_);
}

bool Rigidbody2D::freezeRotation() const {
    // The flag and the constraint bit are described as separate fields, so loaded data may set
    // just one of them; either is enough to freeze the rotation.
    return freezeRotation_ || HasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation);
}

RigidbodyConstraints2D Rigidbody2D::constraints() const {
    return freezeRotation_ ? constraints_ | RigidbodyConstraints2D::FreezeRotation : constraints_;
}

void Rigidbody2D::setFreezeRotation(bool value) {
    // Replaces the rotation bit and keeps the position bits: from 7, false gives 3; from 1, true
    // gives 5. Going through setConstraints keeps the flag and the bit in step.
    int c = static_cast<int>(constraints_) & ~static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    setConstraints(static_cast<RigidbodyConstraints2D>(value ? c | static_cast<int>(RigidbodyConstraints2D::FreezeRotation) : c));
}

void Rigidbody2D::setConstraints(RigidbodyConstraints2D value) {
    // Bits outside the three flags are dropped, so 12 becomes 4, which also turns freezeRotation_
    // on.
    constraints_ = static_cast<RigidbodyConstraints2D>(static_cast<int>(value) & 7);
    freezeRotation_ = HasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation);
    if (b2Body* b = BodyOf(world_, record_)) {
        b->SetFixedRotation(freezeRotation_);  // resets the mass data
        world_->ApplyMass(record_);
    }
}

void Rigidbody2D::setCollisionDetectionMode(CollisionDetectionMode2D value) {
    collisionDetectionMode_ = value;
    // A Box2D bullet is swept against other dynamic bodies too, at extra cost per step.
    if (b2Body* b = BodyOf(world_, record_)) b->SetBullet(value == CollisionDetectionMode2D::Continuous);
}

Vector2 Rigidbody2D::velocity() const {
    if (b2Body* b = BodyOf(world_, record_)) return ToUnits(b->GetLinearVelocity());
    // velocity_ holds the last value set, not the simulated one, so it answers just when there is
    // no body.
    return velocity_;
}

void Rigidbody2D::setVelocity(Vector2 value) {
    // One NaN or infinity would spread through the solver to whatever the body touches, so such a
    // value leaves the old velocity in place.
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) return;
    velocity_ = value;
    if (b2Body* b = BodyOf(world_, record_)) b->SetLinearVelocity(ToMetres(value));
}

float Rigidbody2D::angularVelocity() const {
    if (b2Body* b = BodyOf(world_, record_)) return b->GetAngularVelocity() * Mathf::Rad2Deg;
    return angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    angularVelocity_ = degreesPerSecond;
    if (b2Body* b = BodyOf(world_, record_)) b->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::position() const {
    // A transform moved since the last step has to reach the body first, or the old position would
    // be returned.
    if (world_ && record_) world_->SyncBody(record_);
    if (b2Body* b = BodyOf(world_, record_)) return ToUnits(b->GetPosition());
    Vector3 p = transform()->position();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    if (world_ && record_) world_->SyncBody(record_);
    if (b2Body* b = BodyOf(world_, record_)) return b->GetAngle() * Mathf::Rad2Deg;
    return transform()->eulerAngles().z;
}

void Rigidbody2D::setPosition(Vector2 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) return;
    Vector3 p = transform()->position();
    // The transform moves first and the sync brings the body after it. z is kept because the 2D
    // body has none.
    transform()->setPosition({value.x, value.y, p.z});
    if (world_ && record_) world_->SyncBody(record_);
}

void Rigidbody2D::setRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    transform()->setRotation(Quaternion::Euler(0, 0, degrees));
    if (world_ && record_) world_->SyncBody(record_);
}

void Rigidbody2D::MovePosition(Vector2 target) {
    if (!std::isfinite(target.x) || !std::isfinite(target.y)) return;
    // Without a record there is nowhere to queue the move, so it happens at once. With one, a
    // later call replaces a target that is still waiting.
    if (!record_) return setPosition(target);
    record_->moveQueued = true;
    record_->moveTarget = target;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    if (!record_) return setRotation(degrees);
    record_->rotateQueued = true;
    record_->rotateTarget = degrees;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    b2Body* b = BodyOf(world_, record_);
    if (!b || !std::isfinite(force.x) || !std::isfinite(force.y)) return;
    // An impulse changes the velocity at once, while a force is gathered and acts over the next
    // step. Passing true wakes a sleeping body, which would otherwise ignore both.
    if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulseToCenter(ToMetres(force), true);
    else b->ApplyForceToCenter(ToMetres(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    b2Body* b = BodyOf(world_, record_);
    if (!b || !std::isfinite(force.x) || !std::isfinite(force.y) || !std::isfinite(worldPoint.x) ||
        !std::isfinite(worldPoint.y))
        return;
    // A push whose line misses the centre of mass also changes the spin, unlike AddForce.
    if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulse(ToMetres(force), ToMetres(worldPoint), true);
    else b->ApplyForce(ToMetres(force), ToMetres(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* b = BodyOf(world_, record_);
    if (!b || !std::isfinite(torque)) return;
    if (mode == ForceMode2D::Impulse) b->ApplyAngularImpulse(torque / kTorqueScale, true);
    else b->ApplyTorque(torque / kTorqueScale, true);
}

bool Rigidbody2D::IsTouching(const Collider2D* collider) const {
    if (!collider || !record_) return false;
    if (world_) world_->SyncTransforms();  // colliders attach to the body at the sync
    for (ColliderRecord* c : record_->colliders)
        if (c->component->IsTouching(collider)) return true;
    return false;
}

bool Rigidbody2D::IsTouchingLayers(int layerMask) const {
    if (!record_) return false;
    // Synced for the same reason as in IsTouching: the list must be complete before it is walked.
    if (world_) world_->SyncTransforms();
    for (ColliderRecord* c : record_->colliders)
        if (c->component->IsTouchingLayers(layerMask)) return true;
    return false;
}

void Rigidbody2D::Sleep() {
    if (b2Body* b = BodyOf(world_, record_)) b->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (b2Body* b = BodyOf(world_, record_)) b->SetAwake(true);
}

bool Rigidbody2D::IsAwake() const {
    b2Body* b = BodyOf(world_, record_);
    // No body counts as not awake, so IsSleeping() is then true.
    return b && b->IsAwake();
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    // Offset colliders can put the centre of mass away from the body's origin, so this may differ
    // from position().
    if (b2Body* b = BodyOf(world_, record_)) return ToUnits(b->GetWorldCenter());
    return position();
}

}  // namespace engine

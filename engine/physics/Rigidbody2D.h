#pragma once
// A 2D physics body on its object. Colliders on this object and on children without a body of
// their own move with it. World units are pixels; the world simulates at 100 units a metre.
//
// Before each step every body takes its transform's pose if code, a drag or a tween moved it
// (dynamic bodies too: they keep their velocity); after the step dynamic and moving kinematic
// bodies write their world position and z rotation back to their transforms.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

class Collider2D;
class PhysicsWorld;
struct BodyRecord;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
// Discrete bodies may pass through thin colliders when fast; continuous ones are swept.
enum class CollisionDetectionMode2D { Discrete, Continuous };
enum class RigidbodyConstraints2D {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void setBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void setIsKinematic(bool value) { setBodyType(value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    // A body that is not simulated has no contacts and does not move.
    bool simulated() const { return simulated_; }
    void setSimulated(bool value);

    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float value);
    float mass() const { return mass_; }
    void setMass(float value);
    float drag() const { return drag_; }  // linear damping
    void setDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float value);
    bool freezeRotation() const;
    void setFreezeRotation(bool value);
    RigidbodyConstraints2D constraints() const;
    void setConstraints(RigidbodyConstraints2D value);
    CollisionDetectionMode2D collisionDetectionMode() const { return collisionDetectionMode_; }
    void setCollisionDetectionMode(CollisionDetectionMode2D value);

    // World units per second; degrees per second.
    Vector2 velocity() const;
    void setVelocity(Vector2 value);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    // The body's world position and rotation (degrees). Setting them moves the body and its
    // transform at once.
    Vector2 position() const;
    void setPosition(Vector2 value);
    float rotation() const;
    void setRotation(float degrees);
    // Moves the body to `target` during the next physics step, with the velocity that takes
    // it there, so it pushes what is in the way and raises contacts on the way.
    void MovePosition(Vector2 target);
    void MoveRotation(float degrees);

    // Forces in mass times world units per second squared; impulses per second.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // Whether a collider of this body is in contact with `collider` (or with any collider on
    // one of the layers of `layerMask`).
    bool IsTouching(const Collider2D* collider) const;
    bool IsTouchingLayers(int layerMask = -1) const;

    void Sleep();
    void WakeUp();
    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    Vector2 worldCenterOfMass() const;

    static void Describe(TypeBuilder<Rigidbody2D>& t);

private:
    friend class PhysicsWorld;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float gravityScale_ = 1;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    CollisionDetectionMode2D collisionDetectionMode_ = CollisionDetectionMode2D::Discrete;
    // Kept until the body exists.
    Vector2 velocity_;
    float angularVelocity_ = 0;

    PhysicsWorld* world_ = nullptr;
    BodyRecord* record_ = nullptr;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::RigidbodyType2D, {"Dynamic", engine::RigidbodyType2D::Dynamic},
                  {"Kinematic", engine::RigidbodyType2D::Kinematic}, {"Static", engine::RigidbodyType2D::Static});
ENGINE_ENUM_NAMES(engine::CollisionDetectionMode2D, {"Discrete", engine::CollisionDetectionMode2D::Discrete},
                  {"Continuous", engine::CollisionDetectionMode2D::Continuous});
ENGINE_ENUM_NAMES(engine::RigidbodyConstraints2D, {"None", engine::RigidbodyConstraints2D::None},
                  {"FreezePositionX", engine::RigidbodyConstraints2D::FreezePositionX},
                  {"FreezePositionY", engine::RigidbodyConstraints2D::FreezePositionY},
                  {"FreezePosition", engine::RigidbodyConstraints2D::FreezePosition},
                  {"FreezeRotation", engine::RigidbodyConstraints2D::FreezeRotation},
                  {"FreezeAll", engine::RigidbodyConstraints2D::FreezeAll});

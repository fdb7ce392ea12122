#pragma once
// Pins this object's Rigidbody2D to a point it may turn about: a point of `connectedBody`, or a
// fixed world point when there is none. Holds while enabled; disabling it lets go.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

class Rigidbody2D;
class PhysicsWorld;
struct JointRecord;

struct JointMotor2D {
    float motorSpeed = 0;        // degrees per second
    float maxMotorTorque = 10000;
    static void Describe(TypeBuilder<JointMotor2D>& t) {
        t.Field("motorSpeed", &JointMotor2D::motorSpeed).Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
    }
};

struct JointAngleLimits2D {
    float min = 0, max = 359;  // degrees, of this body relative to the connected one
    static void Describe(TypeBuilder<JointAngleLimits2D>& t) {
        t.Field("min", &JointAngleLimits2D::min).Field("max", &JointAngleLimits2D::max);
    }
};

class HingeJoint2D : public Behaviour {
public:
    ~HingeJoint2D() override;

    Ref<Rigidbody2D> connectedBody() const { return connectedBody_; }
    void setConnectedBody(Ref<Rigidbody2D> body);
    // In this object's local space.
    Vector2 anchor() const { return anchor_; }
    void setAnchor(Vector2 value);
    // In the connected body's local space, or world space without one. Worked out from the
    // anchor when the joint comes on while autoConfigureConnectedAnchor is set.
    Vector2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vector2 value);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void setAutoConfigureConnectedAnchor(bool value);
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool value);
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool value);
    JointMotor2D motor() const { return motor_; }
    void setMotor(JointMotor2D value);
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool value);
    JointAngleLimits2D limits() const { return limits_; }
    void setLimits(JointAngleLimits2D value);

    // Degrees and degrees per second of this body relative to the connected one; 0 while off.
    float jointAngle() const;
    float jointSpeed() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<HingeJoint2D>& t);

private:
    friend class PhysicsWorld;
    void Changed();

    Ref<Rigidbody2D> connectedBody_;
    Vector2 anchor_;
    Vector2 connectedAnchor_;
    bool autoConfigureConnectedAnchor_ = true;
    bool enableCollision_ = false;
    bool useMotor_ = false;
    JointMotor2D motor_;
    bool useLimits_ = false;
    JointAngleLimits2D limits_;

    PhysicsWorld* world_ = nullptr;
    JointRecord* record_ = nullptr;
};

}  // namespace engine

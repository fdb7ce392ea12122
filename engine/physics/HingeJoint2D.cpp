/*
 * Holds the settings of a hinge and passes them to the physics world. Enabling registers a record
 * and a later sync makes the Box2D joint from the stored fields. Changes to bodies, anchors or
 * collision have the joint made again, while motor and limits go straight to a joint that exists.
 */
#include "engine/physics/HingeJoint2D.h"

#include <algorithm>

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(HingeJoint2D);

HingeJoint2D::~HingeJoint2D() {
    // After OnDisable the record is already null and nothing is left to do.
    if (world_ && record_) world_->Unregister(this);
}

void HingeJoint2D::Describe(TypeBuilder<HingeJoint2D>& t) {
    t.Field("connectedBody", &HingeJoint2D::connectedBody_)
        .Field("anchor", &HingeJoint2D::anchor_)
        .Field("connectedAnchor", &HingeJoint2D::connectedAnchor_)
        .Field("autoConfigureConnectedAnchor", &HingeJoint2D::autoConfigureConnectedAnchor_)
        .Field("enableCollision", &HingeJoint2D::enableCollision_)
        .Field("useMotor", &HingeJoint2D::useMotor_)
        .Field("motor", &HingeJoint2D::motor_)
        .Field("useLimits", &HingeJoint2D::useLimits_)
        .Field("limits", &HingeJoint2D::limits_);
}

// The joint is made at the next sync, once both bodies exist.
void HingeJoint2D::OnEnable() {
    world_ = PhysicsSystem::CurrentWorld();
    if (world_) world_->Register(this);
}

void HingeJoint2D::OnDisable() {
    if (world_) world_->Unregister(this);
}

void HingeJoint2D::Changed() {
    if (world_ && record_) world_->JointChanged(record_);
}

void HingeJoint2D::setConnectedBody(Ref<Rigidbody2D> body) {
    connectedBody_ = std::move(body);
    Changed();
}

void HingeJoint2D::setAnchor(Vector2 value) {
    anchor_ = value;
    Changed();
}

void HingeJoint2D::setConnectedAnchor(Vector2 value) {
    connectedAnchor_ = value;
    // The automatic anchor would overwrite this value when the joint is made, so it is switched
    // off.
    autoConfigureConnectedAnchor_ = false;
    Changed();
}

void HingeJoint2D::setAutoConfigureConnectedAnchor(bool value) {
    autoConfigureConnectedAnchor_ = value;
    Changed();
}

void HingeJoint2D::setEnableCollision(bool value) {
    enableCollision_ = value;
    Changed();
}

// Motor and limits change on the running joint without moving its anchors.
void HingeJoint2D::setUseMotor(bool value) {
    useMotor_ = value;
    // There may be a record without a joint yet; the stored value is then used when SyncJoint
    // makes it.
    if (record_ && record_->joint) record_->joint->EnableMotor(value);
}

void HingeJoint2D::setMotor(JointMotor2D value) {
    motor_ = value;
    if (record_ && record_->joint) {
        record_->joint->SetMotorSpeed(value.motorSpeed * Mathf::Deg2Rad);
        // Torque holds length twice, hence the square: at 100 units a metre the default 10000
        // becomes 1. A negative torque counts as 0.
        record_->joint->SetMaxMotorTorque(std::max(0.0f, value.maxMotorTorque) / (kUnitsPerMetre * kUnitsPerMetre));
    }
}

void HingeJoint2D::setUseLimits(bool value) {
    useLimits_ = value;
    if (record_ && record_->joint) record_->joint->EnableLimit(value);
}

void HingeJoint2D::setLimits(JointAngleLimits2D value) {
    limits_ = value;
    // Box2D asserts that the lower limit is not above the upper one, so a swapped pair is put in
    // order: min 90 and max 10 give the range 10 to 90.
    if (record_ && record_->joint)
        record_->joint->SetLimits(std::min(value.min, value.max) * Mathf::Deg2Rad, std::max(value.min, value.max) * Mathf::Deg2Rad);
}

float HingeJoint2D::jointAngle() const {
    return record_ && record_->joint ? record_->joint->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    return record_ && record_->joint ? record_->joint->GetJointSpeed() * Mathf::Rad2Deg : 0.0f;
}

}  // namespace engine

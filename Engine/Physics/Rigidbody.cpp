/*
 * Keeps a body's settings in the component and passes them to the physics world while the body
 * holds a slot there. Setters store their value first, so they also work before activation;
 * velocity() and position() prefer the Bullet body and fall back on the component or its
 * transform.
 */
#include "Engine/Physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsImpl.h"

namespace engine {

using namespace physics_detail;

Rigidbody::~Rigidbody() {
    if (slot_ && world_) world_->impl().removeBody(*this);
}

void Rigidbody::onActivated() {
    if (slot_) return;
    world_ = &gameObject().world().service<PhysicsWorld>();
    world_->impl().addBody(*this);
}

void Rigidbody::onDeactivated() {
    if (slot_ && world_) world_->impl().removeBody(*this);
}

void Rigidbody::onRemoved() {
    onDeactivated();
}

void Rigidbody::pushSettings() {
    if (slot_ && world_) world_->impl().bodySettingsChanged(*this);
}

void Rigidbody::setMass(float m) {
    // The floor keeps the impulse division in addForce away from zero: setMass(0) stores 0.0001.
    mass_ = std::max(m, 1e-4f);
    pushSettings();
}

void Rigidbody::setUseGravity(bool on) {
    if (useGravity_ == on) return;
    useGravity_ = on;
    if (slot_ && slot_->inWorld && !kinematic_) {
        slot_->rb->setGravity(on ? bt(world_->gravity()) : btVector3(0, 0, 0));
        // A sleeping body would not start to fall, or notice the change, until something woke it.
        slot_->rb->activate(true);
    }
}

void Rigidbody::setKinematic(bool on) {
    if (kinematic_ == on) return;
    // Read before the flag flips, while the Bullet body still carries its dynamic velocity.
    if (slot_ && slot_->rb && !kinematic_) velocity_ = toVec(slot_->rb->getLinearVelocity());
    kinematic_ = on;
    pushSettings();
    // Forces added right after the switch must find the body as it now is.
    if (slot_) world_->impl().flush();
}

void Rigidbody::setDrag(float d) {
    drag_ = std::max(d, 0.f);
    pushSettings();
}

void Rigidbody::setAngularDrag(float d) {
    angularDrag_ = std::max(d, 0.f);
    pushSettings();
}

Vec3 Rigidbody::velocity() const {
    if (slot_ && slot_->rb) return toVec(slot_->rb->getLinearVelocity());
    return velocity_;
}

void Rigidbody::setVelocity(Vec3 v) {
    velocity_ = v;
    if (slot_ && slot_->rb && !kinematic_) {
        slot_->rb->setLinearVelocity(bt(v));
        slot_->rb->activate(true);
    }
}

Vec3 Rigidbody::position() const {
    if (slot_ && slot_->rb) return toVec(slot_->rb->getWorldTransform().getOrigin());
    return transform().position();
}

bool Rigidbody::isSleeping() const {
    return slot_ && slot_->rb && !kinematic_ && !slot_->rb->isActive();
}

void Rigidbody::wakeUp() {
    if (slot_ && slot_->rb) slot_->rb->activate(true);
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    if (kinematic_) return;
    // The flush comes before inWorld and rb are read, so the force meets the body's current state.
    if (slot_) world_->impl().flush();
    btRigidBody* rb = slot_ && slot_->inWorld ? slot_->rb.get() : nullptr;
    float m = std::max(mass_, 1e-4f);
    switch (mode) {
    case ForceMode::Force:
        if (rb) rb->applyCentralForce(bt(force));
        break;
    case ForceMode::Acceleration:
        // Bullet divides a force by the mass, so multiplying by it first cancels that out: 10 on a
        // mass of 3 is applied as 30.
        if (rb) rb->applyCentralForce(bt(force * m));
        break;
    case ForceMode::Impulse:
        // An impulse of 10 on a mass of 2 adds 5 to the velocity. Outside the world it gathers in
        // velocity_, while Force and Acceleration are dropped.
        if (rb)
            rb->setLinearVelocity(rb->getLinearVelocity() + bt(force / m));
        else
            velocity_ += force / m;
        break;
    case ForceMode::VelocityChange:
        if (rb)
            rb->setLinearVelocity(rb->getLinearVelocity() + bt(force));
        else
            velocity_ += force;
        break;
    }
    if (rb) rb->activate(true);
}

void Rigidbody::addExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
    Vec3 p = position();
    float distance = Vec3::distance(p, centre);
    float scale = 1.f;
    if (radius > 0) {
        if (distance >= radius) return;
        // The falloff uses the true centre, not the lowered one: radius 4 at distance 1 gives
        // 0.75.
        scale = 1.f - distance / radius;
    }
    // The upward modifier lowers the point the push comes from, so the push also lifts.
    Vec3 from = centre - Vec3::up() * upwardsModifier;
    // With the centre at the origin, the body at (3,0,0) and a modifier of 4, dir becomes (3,4,0),
    // or (0.6,0.8,0) once normalised.
    Vec3 dir = p - from;
    float len = dir.length();
    // A body right on the push point has no direction of its own, so it goes straight up.
    dir = len > 1e-6f ? dir / len : Vec3::up();
    addForce(dir * (force * scale), mode);
}

} // namespace engine

#pragma once
// Rigid bodies: an object moved by the physics simulation. The solid colliders on its object and
// on its children (down to a child that has its own body) make up its shape; trigger colliders
// among them follow it without adding to its shape.
//
// A dynamic body writes its position and rotation back to its object after every physics step;
// moving the object by hand teleports the body at the next step. A kinematic body follows its
// object and pushes dynamic bodies without being pushed. Every setting can change at run time.
//
// Forces: ForceMode::Force and Acceleration act during the next physics step only (Bullet clears
// forces after each step); Impulse and VelocityChange change the velocity at once. All of them wake
// the body. Kinematic bodies ignore forces.
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace engine {

class PhysicsWorld;
namespace physics_detail {
struct BodySlot;
}

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float m);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool on);
    // Linear damping per second (0 = none) and angular damping.
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);

    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 position() const;
    bool isSleeping() const;
    void wakeUp();

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // The common model: a push along the direction from `centre` to the body's position, of
    // `force` × (1 − distance / radius), nothing at or past the radius, the full force at any
    // distance when the radius is 0. `upwardsModifier` lowers the centre by that much for the
    // direction (a push that also lifts). The amount goes through addForce with `mode`.
    void addExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier = 0.f,
                           ForceMode mode = ForceMode::Force);

protected:
    void onActivated() override;
    void onDeactivated() override;
    void onRemoved() override;

private:
    friend class PhysicsWorld;
    void pushSettings();
    float mass_ = 1.f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    Vec3 velocity_{};        // kept while the body is out of the world
    Vec3 angularVelocity_{}; // radians per second, likewise
    physics_detail::BodySlot* slot_ = nullptr;
    PhysicsWorld* world_ = nullptr;
};

} // namespace engine

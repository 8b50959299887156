#pragma once
// Colliders: the shapes the physics world sees on an object. Box, sphere and capsule, each with a
// centre (local to its object) and a size scaled by the object's world scale. A collider is on the
// layer of its object.
//
// A collider belongs to the rigid body on its object or on its nearest ancestor that has one
// (attachedRigidbody()); solid colliders of a body move with it. A collider with no body is
// static: it follows its object's transform, which the physics world reads on every step.
//
// Trigger colliders do not block anything; they report contacts to the behaviours of both objects
// (see PhysicsWorld.h for the rules). Both flags can change at run time: switching a collider off
// ends its contacts silently (no exit events), turning a trigger solid ends them with exits.
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace physics_detail {
struct ColliderSlot;
}

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);
    // The rigid body on this object or its nearest ancestor that has one; null for static colliders.
    Rigidbody* attachedRigidbody() const;
    int layer() const;
    // Whether the physics world currently holds it: enabled, and its object active in the scene.
    bool inWorld() const { return slot_ != nullptr; }

protected:
    Collider() = default;
    void onActivated() override;
    void onDeactivated() override;
    void onRemoved() override;
    // A size changed: the physics world rebuilds the shape before its next step or query.
    void shapeChanged();

private:
    friend class PhysicsWorld;
    void join();
    void leave();
    bool trigger_ = false;
    bool enabled_ = true;
    bool active_ = false; // between onActivated and onDeactivated
    Vec3 center_{};
    // Its object has moved since it first joined (so it can start trigger contacts), and where it
    // was when it last left the world.
    bool moved_ = false;
    Vec3 leftAt_{};
    bool hasLeft_ = false;
    physics_detail::ColliderSlot* slot_ = nullptr;
    PhysicsWorld* world_ = nullptr;
};

class BoxCollider : public Collider {
public:
    // Full edge lengths in the object's local axes.
    Vec3 size() const { return size_; }
    void setSize(Vec3 s);

private:
    Vec3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float r);

private:
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float r);
    // Total length, caps included (a height below 2 × radius gives a sphere).
    float height() const { return height_; }
    void setHeight(float h);
    // Axis of the capsule in the object's local space: 0 = x, 1 = y, 2 = z.
    int direction() const { return direction_; }
    void setDirection(int axis);

private:
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = 1;
};

} // namespace engine

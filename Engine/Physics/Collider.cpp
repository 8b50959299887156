/*
 * Keeps a collider's place in the physics world in step with its object's activation and its own
 * enabled flag. Activation, removal, destruction and setEnabled() go through join() and leave(),
 * which do nothing to the world when repeated; a non-null slot_ is the sign of being in. The size
 * and centre setters only store a value and mark the slot, so the world rebuilds the shape later,
 * once for several changes.
 */
#include "Engine/Physics/Collider.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsImpl.h"
#include "Engine/Physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
    leave();
}

void Collider::join() {
    if (slot_) return;
    world_ = &gameObject().world().service<PhysicsWorld>();
    world_->impl().addCollider(*this);
    // addCollider() has set slot_ by now. An object carried elsewhere while it was out counts as
    // moved.
    if (hasLeft_ && !(transform().position() == leftAt_)) moved_ = true;
    slot_->moved = moved_;
}

void Collider::leave() {
    // The transform is read only while a slot exists, so destruction after onRemoved() skips it.
    // The slot dies below, hence the copy of its moved flag.
    if (slot_) {
        moved_ = moved_ || slot_->moved;
        leftAt_ = transform().position();
        hasLeft_ = true;
    }
    if (slot_ && world_) world_->impl().removeCollider(*this);
    slot_ = nullptr;
}

void Collider::onActivated() {
    active_ = true;
    if (enabled_) join();
}

void Collider::onDeactivated() {
    active_ = false;
    leave();
}

void Collider::onRemoved() {
    active_ = false;
    leave();
}

void Collider::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Switching on under an inactive object only stores the flag; onActivated() joins later.
    if (on && active_)
        join();
    else if (!on)
        leave();
}

void Collider::setTrigger(bool on) {
    if (trigger_ == on) return;
    trigger_ = on;
    if (slot_) world_->impl().triggerChanged(*this);
}

void Collider::setCenter(Vec3 c) {
    if (center_ == c) return;
    center_ = c;
    shapeChanged();
}

void Collider::shapeChanged() {
    // Outside the world there is nothing to mark: joining builds the shape from the current
    // values.
    if (!slot_) return;
    slot_->shapeDirty = true;
    world_->impl().dirty = true;
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().getComponentInParent<Rigidbody>();
}

int Collider::layer() const {
    return gameObject().layer();
}

void BoxCollider::setSize(Vec3 s) {
    size_ = s;
    shapeChanged();
}

void SphereCollider::setRadius(float r) {
    radius_ = std::max(r, 0.f);
    shapeChanged();
}

void CapsuleCollider::setRadius(float r) {
    radius_ = std::max(r, 0.f);
    shapeChanged();
}

void CapsuleCollider::setHeight(float h) {
    height_ = std::max(h, 0.f);
    shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
    direction_ = std::clamp(axis, 0, 2);
    shapeChanged();
}

} // namespace engine

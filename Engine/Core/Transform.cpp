/*
 * Keeps each object's local position, rotation and scale, and works out world values on demand by
 * walking up the parents. World setters convert back into the parent's space, store the local
 * value and call touch(). The tree itself lives in the GameObjects, and setParent edits both sides
 * of that link. Watches form a doubly linked list threaded through the TransformWatch objects, so
 * either side may be destroyed first.
 */
#include "Engine/Core/Transform.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

namespace engine {

TransformWatch::~TransformWatch() {
    Transform::unwatch(*this);
}

Transform::~Transform() {
    // Detaches every watch, so that a watch destroyed later finds watched_ null and does not reach
    // into this transform. The next pointer is read before the links are cleared.
    for (TransformWatch* w = watches_; w;) {
        TransformWatch* next = w->next_;
        w->watched_ = nullptr;
        w->prev_ = w->next_ = nullptr;
        w = next;
    }
}

void Transform::watch(TransformWatch& w) {
    // A watch can be in one list at a time. Leaving the old one also nulls prev_, which the new
    // head relies on.
    unwatch(w);
    w.watched_ = this;
    w.next_ = watches_;
    if (watches_) watches_->prev_ = &w;
    watches_ = &w;
}

void Transform::unwatch(TransformWatch& w) {
    if (!w.watched_) return;
    // No predecessor means w is the head, so the transform's own list pointer must move on.
    if (w.prev_)
        w.prev_->next_ = w.next_;
    else
        w.watched_->watches_ = w.next_;
    if (w.next_) w.next_->prev_ = w.prev_;
    w.watched_ = nullptr;
    w.prev_ = w.next_ = nullptr;
}

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Transform* Transform::child(int index) const {
    const auto& c = owner_.children();
    if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
    return &c[static_cast<std::size_t>(index)]->transform();
}

Transform* Transform::find(std::string_view path) const {
    GameObject* g = owner_.findChild(path);
    return g ? &g->transform() : nullptr;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    GameObject* target = newParent ? &newParent->gameObject() : nullptr;
    // Walks up from the new parent; meeting this object would close a loop, and the recursive
    // world lookups would never end.
    for (GameObject* p = target; p; p = p->parent())
        if (p == &owner_) return; // never under itself
    // The world pose and active state must be read before relinking, because they depend on the
    // old parent.
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 scale = lossyScale();
    bool wasActive = owner_.activeInHierarchy();
    if (GameObject* old = owner_.parent_) {
        auto& siblings = old->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &owner_), siblings.end());
    }
    owner_.parent_ = target;
    // Appends at the end, so setting the same parent again moves the object behind its siblings.
    if (target) target->children_.push_back(&owner_);
    touch();
    if (worldPositionStays) {
        setPosition(pos);
        setRotation(rot);
        Vec3 ps = newParent ? newParent->lossyScale() : Vec3::one();
        // A world scale of 6 under a parent scale of 2 gives a local 3. Where the parent's scale
        // is 0, the world value is kept as the local one.
        auto safeDiv = [](float a, float b) { return b == 0.f ? a : a / b; };
        setLocalScale({safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)});
    }
    owner_.world().hierarchyChanged(owner_, wasActive);
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 pos) {
    Transform* p = parent();
    localPosition_ = p ? p->inverseTransformPoint(pos) : pos;
    touch();
}

Quat Transform::rotation() const {
    Transform* p = parent();
    return p ? (p->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::setRotation(Quat q) {
    Transform* p = parent();
    localRotation_ = p ? (p->rotation().inverse() * q).normalized() : q.normalized();
    touch();
}

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
    setPosition(p);
    setRotation(q);
}

// Takes the largest stamp up the chain, so a change to an ancestor shows without visiting its
// descendants: 4 here and 9 on the parent gives 9.
std::uint64_t Transform::changeStamp() const {
    std::uint64_t s = stamp_;
    for (const Transform* p = parent(); p; p = p->parent())
        s = std::max(s, p->stamp_);
    return s;
}

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vec3::scale(p->lossyScale(), localScale_) : localScale_;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    // Scales, then rotates, then offsets. With position x = 1, scale 2 and no rotation, local x =
    // 3 becomes 7.
    Vec3 v = localPosition_ + localRotation_ * Vec3::scale(localScale_, local);
    Transform* p = parent();
    return p ? p->transformPoint(v) : v;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Transform* p = parent();
    Vec3 inParent = p ? p->inverseTransformPoint(world) : world;
    Vec3 v = localRotation_.inverse() * (inParent - localPosition_);
    // Undoes transformPoint in reverse order: (7 - 1) / 2 = 3. An axis scaled to 0 cannot be
    // recovered and yields 0.
    auto safeDiv = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
    return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

void Transform::translate(Vec3 delta, Space space) {
    if (space == Space::Self)
        setPosition(position() + transformDirection(delta));
    else
        setPosition(position() + delta);
}

void Transform::rotate(Vec3 eulerDeg, Space space) {
    Quat r = Quat::euler(eulerDeg);
    // Multiplying on the right turns about the object's own axes; on the left, as below, about the
    // world's.
    if (space == Space::Self)
        setLocalRotation(localRotation_ * r);
    else
        setRotation(r * rotation());
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float angleDeg) {
    Quat r = Quat::angleAxis(angleDeg, axis);
    // Swings the offset from the pivot: x = 3 turned 180 degrees about y around x = 2 lands at x =
    // 1.
    setPosition(point + r * (position() - point));
    setRotation(r * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 up) {
    Vec3 d = target - position();
    // A target closer than about 1e-6 gives no usable direction, so the rotation stays as it was.
    if (d.sqrLength() > 1e-12f) setRotation(Quat::lookRotation(d, up));
}

} // namespace engine

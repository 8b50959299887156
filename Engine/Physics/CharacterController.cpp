#include "Engine/Physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/PhysicsImpl.h"

namespace engine {

using namespace physics_detail;

void CharacterController::setRadius(float r) {
    radius_ = std::max(r, 0.001f);
    shapeChanged();
}

void CharacterController::setHeight(float h) {
    height_ = std::max(h, 0.f);
    shapeChanged();
}

int CharacterController::move(Vec3 displacement) {
    Vec3 start = transform().position();
    if (inWorld()) {
        flags_ = PhysicsWorld::current().impl().moveCharacter(*this, displacement);
    } else {
        transform().setPosition(start + displacement);
        flags_ = CollidedNone;
    }
    float dt = Time::deltaTime();
    velocity_ = dt > 0 ? (transform().position() - start) / dt : Vec3::zero();
    return flags_;
}

namespace {

// What blocks a character: solid colliders and bodies, never triggers nor itself.
bool blocksCharacter(const btCollisionObject* o, const btCollisionObject* self,
                     const btCollisionShape* empty) {
    if (o == self) return false;
    if (o->getUserIndex() == BodyObject) return o->getCollisionShape() != empty;
    if (o->getUserIndex() != StandaloneObject) return false;
    auto* s = static_cast<const ColliderSlot*>(o->getUserPointer());
    return s->isCharacter || !s->collider->isTrigger();
}

struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* self;
    const btCollisionShape* empty;
    btVector3 dir;
    Sweep(const btVector3& from, const btVector3& to, const btCollisionObject* me, const btCollisionShape* e)
        : ClosestConvexResultCallback(from, to), self(me), empty(e), dir(to - from) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return blocksCharacter(static_cast<btCollisionObject*>(proxy->m_clientObject), self, empty);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces we move away from (or along) do not stop us.
        if (n.dot(dir) >= -1e-6f * dir.length()) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, true);
    }
};

} // namespace

int PhysicsWorld::Impl::moveCharacter(CharacterController& cc, Vec3 d) {
    flush();
    ColliderSlot& s = *cc.slot_;
    if (!s.object || !s.objectInWorld) return CollidedNone;
    btCollisionObject& obj = *s.object;
    auto* shape = static_cast<btConvexShape*>(s.shape.get());
    const float skin = cc.skinWidth();
    const float cosSlope = std::cos(cc.slopeLimit() * kDeg2Rad);
    const bool wasGrounded = cc.isGrounded();

    Vec3 pos = cc.transform().position() + cc.center();
    auto place = [&](Vec3 p) { obj.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(p))); };
    place(pos);

    // Out of anything we start inside (a body that moved into us, a teleport into a wall): push
    // out along the deepest penetration, a few times over.
    std::vector<const btCollisionObject*> cands;
    for (int i = 0; i < 4; ++i) {
        const btTransform& T = obj.getWorldTransform();
        btVector3 mn, mx;
        shape->getAabb(T, mn, mx);
        cands.clear();
        Candidates found(cands);
        broadphase->aabbTest(mn, mx, found);
        float deepest = 0;
        btVector3 push(0, 0, 0);
        for (const btCollisionObject* o : cands) {
            if (!blocksCharacter(o, &obj, &emptyShape)) continue;
            forEachShape(o, [&](const ColliderSlot& other, const btTransform& t) {
                if (!convexOverlap(shape, T, other.shape.get(), t)) return;
                btGjkEpaSolver2::sResults r;
                auto* cs = static_cast<const btConvexShape*>(other.shape.get());
                if (!btGjkEpaSolver2::Penetration(shape, T, cs, t, t.getOrigin() - T.getOrigin(), r)) return;
                btVector3 v = r.witnesses[1] - r.witnesses[0];
                float depth = v.length();
                if (depth > deepest) {
                    deepest = depth;
                    push = v / depth;
                }
            });
        }
        if (deepest <= 1e-4f) break;
        pos += toVec(push) * (deepest + 1e-3f);
        place(pos);
    }

    // Distance to the first blocking surface along `delta` (with its normal), or false.
    auto sweep = [&](Vec3 from, Vec3 delta, float& dist, Vec3& normal) {
        float len = delta.length();
        if (len < 1e-7f) return false;
        btTransform a(btQuaternion::getIdentity(), bt(from)),
            b(btQuaternion::getIdentity(), bt(from + delta));
        Sweep cb(a.getOrigin(), b.getOrigin(), &obj, &emptyShape);
        dynamics->convexSweepTest(shape, a, b, cb);
        if (!cb.hasHit()) return false;
        dist = cb.m_closestHitFraction * len;
        normal = toVec(cb.m_hitNormalWorld).normalized();
        return true;
    };

    int flags = CollidedNone;
    Vec3 horizontal{d.x, 0, d.z};
    float up = std::max(d.y, 0.f), down = std::max(-d.y, 0.f);

    // Up by `amount`; returns how far it got.
    auto rise = [&](float amount, bool jumping) {
        float dist;
        Vec3 n;
        float moved = amount;
        if (sweep(pos, Vec3{0, amount, 0}, dist, n)) {
            moved = std::max(dist - skin, 0.f);
            if (jumping && moved < amount) flags |= CollidedAbove;
        }
        pos.y += moved;
        return moved;
    };
    // Collide and slide.
    auto across = [&](Vec3 rest, int& acrossFlags) {
        for (int i = 0; i < 4 && rest.sqrLength() > 1e-12f; ++i) {
            float dist;
            Vec3 n;
            if (!sweep(pos, rest, dist, n)) {
                pos += rest;
                break;
            }
            float len = rest.length();
            Vec3 dir = rest / len;
            float moved = std::max(dist - skin, 0.f);
            pos += dir * moved;
            rest = dir * (len - moved);
            if (n.y > cosSlope) {
                acrossFlags |= CollidedBelow;
                rest -= n * Vec3::dot(rest, n);
            } else {
                acrossFlags |= n.y < -0.05f ? CollidedAbove : CollidedSides;
                // Too steep to walk: slide sideways only, never up it.
                Vec3 nh{n.x, 0, n.z};
                if (nh.sqrLength() < 1e-8f) break;
                nh = nh.normalized();
                rest -= nh * Vec3::dot(rest, nh);
                rest.y = 0;
            }
        }
    };

    // 1. Up: the rising part of the displacement, then the climb of a step when walking on ground
    //    (what is not needed comes off again on the way down).
    float step = wasGrounded && horizontal.sqrLength() > 1e-12f ? cc.stepOffset() : 0.f;
    float climbed = 0;
    if (up + step > 0) climbed = std::max(rise(up + step, up > 0) - up, 0.f);

    // 2. Across.
    int acrossFlags = CollidedNone;
    across(horizontal, acrossFlags);
    flags |= acrossFlags;

    // 3. Down: back down by the climb plus the falling part; a probe a little further finds the ground.
    float wanted = climbed + down;
    float probe = wanted + 2 * skin;
    {
        float dist;
        Vec3 n;
        float moved = wanted;
        if (sweep(pos, Vec3{0, -probe, 0}, dist, n)) {
            moved = std::min(wanted, std::max(dist - skin, 0.f));
            if (n.y > 0.05f)
                flags |= CollidedBelow;
            else
                flags |= CollidedSides;
        }
        pos.y -= moved;
    }

    place(pos);
    dynamics->updateSingleAabb(&obj);
    cc.transform().setPosition(pos - cc.center());
    s.position = cc.transform().position() + cc.center();
    s.rotation = Quat::identity();
    return flags;
}

} // namespace engine
